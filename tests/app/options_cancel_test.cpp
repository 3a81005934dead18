// キャンセル in the options dialog as the operator meets it: a colour, a folder and a sound
// picked through the real pickers, then the dialog left one way or another, then the program
// ended, whose save writes the settings file. Only OK lets the picks reach the file.

#include <QColorDialog>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "control/widgets/frmctl.h"
#include "options/widgets/colour_button.h"
#include "options/widgets/frm_option.h"
#include "options/widgets/mdl_ini_io.h"
#include "settings/settings_file.h"
#include "settings/settings_format.h"
#include "sound/wav_file.h"
#include "stopname/widgets/chimei_ctl_a.h"
#include "tests/app/hakobe_fixture.h"
#include "tests/reslib/picker_answer.h"

namespace {

// Runs one scenario once for each way out of the dialog. Known settings are saved to one file and
// the program is started from it. With the dialog open, three picks are made and the dialog is
// left. The program is then closed with its settings pointed at a second file, whose bytes are
// compared with the encoding of the expected settings. The first file stays as it was, to be
// compared with as well.
enum class WayOut { Ok, CancelButton, Escape, CloseBox };

// A file that can't be opened reads as empty, so a save that never happened shows up as a mismatch
// in the comparison.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Lets the enum travel through the test table's column and QFETCH. The macro has to stand at
// global scope, outside the namespace above.
Q_DECLARE_METATYPE(WayOut)

class OptionsCancelTest : public QObject {
    Q_OBJECT

  private slots:
    void onlyOkLetsThePicksReachTheFile_data() {
        QTest::addColumn<WayOut>("way");
        QTest::newRow("OK") << WayOut::Ok;
        QTest::newRow("キャンセル") << WayOut::CancelButton;
        QTest::newRow("Escape") << WayOut::Escape;
        QTest::newRow("close box") << WayOut::CloseBox;
    }

    void onlyOkLetsThePicksReachTheFile() {
        QFETCH(WayOut, way);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const char* folder : {"fare", "other"}) QVERIFY(QDir(dir.path()).mkdir(folder));
        const int16_t samples[] = {0, 1000, -1000, 0};
        for (const char* sound : {"route.wav", "picked.wav"}) {
            QVERIFY(writeWavFile(dir.filePath(sound), samples, 8000, 1));
        }

        // Placed where every screen shows the windows, so that the places come back as read.
        StoredSettings stored = defaultStoredSettings(QDate(2012, 5, 6));
        stored.OptionInfo.DataDirInfo.FareDataDir = dir.filePath("fare");
        stored.OptionInfo.SoundInfo.SndRouteSet = dir.filePath("route.wav");
        stored.OptionInfo.ChimeiOptInfo.ChimeiBackColor = 0x202020;
        // Each slot gets its own grey, slot 0 being 0x010101 and slot 2 being 0x030303, so a
        // changed or shifted slot shows in the saved bytes.
        for (std::size_t i = 0; i < stored.CustColors.size(); ++i) {
            stored.CustColors[i] = static_cast<Colour32>(0x010101 * (i + 1));
        }
        stored.CtrlDataInfo.CtlLeft = 1500;
        stored.CtrlDataInfo.CtlTop = 750;
        stored.FormInfo = {.FormLeft = 300, .FormTop = 450};
        const QString in = dir.filePath("in.in4"), out = dir.filePath("out.in4");
        saveSettingsFile(in, stored);

        HakobeFixture f(true, in);
        QVERIFY(f.messages.shown.isEmpty());
        frmOption& dialog = f.system().options();
        bool picked = false;
        // The click on Command4 further down returns only once the modal dialog is closed, so the
        // work inside the dialog is queued before it. The references captured here stay valid
        // because the test function is still waiting in that click.
        QTimer::singleShot(0, &dialog, [&] {
            QTest::mouseClick(dialog.Option1[3], Qt::LeftButton);
            // Each answer is set up before the click that opens its picker. This one also changes
            // custom colour 2, which is kept apart from the colour picked.
            answerNextColour(
                0x123456, [](QColorDialog*) { QColorDialog::setCustomColor(2, QColor(Qt::blue)); });
            QTest::mouseClick(dialog.Command9[0], Qt::LeftButton);
            QTest::mouseClick(dialog.Option1[0], Qt::LeftButton);
            answerNextFolderDlg(dir.filePath("other"));
            QTest::mouseClick(dialog.Command3[0], Qt::LeftButton);
            QTest::mouseClick(dialog.Option1[4], Qt::LeftButton);
            answerNextFileDlg(dir.filePath("picked.wav"));
            QTest::mouseClick(dialog.cmdSelectSound[0], Qt::LeftButton);
            // Only recorded here: a failing QVERIFY would return from the lambda alone and leave
            // the dialog open.
            picked = dialog.Command9[0]->backColor() == 0x123456 &&
                     dialog.Text2[0]->text() == dir.filePath("other") &&
                     dialog.txtSelectSound[0]->text() == dir.filePath("picked.wav");
            switch (way) {
                case WayOut::Ok:
                    QTest::mouseClick(dialog.Command4, Qt::LeftButton);
                    break;
                case WayOut::CancelButton:
                    QTest::mouseClick(dialog.cmdCancel, Qt::LeftButton);
                    break;
                case WayOut::Escape:
                    QTest::keyClick(&dialog, Qt::Key_Escape);
                    break;
                case WayOut::CloseBox:
                    dialog.close();
                    break;
            }
        });
        f.click(f.panel().Command4);
        QVERIFY(picked);
        QVERIFY(!dialog.isVisible());
        // The running strip has to agree with the file: the new colour after OK, the stored one
        // otherwise.
        QCOMPARE(f.system().chimei().BackColor(), way == WayOut::Ok ? 0x123456u : 0x202020u);

        // Has to come before the close, which triggers the save.
        f.system().settingsFile().setPath(out);
        f.panel().close();
        QCOMPARE(f.quitCalls, 1);
        QCOMPARE(f.messages.shown.size(), 1);  // the exit's question alone

        // Starting from everything stored also catches a field that changes though nobody touched
        // it.
        StoredSettings expected = stored;
        if (way == WayOut::Ok) {
            expected.OptionInfo.ChimeiOptInfo.ChimeiBackColor = 0x123456;
            expected.OptionInfo.DataDirInfo.FareDataDir = dir.filePath("other");
            expected.OptionInfo.SoundInfo.SndRouteSet = dir.filePath("picked.wav");
            // Blue is 0xFF0000 here, as red sits in the lowest byte.
            expected.CustColors[2] = 0xFF0000;
        }
        QCOMPARE(contentOf(out), encodeSettings(expected));
        if (way != WayOut::Ok) QCOMPARE(contentOf(out), contentOf(in));
    }
};

QTEST_MAIN(OptionsCancelTest)
#include "options_cancel_test.moc"
