// The settings file written at the confirmed exit: what the next start reads back, the first
// run's file, a failed save and a stored value the dialog's lists cannot take.

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "board/widgets/form1.h"
#include "board/widgets/s_degit.h"
#include "control/widgets/frmctl.h"
#include "options/widgets/colour_button.h"
#include "options/widgets/frm_option.h"
#include "options/widgets/mdl_ini_io.h"
#include "settings/settings_file.h"
#include "settings/settings_format.h"
#include "tests/app/hakobe_fixture.h"
#include "tests/file_size_limit.h"
#include "tests/non_regular_files.h"

namespace {

// Every field away from its default, as a user's dialog and panel can leave them: one button
// selected in each option group, list indexes the lists hold, positions on the screen.
StoredSettings everyFieldChanged() {
    StoredSettings s = defaultStoredSettings(QDate(2010, 1, 2));
    OptionInfo& o = s.OptionInfo;
    o.DataDirInfo = {.FareDataDir = QStringLiteral("/バス/運賃"),
                     .TapeDataDir = QStringLiteral("/バス/放送")};
    o.PanelInfo = {.UseSeiriNumAuto = 0,
                   .SeiriNumColorOff = 0x112233,
                   .SeiriNumColorOn1 = 0x445566,
                   .SeiriNumColorOn2 = 0x778899,
                   .SeiriNumStyle = 7,
                   .SeiriNumZeroPad = 1,
                   .PanelAuto = 0,
                   .PanelEach = -1,
                   .PanelOffBuiltin = 0,
                   .PanelOffUser = -1,
                   .PanelOn1Builtin = -1,
                   .PanelOn1User = 0,
                   .PanelOn2Builtin = 0,
                   .PanelOn2User = -1,
                   .PanelOffFile = QStringLiteral("/絵/off.bmp"),
                   .PanelOn1File = QStringLiteral("/絵/on1.gif"),
                   .PanelOn2File = QStringLiteral("/絵/on2.jpg")};
    o.DegitOptInfo = {.DegitBackColor = 0x010203,
                      .DegitBaseForeColor = 0x040506,
                      .DegitLitForeColor = 0x070809,
                      .InfoOrderUse = 1,
                      .InfoOrderCell = 39,
                      .InfoOrderFromZero = 1,
                      .InfoSeiriUse = 1,
                      .InfoSeiriCell = 2,
                      .InfoRouteUse = 1,
                      .InfoRouteCell = 3,
                      .InfoColUse = 1,
                      .InfoColColumn = 149,
                      .InfoColCell = 4};
    o.ChimeiOptInfo = {.ChimeiBackColor = 0xFF0000,
                       .ChimeiForeColor = 0x00FF00,
                       .ChimeiFontMode = 3,
                       .ChimeiFontBold = 1};
    SoundInfo& snd = o.SoundInfo;
    snd.SndRouteSet = QStringLiteral("系統.wav");
    snd.SndReset = QStringLiteral("reset.mp3");
    snd.SndStepAlways = 0;
    snd.SndStepByColumn = -1;
    snd.SndStepSync = -1;
    snd.SndStepAsync = 0;
    snd.SndStepFile = QStringLiteral("step.mid");
    snd.SndStepColumn = 5;
    snd.SndStepFile1 = QStringLiteral("s1.wav");
    snd.SndStepFile2 = QStringLiteral("s2.wav");
    snd.SndStepFile3 = QStringLiteral("s3.wav");
    snd.SndTapeAlways = 0;
    snd.SndTapeByFlag = -1;
    snd.SndTapeSync = 0;
    snd.SndTapeAsync = -1;
    snd.SndTapeFile = QStringLiteral("tape.wav");
    snd.SndTapeFile1 = QStringLiteral("t1.wav");
    snd.SndTapeFile2 = QStringLiteral("t2.wav");
    snd.SndTapeFile3 = QStringLiteral("t3.wav");
    o.SeiriPrevInfo = {.UseSeiriPrev = 1,
                       .SeiriPlgPath = QStringLiteral("/券/ticket.4SP"),
                       .DateModePrint = 0,
                       .DateModeKeep = 0,
                       .DateModeFixed = -1,
                       .FixedDate = QStringLiteral("2009/04/01")};
    s.CtrlDataInfo = {.InputFrame = 1,
                      .ScrollSpeed = 300,
                      .ScrollWait = 1200,
                      .LateNightFare = 1,
                      .SeiriPrevOpen = 1,
                      .CtlLeft = 1500,
                      .CtlTop = 750};
    s.FormInfo = {.FormLeft = 300, .FormTop = 450};
    for (std::size_t i = 0; i < s.CustColors.size(); ++i) {
        s.CustColors[i] = static_cast<Colour32>(0x010101 * (i + 1));
    }
    for (int i = 0; i < DegitCellCount; ++i) {
        s.DegitCells[static_cast<std::size_t>(i)] = {.Shift = static_cast<int16_t>(i % 3),
                                                     .ZeroMode = static_cast<int16_t>(i % 4),
                                                     .FillZero = static_cast<int16_t>(i % 4)};
    }
    return s;
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Ends the program as the operator does: the panel's close box, the question answered Yes.
void exitAndSave(HakobeFixture& f, const QString& path) {
    f.system().settingsFile().setPath(path);
    f.panel().close();
}

// The file of everyFieldChanged() with FareDataDir, its first text, holding `stored`.
QByteArray withStoredFareDataDir(const QByteArray& stored) {
    StoredSettings s = everyFieldChanged();
    s.OptionInfo.DataDirInfo.FareDataDir.clear();
    QByteArray bytes = encodeSettings(s);
    const char count[2] = {char(stored.size()), 0};
    return bytes.replace(0, 2, QByteArray(count, 2) + stored);
}

}  // namespace

class SettingsSaveTest : public QObject {
    Q_OBJECT

