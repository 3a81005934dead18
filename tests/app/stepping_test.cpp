// データ戻し / データ送り and 表示消去 through the real panel and board: the ends of the route,
// the step sound chosen by the row reached, the late-night overflow while stepping, and the
// panel locked and given back by display clear.

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "board/widgets/form1.h"
#include "board/widgets/s_degit.h"
#include "control/widgets/frmctl.h"
#include "control/widgets/keypad_button.h"
#include "control/widgets/seiriken_picture.h"
#include "tests/app/hakobe_fixture.h"

namespace {

// Column 10 of stops 1 to 5 chooses the step sound: 1, 2, 3, then the values 4 and 0, which
// choose none.
int16_t soundColumnFares(int e, int k) {
    constexpr int16_t kChooser[] = {0, 1, 2, 3, 4, 0};
    return k == 10 ? kChooser[e] : plainFare(e, k);
}

}  // namespace

class SteppingTest : public QObject {
    Q_OBJECT

  private slots:
    void steppingStopsAtBothEnds() {
        HakobeFixture f;
        f.writeRoute(4, 4);
        f.setRoute("4", "1");
        QCOMPARE(f.fares().DataPos, int16_t{0});

        // A mark in a cell shows whether anything was redrawn.
        auto pressAtEnd = [&](int direction) {
            f.board().Degit[5]->setValue(QStringLiteral("mark"));
            f.sound.plays.clear();
            f.pump.log.clear();
            const int16_t pos = f.fares().DataPos;
            f.click(f.panel().Command2[direction]);
            QCOMPARE(f.fares().DataPos, pos);
            QVERIFY(f.sound.plays.empty());
            QVERIFY(f.pump.log.isEmpty());
            QCOMPARE(describe(f.value(5)), QString("t:mark"));
        };
        pressAtEnd(0);

        for (int row = 2; row <= 4; ++row) {
            f.sound.plays.clear();
            f.click(f.panel().Command2[1]);
            QCOMPARE(f.fares().DataPos, static_cast<int16_t>(row - 1));
            QCOMPARE(f.sound.plays, (std::vector<SoundRequest>{{"step.wav", "S2", 0, 0}}));
            QCOMPARE(describe(f.value(5)), describe(plainFare(row, 5)));
            QCOMPARE(f.system().shownChimei(), stopName(row));
        }
        // Row 4 is the last record: its count is 4.
        pressAtEnd(1);
    }

    // A データ送り queued while the lamp test runs is handled inside the stop display's event
    // pass; the stop name must then be the one of the row that ends up shown.
    void aStepQueuedDuringTheLampTestLeavesNameAndFaresOfOneRow() {
        HakobeFixture f;
        f.writeRoute(6, 6);
        f.setRoute("6", "1");
        f.pump.onBlock = [&](int) {
            QTimer::singleShot(0, f.panel().Command2[1], &QPushButton::click);
        };
        f.click(f.panel().Command1[1]);
        QCOMPARE(f.fares().DataPos, int16_t{1});
        QCOMPARE(describe(f.value(5)), describe(plainFare(2, 5)));
        QCOMPARE(f.system().shownChimei(), stopName(2));
    }

    // The same for a 表示消去 queued then: the display it blanked must stay blank, not take
    // the name of the stop whose event pass handled the press.
    void aDisplayClearQueuedDuringTheLampTestKeepsTheDisplayBlank() {
        HakobeFixture f;
        f.writeRoute(6, 6);
        f.setRoute("6", "1");
        f.pump.onBlock = [&](int) { QTimer::singleShot(0, f.panel().Check1, &QPushButton::click); };
        f.click(f.panel().Command1[1]);
        QVERIFY(f.panel().Check1->isChecked());
        QVERIFY(!f.panel().Command2[1]->isEnabled());
        QCOMPARE(f.system().shownChimei(), QString());
        QCOMPARE(f.shown(5), QString());

        f.pump.onBlock = {};
        f.click(f.panel().Check1);
        QCOMPARE(f.system().shownChimei(), stopName(1));
        QCOMPARE(describe(f.value(5)), describe(plainFare(1, 5)));
    }

