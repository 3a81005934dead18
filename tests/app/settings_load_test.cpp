// The settings file read at the end of start-up: what it hands to the cells, the stop-name
// display, the options, the panel and the board, and what a bad file leaves behind.

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "board/widgets/form1.h"
#include "board/widgets/s_degit.h"
#include "control/widgets/frmctl.h"
#include "settings/settings_file.h"
#include "stopname/widgets/chimei_ctl_a.h"
#include "tests/app/hakobe_fixture.h"

namespace {

// Values that differ from every start-up state, so that each one shows whether it arrived.
StoredSettings storedSettings() {
    StoredSettings s = defaultStoredSettings(QDate(2009, 4, 1));
    s.OptionInfo.DegitOptInfo.DegitBackColor = 0x102030;
    s.OptionInfo.DegitOptInfo.DegitBaseForeColor = 0x405060;
    s.OptionInfo.DegitOptInfo.DegitLitForeColor = 0x708090;
    s.OptionInfo.DegitOptInfo.InfoOrderUse = 1;
    s.OptionInfo.ChimeiOptInfo.ChimeiBackColor = 0x010203;
    s.OptionInfo.ChimeiOptInfo.ChimeiForeColor = 0x0000FF;
    s.OptionInfo.SeiriPrevInfo.FixedDate = QStringLiteral("2010/01/02");
    s.DegitCells[4] = DegitCellInfo{.Shift = 1, .ZeroMode = 2, .FillZero = 1};
    s.CtrlDataInfo = CtrlDataInfo{.InputFrame = 1,
                                  .ScrollSpeed = 300,
                                  .ScrollWait = 1200,
                                  .LateNightFare = 1,
                                  .SeiriPrevOpen = 1,
                                  .CtlLeft = 1500,
                                  .CtlTop = 750};
    s.FormInfo = FormInfo{.FormLeft = 300, .FormTop = 450};
    return s;
}

}  // namespace

class SettingsLoadTest : public QObject {
    Q_OBJECT

  private slots:
    void storedValuesReachCellsDisplayOptionsPanelAndBoard() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hakobe.in4"));
        saveSettingsFile(path, storedSettings());
        HakobeFixture f(true, path);

        QVERIFY(f.messages.shown.isEmpty());
        for (int i : {1, 5, 40}) {
            S_Degit& cell = *f.board().Degit[i];
            QCOMPARE(cell.BackColor(), 0x102030u);
            QCOMPARE(cell.BaseForeColor(), 0x405060u);
            QCOMPARE(cell.DegitForeColor(), 0x708090u);
            QCOMPARE(describe(cell.Value()), QString("t: "));
        }
        QCOMPARE(f.board().Degit[5]->ZeroMode(), int16_t{2});
        QCOMPARE(f.board().Degit[5]->Shift(), int16_t{1});
        QCOMPARE(f.board().Degit[5]->FillZero(), int16_t{1});
        QCOMPARE(f.board().Degit[4]->ZeroMode(), int16_t{0});
        for (S_Degit* clock : f.board().TimeDegit) {
            QCOMPARE(clock->BackColor(), 0x102030u);
            QCOMPARE(clock->BaseForeColor(), 0x405060u);
            QCOMPARE(clock->DegitForeColor(), 0x708090u);
        }
        QCOMPARE(f.system().chimei().BackColor(), 0x010203u);
        QCOMPARE(f.system().chimei().ForeColor(), 0x0000FFu);
        QCOMPARE(f.options().DegitOptInfo.InfoOrderUse, int16_t{1});
        QCOMPARE(f.options().SeiriPrevInfo.FixedDate, QString("2010/01/02"));