  private slots:
    // What one run read and did not change, the next run reads again: options, panel state,
    // board position, custom colours and the 40 cells, byte for byte.
    void theExitWritesBackWhatTheStartRead() {
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in.in4"));
        const QString out = dir.filePath(QStringLiteral("out.in4"));
        saveSettingsFile(in, everyFieldChanged());
        {
            HakobeFixture f(true, in);
            QVERIFY(f.messages.shown.isEmpty());
            exitAndSave(f, out);
            QCOMPARE(f.quitCalls, 1);
        }
        const QByteArray written = contentOf(out), read = contentOf(in);
        qsizetype differ = 0;
        while (differ < written.size() && differ < read.size() && written[differ] == read[differ]) {
            ++differ;
        }
        QVERIFY2(
            written == read,
            qPrintable(
                QStringLiteral("first difference at byte %1 of %2").arg(differ).arg(read.size())));

        // And the next start shows them.
        HakobeFixture again(true, out);
        QCOMPARE(again.options(), everyFieldChanged().OptionInfo);
        QCOMPARE(again.board().pos(), QPoint(20, 30));
        QCOMPARE(again.panel().HScroll1[0]->value(), 300);
        QCOMPARE(again.board().Degit[8]->FillZero(), int16_t{3});
        QVERIFY(again.board().lblSeiriNum[1]->isHidden());
    }

    // Changes made during the run reach the file: a digit setting, a panel switch, a moved
    // board and an option confirmed in the dialog.
    void theExitWritesWhatTheRunChanged() {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out.in4"));
        HakobeFixture f(true, dir.filePath(QStringLiteral("none.in4")));
        f.board().Degit[3]->setZeroMode(2);
        f.click(f.panel().Check2);
        f.board().move(45, 60);
        f.system().options().Combo3->setCurrentIndex(1);
        f.system().options().Command9[0]->setBackColor(0x123456);
        exitAndSave(f, out);

        StoredSettings read = defaultStoredSettings(QDate::currentDate());
        loadSettingsFile(out, read);
        QCOMPARE(read.DegitCells[2].ZeroMode, int16_t{2});
        QCOMPARE(read.CtrlDataInfo.LateNightFare, int16_t{1});
        QCOMPARE(read.FormInfo.FormLeft, 45 * 15);
        QCOMPARE(read.FormInfo.FormTop, 60 * 15);
        QCOMPARE(read.OptionInfo.ChimeiOptInfo.ChimeiFontMode, int16_t{1});
        QCOMPARE(read.OptionInfo.ChimeiOptInfo.ChimeiBackColor, 0x123456u);
    }