    void steppingBackGoesBelowTheStartingSection() {
        HakobeFixture f;
        f.writeRoute(8, 7);
        f.setRoute("8", "5");
        for (int i = 0; i < 4; ++i) f.click(f.panel().Command2[0]);
        QCOMPARE(f.fares().DataPos, int16_t{0});
        QCOMPARE(f.system().shownChimei(), stopName(1));
        // The cells below the starting section are still not written.
        for (int i = 1; i <= 4; ++i) QCOMPARE(describe(f.value(i)), QString("n:0"));
        for (int i = 5; i <= 40; ++i) QCOMPARE(describe(f.value(i)), describe(plainFare(1, i)));
        f.click(f.panel().Command2[0]);
        QCOMPARE(f.fares().DataPos, int16_t{0});
    }

    void stepSoundFollowsTheRowReached_data() {
        QTest::addColumn<bool>("byColumn");
        QTest::addColumn<int>("sync");
        QTest::addColumn<QStringList>("files");
        // Forward to rows 2, 3, 4, 5, then back to rows 4 and 3.
        QTest::newRow("by column")
            << true << 0 << QStringList{"step2.wav", "step3.wav", "step3.wav"};
        QTest::newRow("by column, waiting")
            << true << -1 << QStringList{"step2.wav", "step3.wav", "step3.wav"};
        QTest::newRow("always") << false << 0 << QStringList(6, "step.wav");
        QTest::newRow("always, waiting") << false << -1 << QStringList(6, "step.wav");
    }
    void stepSoundFollowsTheRowReached() {
        QFETCH(bool, byColumn);
        QFETCH(int, sync);
        QFETCH(QStringList, files);
        HakobeFixture f;
        f.writeRoute(2, 5, soundColumnFares);
        f.editOptions([&](OptionInfo& o) {
            SoundInfo& s = o.SoundInfo;
            if (byColumn) {
                s.SndStepAlways = 0;
                s.SndStepByColumn = -1;
                s.SndStepColumn = 9;
            }
            s.SndStepSync = static_cast<int16_t>(sync);
            s.SndStepAsync = sync == 0 ? -1 : 0;
        });
        f.setRoute("2", "1");
        f.sound.plays.clear();

        const int directions[] = {1, 1, 1, 1, 0, 0};
        const int rows[] = {2, 3, 4, 5, 4, 3};
        for (int i = 0; i < 6; ++i) {
            f.click(f.panel().Command2[directions[i]]);
            // The fares change whether a sound was chosen or not.
            QCOMPARE(f.fares().DataPos, static_cast<int16_t>(rows[i] - 1));
            QCOMPARE(describe(f.value(2)), describe(plainFare(rows[i], 2)));
        }
        QStringList played;
        for (const SoundRequest& play : f.sound.plays) {
            QCOMPARE(play.channel, QString("S2"));
            QCOMPARE(play.sync, static_cast<int16_t>(sync));
            QCOMPARE(play.waitMs, int16_t{0});
            played << play.fileName;
        }
        QCOMPARE(played, files);
    }