        frmCtl& panel = f.panel();
        QCOMPARE(panel.pos(), QPoint(100, 50));
        QCOMPARE(panel.HScroll1[0]->value(), 300);
        QCOMPARE(panel.HScroll1[1]->value(), 1200);
        QCOMPARE(panel.Label1[0]->text(), QString("300"));
        QCOMPARE(panel.inputFrame(), int16_t{1});
        QVERIFY(panel.Check4->isChecked());
        QCOMPARE(panel.width(), 600);
        QVERIFY(panel.Check2->isChecked());
        QCOMPARE(f.board().pos(), QPoint(20, 30));
    }

    // A page number no panel has fails in the panel's step: the options and the panel's
    // earlier values stay, the board is not moved, and the box names the procedure.
    void aBadStoredValueIsReportedAndEndsTheLoading() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hakobe.in4"));
        StoredSettings stored = storedSettings();
        stored.CtrlDataInfo.InputFrame = 5;
        saveSettingsFile(path, stored);
        HakobeFixture f(true, path);

        QCOMPARE(f.messages.shown.size(), 1);
        const RecordingMessageHost::Shown& box = f.messages.shown[0];
        QVERIFY2(box.text.startsWith("エラー Code:"), qPrintable(box.text));
        QVERIFY2(box.text.contains("\r\n内容:"), qPrintable(box.text));
        QVERIFY2(box.text.endsWith("\r\nモジュール:mdlIniIo.LoadIni()"), qPrintable(box.text));
        QCOMPARE(box.icon, MessageIcon::None);
        QCOMPARE(box.buttons, MessageButtons::Ok);
        QCOMPARE(f.board().Degit[1]->BackColor(), 0x102030u);
        QCOMPARE(f.options().SeiriPrevInfo.FixedDate, QString("2010/01/02"));
        QCOMPARE(f.panel().pos(), QPoint(100, 50));
        QCOMPARE(f.board().pos(), QGuiApplication::primaryScreen()->availableGeometry().topLeft());
    }

    // A file from another monitor set-up: neither window can be reached where it was, so both
    // stay in their start places, the panel's frame in the corner with the stored fold-out
    // open; the rest of the stored state arrives.
    void storedPlacesOffEveryScreenGiveTheStartPlaces() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hakobe.in4"));
        StoredSettings stored = storedSettings();
        stored.CtrlDataInfo.CtlLeft = 200000;
        stored.CtrlDataInfo.CtlTop = 0;
        stored.FormInfo = FormInfo{.FormLeft = -200000, .FormTop = -3000};
        saveSettingsFile(path, stored);
        HakobeFixture f(true, path);
        QVERIFY(QTest::qWaitForWindowExposed(&f.panel()));

        QVERIFY(f.messages.shown.isEmpty());
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(f.board().frameGeometry().topLeft(), area.topLeft());
        QCOMPARE(f.panel().width(), 600);
        QCOMPARE(f.panel().frameGeometry().bottomRight(), area.bottomRight());
        QCOMPARE(f.panel().HScroll1[0]->value(), 300);
    }

    // A stored panel picture that cannot be shown is told once, when the settings have been
    // applied: the board stands where they put it and the labels are as they say.
    void aStoredPictureThatFailsIsToldOnceOverTheAppliedBoard() {
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("notes.jpg"));
        QFile notes(picture);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("these are not pixels");
        notes.close();
        const QString path = dir.filePath(QStringLiteral("hakobe.in4"));
        StoredSettings stored = storedSettings();
        PanelInfo& panel = stored.OptionInfo.PanelInfo;
        panel.UseSeiriNumAuto = 0;
        panel.PanelAuto = 0;
        panel.PanelEach = -1;
        panel.PanelOffBuiltin = 0;
        panel.PanelOffUser = -1;
        panel.PanelOffFile = picture;
        saveSettingsFile(path, stored);
        QPoint boardAtTheBox;
        bool labelsShownAtTheBox = true;
        HakobeFixture f(true, path, false, [&](HakobeFixture& started) {
            started.messages.onShow = [&](const RecordingMessageHost::Shown&) {
                boardAtTheBox = started.board().pos();
                labelsShownAtTheBox = !started.board().lblSeiriNum[1]->isHidden();
            };
        });

        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].text,
                 QStringLiteral("エラーです。\r\n\r\nエラーコード：481"
                                "　指定した画像の内容が不正です。この部分では扱えません。"
                                "\r\n\r\nバックライト：OFF\r\nファイル：") +
                     QDir::toNativeSeparators(picture));
        QCOMPARE(f.messages.shown[0].icon, MessageIcon::Error);
        QCOMPARE(boardAtTheBox, QPoint(20, 30));
        QVERIFY(!labelsShownAtTheBox);

        // Once started, the panel's buttons report at once.
        f.messages.onShow = nullptr;
        f.click(f.panel().Option4[1]);
        f.click(f.panel().Option4[0]);
        QCOMPARE(f.messages.shown.size(), 2);
    }

    // A file saved with the panel folded near the screen's right edge and the fold-out open
    // (as an earlier version left it): the panel opens at its stored height with all of its
    // preview on the screen.
    void aStoredOpenFoldOutNearTheRightEdgeStaysOnTheScreen() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hakobe.in4"));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        StoredSettings stored = storedSettings();
        stored.CtrlDataInfo.CtlLeft = (area.right() - 360) * 15;
        stored.CtrlDataInfo.CtlTop = (area.bottom() - 300) * 15;
        saveSettingsFile(path, stored);
        HakobeFixture f(true, path);
        QVERIFY(QTest::qWaitForWindowExposed(&f.panel()));

        QVERIFY(f.messages.shown.isEmpty());
        const QRect frame = f.panel().frameGeometry();
        QCOMPARE(f.panel().width(), 600);
        QCOMPARE(frame.right(), area.right());
        QCOMPARE(frame.top(), area.bottom() - 300);
    }

    void aMissingFileIsTheFirstRun() {
        QTemporaryDir dir;
        HakobeFixture f(true, dir.filePath(QStringLiteral("none.in4")));
        QVERIFY(f.messages.shown.isEmpty());
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(f.board().pos(), area.topLeft());
        QCOMPARE(f.panel().frameGeometry().bottomRight(), area.bottomRight());
        QCOMPARE(f.board().Degit[1]->BackColor(), DegitOptInfo{}.DegitBackColor);
    }

    // A stored user picture for OFF shows at start, at its own size from the top-left, with
    // the OFF label colour.
    void storedPanelPictureShowsAtOnce() {
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("off.bmp"));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(QColor(10, 200, 30));
        QVERIFY(image.save(picture, "BMP"));
        StoredSettings s = defaultStoredSettings(QDate(2009, 4, 1));
        s.OptionInfo.PanelInfo.PanelAuto = 0;
        s.OptionInfo.PanelInfo.PanelEach = -1;
        s.OptionInfo.PanelInfo.PanelOffBuiltin = 0;
        s.OptionInfo.PanelInfo.PanelOffUser = -1;
        s.OptionInfo.PanelInfo.PanelOffFile = picture;
        s.OptionInfo.PanelInfo.SeiriNumColorOff = 0x0000FF;
        const QString path = dir.filePath(QStringLiteral("hakobe.in4"));
        saveSettingsFile(path, s);
        HakobeFixture f(true, path);

        QVERIFY(f.messages.shown.isEmpty());
        QCOMPARE(f.board().Picture().pixelColor(5, 5), QColor(10, 200, 30));
        QCOMPARE(f.board().lblSeiriNum[1]->palette().color(QPalette::WindowText),
                 QColor(255, 0, 0));
    }
};

QTEST_MAIN(SettingsLoadTest)
#include "settings_load_test.moc"