    // Without a settings file every option keeps its first-run value; the file then holds
    // only today's date as text: 478 bytes and its ten.
    void theFirstRunsExitWritesTodaysDate() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hakobe.in4"));
        HakobeFixture f(true, path);
        QVERIFY(!QFile::exists(path));
        // The fixture's own folders and sounds are not a first run's; clear them again.
        f.editOptions([](OptionInfo& o) {
            o.DataDirInfo = {};
            o.SoundInfo = defaultStoredSettings(QDate::currentDate()).OptionInfo.SoundInfo;
        });
        exitAndSave(f, path);

        const QByteArray bytes = contentOf(path);
        QCOMPARE(bytes.size(), 488);
        StoredSettings read = defaultStoredSettings(QDate(2000, 1, 1));
        QCOMPARE(readSettings(bytes, read), SettingsReadStatus::Complete);
        QCOMPARE(read.OptionInfo.SeiriPrevInfo.FixedDate,
                 QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
        QCOMPARE(read.OptionInfo.PanelInfo.UseSeiriNumAuto, int16_t{1});
        QCOMPARE(read.OptionInfo.PanelInfo.SeiriNumColorOn2, 0x00C000u);
        QCOMPARE(read.OptionInfo.ChimeiOptInfo.ChimeiFontMode, int16_t{-1});
        QCOMPARE(read.CellCount, int16_t{40});
    }

    // A save that fails (here a file size limit, as a full disk does) shows the save box
    // without a module line, and the previous file stays whole; the program ends all the same.
    void aFailedSaveKeepsThePreviousFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hakobe.in4"));
        saveSettingsFile(path, everyFieldChanged());
        const QByteArray before = contentOf(path);
        HakobeFixture f(true, path);
        f.click(f.panel().Check2);

        {
            FileSizeLimit limit(100);
            QVERIFY(limit.active());
            exitAndSave(f, path);
        }