    void lateNightOverflowWhileSteppingIsReported() {
        HakobeFixture f;
        f.writeRoute(3, 5, [](int e, int k) -> int16_t {
            return e == 3 && k == 20 ? 16384 : plainFare(e, k);
        });
        f.click(f.panel().Check2);
        f.setRoute("3", "1");
        QVERIFY(f.messages.shown.isEmpty());
        f.click(f.panel().Command2[1]);

        f.click(f.panel().Command2[1]);
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].text, QString("オーバーフローしました。"));
        QCOMPARE(f.messages.shown[0].buttons, MessageButtons::Ok);
        QCOMPARE(f.fares().DataPos, int16_t{2});
        // Row 3 up to the cell before the overflow, row 2 after it.
        for (int i = 1; i < 20; ++i) QCOMPARE(describe(f.value(i)), describe(2 * plainFare(3, i)));
        for (int i = 20; i <= 40; ++i)
            QCOMPARE(describe(f.value(i)), describe(2 * plainFare(2, i)));

        // The program goes on: further steps work, and the overflow row reports again.
        f.click(f.panel().Command2[1]);
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.system().shownChimei(), stopName(4));
        QCOMPARE(describe(f.value(20)), describe(2 * plainFare(4, 20)));
        f.click(f.panel().Command2[0]);
        QCOMPARE(f.messages.shown.size(), 2);
        QCOMPARE(f.fares().DataPos, int16_t{2});

        // So does display clear coming back on that row.
        f.click(f.panel().Check1);
        f.click(f.panel().Check1);
        QCOMPARE(f.messages.shown.size(), 3);
        QCOMPARE(f.messages.shown[2].text, QString("オーバーフローしました。"));
        QVERIFY(f.panel().Command2[1]->isEnabled());
    }

    void displayClearLocksAndRestoresThePanel_data() {
        QTest::addColumn<bool>("speech");
        QTest::addColumn<bool>("tapeFile");
        QTest::addColumn<bool>("groupAfter");
        QTest::newRow("speech and announcements") << true << true << true;
        // The group follows the engine, also after a route without announcements.
        QTest::newRow("speech, no announcements") << true << false << true;
        QTest::newRow("no speech") << false << true << false;
    }
    void displayClearLocksAndRestoresThePanel() {
        QFETCH(bool, speech);
        QFETCH(bool, tapeFile);
        QFETCH(bool, groupAfter);
        HakobeFixture f(speech);
        f.writeRoute(6, 5);
        if (tapeFile) f.writeTape(6, {"一番,0,0"});
        f.setRoute("6", "2");
        f.click(f.panel().Command2[1]);
        frmCtl& panel = f.panel();

        f.click(panel.Check1);
        QVERIFY(panel.Check1->isChecked());
        for (int i = 1; i <= 40; ++i) {
            QCOMPARE(describe(f.value(i)), QString("t:"));
            QCOMPARE(f.shown(i), QString());
        }
        QCOMPARE(f.system().shownChimei(), QString());
        QVERIFY(!f.board().Timer1->isActive());
        QCOMPARE(describe(f.board().TimeDegit[0]->Value()), QString("t:"));
        QCOMPARE(describe(f.board().TimeDegit[1]->Value()), QString("t:"));
        panel.ensureDigitLists();
        for (QWidget* locked : std::initializer_list<QWidget*>{
                 panel.Frame1[0], panel.Frame1[1], panel.Command1[0], panel.Command1[1],
                 panel.CommandButton1[5], panel.List2[0], panel.Command2[0], panel.Command2[1],
                 panel.grpS_Tape, panel.cmdTapeNext, panel.Frame6, panel.Check2,
                 panel.HScroll1[0]}) {
            QVERIFY2(!locked->isEnabled(), qPrintable(locked->objectName()));
        }
        for (QWidget* usable : std::initializer_list<QWidget*>{
                 panel.Check1, panel.Frame2, panel.Option4[1], panel.Command4, panel.Command8,
                 panel.Check4, panel.picSeirikenPrev}) {
            QVERIFY(usable->isEnabled());
        }
        // A locked button does nothing.
        f.click(panel.Command2[1]);
        QCOMPARE(f.fares().DataPos, int16_t{2});

        // Options changed meanwhile show when the stop comes back.
        f.editOptions([](OptionInfo& o) {
            o.DegitOptInfo.InfoSeiriUse = 1;
            o.DegitOptInfo.InfoSeiriCell = 0;
        });
        f.click(panel.Check1);
        QVERIFY(!panel.Check1->isChecked());
        for (QWidget* unlocked : std::initializer_list<QWidget*>{
                 panel.Frame1[0], panel.Frame1[1], panel.Command1[1], panel.Command2[0],
                 panel.Command2[1], panel.Frame6, panel.Check2}) {
            QVERIFY(unlocked->isEnabled());
        }
        QCOMPARE(panel.grpS_Tape->isEnabled(), groupAfter);
        QVERIFY(!f.board().Timer1->isActive());
        QCOMPARE(f.system().shownChimei(), stopName(3));
        QCOMPARE(describe(f.value(1)), describe(stopTicket(3)));
        for (int i = 2; i <= 40; ++i) QCOMPARE(describe(f.value(i)), describe(plainFare(3, i)));
        QVERIFY(f.messages.shown.isEmpty());

        f.click(panel.Command2[1]);
        QCOMPARE(f.system().shownChimei(), stopName(4));
    }
};

QTEST_MAIN(SteppingTest)
#include "stepping_test.moc"