        QCOMPARE(f.messages.shown.size(), 2);  // the question, then the save box
        const QString box = f.messages.shown[1].text;
        QVERIFY2(box.startsWith(QStringLiteral("エラー Code:")), qPrintable(box));
        QVERIFY2(box.contains(QStringLiteral("\r\n内容:")), qPrintable(box));
        QVERIFY2(!box.contains(QStringLiteral("モジュール")), qPrintable(box));
        QCOMPARE(f.quitCalls, 1);
        QCOMPARE(contentOf(path), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"hakobe.in4"});
    }

    // The exit's save refuses a settings path that names a pipe or a device, or a link to one,
    // with the save box and the readers' error for it; the program ends all the same.
    void theExitLeavesAPipeOrADeviceAlone() {
        QTemporaryDir dir;
        const std::vector<SpecialTarget> targets = makeSpecialTargets(dir.path());
        QVERIFY(!targets.empty());
        for (const SpecialTarget& target : targets) {
            const QString before = fileKindAt(target.path);
            HakobeFixture f(true, dir.filePath(QStringLiteral("none.in4")));
            exitAndSave(f, target.path);

            QCOMPARE(f.messages.shown.size(), 2);  // the question, then the save box
            const QString box = f.messages.shown[1].text;
            QVERIFY2(box.startsWith(QStringLiteral("エラー Code:75\r\n内容:パス名が無効です")),
                     qPrintable(box));
            QCOMPARE(f.quitCalls, 1);
            QCOMPARE(fileKindAt(target.path), before);
        }
    }

    // A folder whose stored name holds a byte code page 932 lacks shows with U+FFFD, yet the
    // exit still saves, writing it back as it was unless it was changed in the dialog.
    void aTextWithAByteCodePage932LacksIsSavedBackAsItWas_data() {
        QTest::addColumn<int>("change");
        QTest::newRow("nothing changed") << 0;
        QTest::newRow("another folder changed") << 1;
        QTest::newRow("this folder changed") << 2;
    }
    void aTextWithAByteCodePage932LacksIsSavedBackAsItWas() {
        QFETCH(int, change);
        const QByteArray stored("/bus\x81/fare", 10);
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in.in4"));
        const QString out = dir.filePath(QStringLiteral("out.in4"));
        const QByteArray original = withStoredFareDataDir(stored);
        {
            QFile file(in);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(original);
        }
        HakobeFixture f(true, in);
        QVERIFY(f.messages.shown.isEmpty());
        QCOMPARE(f.options().DataDirInfo.FareDataDir, QStringLiteral("/bus\uFFFD/fare"));
        if (change == 1) {
            f.editOptions([](OptionInfo& o) { o.DataDirInfo.TapeDataDir = QStringLiteral("/t"); });
        } else if (change == 2) {
            f.editOptions([](OptionInfo& o) { o.DataDirInfo.FareDataDir = QStringLiteral("/f"); });
        }
        exitAndSave(f, out);

        QCOMPARE(f.messages.shown.size(), 1);  // the question only: no save box
        StoredSettings expected = everyFieldChanged();
        if (change == 1) {
            expected.OptionInfo.DataDirInfo.TapeDataDir = QStringLiteral("/t");
        }
        QByteArray expectedBytes;
        if (change == 2) {
            expected.OptionInfo.DataDirInfo.FareDataDir = QStringLiteral("/f");
            expectedBytes = encodeSettings(expected);
        } else {
            expected.OptionInfo.DataDirInfo.FareDataDir.clear();
            expectedBytes =
                encodeSettings(expected).replace(0, 2, QByteArray("\x0A\x00", 2) + stored);
        }
        QCOMPARE(contentOf(out), expectedBytes);
    }

    // A list index past the end of its list stops the loading with the settings box; what
    // came before it stays, and the program goes on.
    void aStoredIndexPastItsListIsReported_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("cell list") << 0;
        QTest::newRow("column list") << 1;
        QTest::newRow("font list") << 2;
    }
    void aStoredIndexPastItsListIsReported() {
        QFETCH(int, which);
        StoredSettings s = everyFieldChanged();
        if (which == 0) s.OptionInfo.DegitOptInfo.InfoOrderCell = 40;
        if (which == 1) s.OptionInfo.SoundInfo.SndStepColumn = 150;
        if (which == 2) s.OptionInfo.ChimeiOptInfo.ChimeiFontMode = 5;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hakobe.in4"));
        saveSettingsFile(path, s);
        HakobeFixture f(true, path);

        QCOMPARE(f.messages.shown.size(), 1);
        const QString box = f.messages.shown[0].text;
        QVERIFY2(box.startsWith(QStringLiteral("エラー Code:380\r\n内容:")), qPrintable(box));
        QVERIFY2(box.endsWith(QStringLiteral("\r\nモジュール:mdlIniIo.LoadIni()")),
                 qPrintable(box));
        // The folders came first and were taken; the panel and the board were not reached.
        QCOMPARE(f.options().DataDirInfo.FareDataDir, QStringLiteral("/バス/運賃"));
        QVERIFY(!f.panel().Check2->isChecked());
        // The program goes on: a route can be set.
        f.editOptions([&](OptionInfo& o) { o.DataDirInfo.FareDataDir = f.farePath(QString()); });
        f.writeRoute(7, 3);
        f.setRoute("7", "1");
        QCOMPARE(describe(f.value(2)), QStringLiteral("n:102"));
    }
};

QTEST_MAIN(SettingsSaveTest)
#include "settings_save_test.moc"
