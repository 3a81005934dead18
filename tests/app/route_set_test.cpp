// Route setting through the real panel and board: the リセット buttons, the lamp test, the
// messages of a failed load, the section limits and the information digits.

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "board/widgets/form1.h"
#include "board/widgets/s_degit.h"
#include "control/widgets/frmctl.h"
#include "control/widgets/keypad_button.h"
#include "platform/runtime_error.h"
#include "tests/app/hakobe_fixture.h"
#include "tests/control/fare_bytes.h"

using OptionsEdit = std::function<void(OptionInfo&)>;
using FixtureSetup = std::function<void(HakobeFixture&)>;
// The data tables below hold lambdas as column values, and QTest carries such values through the
// Qt metatype system, so both function types are declared to it here. A row can then describe a
// change that runs later, on the fixture the test builds.
Q_DECLARE_METATYPE(OptionsEdit)
Q_DECLARE_METATYPE(FixtureSetup)

namespace {

// Compared as a whole, so a difference in any of the four values fails the tests that use it.
const SoundRequest kRouteSetSound{"routeset.wav", "S1", 0, 0};

// Enters a route and section on the digit lists; an empty text leaves its lists unselected.
void selectOnLists(HakobeFixture& f, const QString& route, const QString& section) {
    // Has to come before List2 and List3 are used, because the loops index them with no check of
    // their own.
    f.panel().ensureDigitLists();
    // Character j goes to list j, counted from the left. The text "12" selects only the first two
    // lists, and the route then reads back as "12", not as a padded number.
    for (qsizetype j = 0; j < route.size(); ++j)
        f.selectDigit(f.panel().List2[j], route[j].digitValue());
    for (qsizetype j = 0; j < section.size(); ++j) {
        f.selectDigit(f.panel().List3[j], section[j].digitValue());
    }
}

// The defaulted comparison lets one QCOMPARE check the three enabled states together, so a test
// cannot forget one of them.
struct PanelButtons {
    bool back, forward, clear;
    bool operator==(const PanelButtons&) const = default;
};

// The values are given in member order: Command2[0] is back, Command2[1] is forward and Check1 is
// clear. Reordering the members without reordering this list would compare the wrong buttons.
PanelButtons steppingButtons(frmCtl& panel) {
    return {panel.Command2[0]->isEnabled(), panel.Command2[1]->isEnabled(),
            panel.Check1->isEnabled()};
}

}  // namespace

// QTest runs the private slots as tests, and a slot ending in _data fills the table for the slot
// of the same name. Each test builds its own HakobeFixture, so options, files and recorded sounds
// do not carry over from one row to the next.
class RouteSetTest : public QObject {
    Q_OBJECT

  private slots:
    // Follows one successful route set from start to end. The lamp test is over by the time the
    // click returns, so its state is captured in a hook while the code blocks, and the fares, name
    // and buttons are checked afterwards.
    void routeSetLightsTheCellsAndShowsTheStartingStop() {
        HakobeFixture f;
        f.writeRoute(123, 6);
        f.writeTape(123, {"一番,0,0", "二番,0,0"});
        // Stepping is off before a route is set, so the enabled buttons checked at the end must
        // come from the route set.
        QVERIFY(!f.panel().Command2[1]->isEnabled());

        // Results are collected here and checked after the click, because a failing QCOMPARE
        // inside the hook would only return from the lambda and the test would run on.
        bool allLit = true;
        QString chimeiDuringTest;
        bool steppingDuringTest = true;
        // Called while the route set blocks, the one moment when the lit cells and the 系統設定 text
        // can be seen together.
        f.pump.onBlock = [&](int) {
            for (int i = 1; i <= 40; ++i) {
                // Cells may differ in their number of digits, so the expected text is as many 8s
                // as the cell's own Keta(). The &= keeps an earlier mismatch from being hidden by
                // a later match.
                allLit &= f.shown(i) == QString(f.board().Degit[i]->Keta(), u'8');
            }
            chimeiDuringTest = f.system().shownChimei();
            steppingDuringTest = f.panel().Command2[1]->isEnabled();
        };

        // Target 10 takes the route and target 11 the section. Command1[1] then sets the route
        // from the keypad page, as Command1[0] does for the lists.
        f.typeOnKeypad(10, "123");
        f.typeOnKeypad(11, "3");
        // Typing on the keypad makes sounds too. They are dropped here so that the exact
        // comparison below sees only what the route set plays.
        f.sound.plays.clear();
        f.click(f.panel().Command1[1]);

        QVERIFY(f.messages.shown.isEmpty());
        // The route-setting sound is the only one, on S1 without waiting.
        QCOMPARE(f.sound.plays, std::vector<SoundRequest>{kRouteSetSound});
        // Events run once so the lit cells are drawn, then the three seconds, then the stop
        // display lets events run before the name.
        QCOMPARE(f.pump.log, QStringList({"events", "block 3000", "events"}));
        QVERIFY(allLit);
        QCOMPARE(chimeiDuringTest, QString("系統設定"));
        QVERIFY(!steppingDuringTest);

        // StartSection counts from 1 and DataPos from 0, so section 3 is the record at position 2.
        QCOMPARE(f.fares().StartSection, int16_t{3});
        QCOMPARE(f.fares().DataPos, int16_t{2});
        QCOMPARE(f.fares().RouteText, QString("123"));
        // Cells below the starting section keep the 0 of the reset; they had been blank.
        QCOMPARE(describe(f.value(1)), QString("n:0"));
        QCOMPARE(describe(f.value(2)), QString("n:0"));
        // The row is fixed by the starting section and the column by the cell, so cell 3 shows
        // plainFare(3, 3) and cell 40 shows plainFare(3, 40).
        for (int i = 3; i <= 40; ++i) QCOMPARE(describe(f.value(i)), describe(plainFare(3, i)));
        QCOMPARE(f.system().shownChimei(), stopName(3));
        QCOMPARE(steppingButtons(f.panel()), (PanelButtons{true, true, true}));

        // The announcements of the route are loaded, none spoken yet.
        QCOMPARE(f.system().tape().GetTapeCount(), 2);
        QCOMPARE(f.system().tape().GetTapePos(), 0);
        QVERIFY(f.panel().grpS_Tape->isEnabled());
        QVERIFY(f.panel().cmdTapeNext->isEnabled());
    }

    // Steps away from the first starting section before setting the same route again, so that
    // leftover fares or a leftover position would show. After section 4 is entered, cells 1 to 3
    // must be back at 0 although they held fares from row 2.
    void repeatedRouteSetStartsAgain() {
        HakobeFixture f;
        f.writeRoute(5, 8);
        f.setRoute("5", "1");
        f.click(f.panel().Command2[1]);
        QCOMPARE(describe(f.value(1)), describe(plainFare(2, 1)));

        f.setRoute("5", "4");
        QVERIFY(f.messages.shown.isEmpty());
        QCOMPARE(f.fares().DataPos, int16_t{3});
        for (int i = 1; i <= 3; ++i) QCOMPARE(describe(f.value(i)), QString("n:0"));
        QCOMPARE(describe(f.value(4)), describe(plainFare(4, 4)));
        QCOMPARE(f.system().shownChimei(), stopName(4));
    }

    // In these options -1 marks the chosen date mode and 0 a mode that is off. The first row edits
    // nothing, so it checks the default, and the other two switch the print mode off before
    // choosing their own.
    void routeSetTakesTheDate_data() {
        QTest::addColumn<OptionsEdit>("mode");
        QTest::addColumn<QString>("date");
        const QString today = QDate::currentDate().toString("MM-dd-yyyy");
        QTest::newRow("print") << OptionsEdit([](OptionInfo&) {}) << today;
        QTest::newRow("keep") << OptionsEdit([](OptionInfo& o) {
            o.SeiriPrevInfo.DateModePrint = 0;
            o.SeiriPrevInfo.DateModeKeep = -1;
        }) << today;
        // The fixed date comes back exactly as stored, 2009/04/01. It is not turned into the
        // MM-dd-yyyy form that the other two modes give.
        QTest::newRow("fixed") << OptionsEdit([](OptionInfo& o) {
            o.SeiriPrevInfo.DateModePrint = 0;
            o.SeiriPrevInfo.DateModeFixed = -1;
            o.SeiriPrevInfo.FixedDate = "2009/04/01";
        }) << "2009/04/01";
    }
    void routeSetTakesTheDate() {
        QFETCH(OptionsEdit, mode);
        QFETCH(QString, date);
        HakobeFixture f;
        f.writeRoute(5, 3);
        // The options are changed before the route is set, because the date is taken at that
        // moment.
        f.editOptions(mode);
        f.setRoute("5", "1");
        QCOMPARE(f.system().route().RouteSetDate(), date);
        QCOMPARE(f.system().route().ticketDate(), date);
    }

    // %1 in a message stands for the path of the file read.
    void failedRouteSetLeavesTheBoard_data() {
        // Each setup puts a different obstacle at 7.hy3, and the test then asks for route 7,
        // section 2. The setup is a function because the fare folder belongs to a fixture that
        // does not exist yet when the table is built.
        QTest::addColumn<FixtureSetup>("setup");
        QTest::addColumn<QString>("message");
        QTest::newRow("no file") << FixtureSetup([](HakobeFixture&) {})
                                 << "指定した系統のデータがありません...\r\nファイル：%1";
        QTest::newRow("no data") << FixtureSetup([](HakobeFixture& f) {
            f.writeRoute(7, 0);
        }) << "指定した系統はデータの数が0(未登録)の可能性があります...\r\nファイル：%1";
        // The file holds two records and section 2 is asked for, which is already refused: the
        // starting section has to be below the record count, so section 1 is the last one accepted
        // here.
        QTest::newRow("section too large")
            << FixtureSetup([](HakobeFixture& f) { f.writeRoute(7, 2); })
            << "指定した区間はデータの数よりも多いです...\r\n  解決法：正しい区間を入力して下さい."
               "\r\nファイル：%1";
        // The length 10 is given because the header contains a zero byte, where a plain C string
        // would end. A fare file starts with a 16-bit count, and these first two bytes are
        // negative in either byte order (-10241 or -40), so they cannot be one.
        QTest::newRow("JPEG under the route's name") << FixtureSetup([](HakobeFixture& f) {
            QByteArray jpeg("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10);
            fare_bytes::writeFile(f.farePath("7.hy3"), jpeg + QByteArray(2000, '\x7F'));
        }) << "運賃データではありません（%1）";
        QTest::newRow("empty file") << FixtureSetup([](HakobeFixture& f) {
            fare_bytes::writeFile(f.farePath("7.hy3"), {});
        }) << "運賃データではありません（%1）";
        // The last argument sets the count stored in the file apart from the records written. This
        // is the lowest 16-bit value, and it gets the message for a file that is no fare data, not
        // the one for a count of 0.
        QTest::newRow("count -32768")
            << FixtureSetup([](HakobeFixture& f) { f.writeRoute(7, 0, plainFare, -32768); })
            << "運賃データではありません（%1）";
        QTest::newRow("folder in the file's place")
            << FixtureSetup([](HakobeFixture& f) { QDir().mkpath(f.farePath("7.hy3")); })
            << RuntimeError(err::PathFileAccess).description() + "\r\nファイル：%1";
        // The file claims five records but holds two. Section 2 is below the claimed count, so the
        // section check does not stop it and the reading runs past the end of the file.
        QTest::newRow("shorter than its count")
            << FixtureSetup([](HakobeFixture& f) { f.writeRoute(7, 2, plainFare, 5); })
            << RuntimeError(err::InputPastEnd).description() + "\r\nファイル：%1";
    }
    // Runs the same failure twice, on a freshly started board and on one that already shows route
    // 123. Both times the cells must equal a snapshot taken just before the attempt.
    void failedRouteSetLeavesTheBoard() {
        QFETCH(FixtureSetup, setup);
        QFETCH(QString, message);
        const auto shownMessage = [&](HakobeFixture& f) {
            return message.arg(QDir::toNativeSeparators(f.farePath("7.hy3")));
        };

        // At start: the stepping buttons stay disabled and the cells blank.
        {
            HakobeFixture f;
            setup(f);
            const QList<DegitValue> before = f.values();
            f.setRoute("7", "2");
            QCOMPARE(f.messages.shown.size(), 1);
            QCOMPARE(f.messages.shown[0].text, shownMessage(f));
            QCOMPARE(f.messages.shown[0].buttons, MessageButtons::Ok);
            QCOMPARE(f.values(), before);
            QCOMPARE(f.system().shownChimei(), QString());
            QCOMPARE(steppingButtons(f.panel()), (PanelButtons{false, false, false}));
        }
        // After a route: its stop stays on the board and can still be stepped.
        {
            HakobeFixture f;
            setup(f);
            f.writeRoute(123, 6);
            f.writeTape(123, {"一番,0,0"});
            f.setRoute("123", "2");
            QVERIFY(f.messages.shown.isEmpty());
            QVERIFY(f.panel().grpS_Tape->isEnabled());
            const QList<DegitValue> before = f.values();
            const QString date = f.system().route().RouteSetDate();
            f.sound.plays.clear();
            // Emptied so that the check after the failed attempt shows the lamp test was never
            // reached: it would have logged "events" and "block 3000".
            f.pump.log.clear();

            f.setRoute("7", "2");

            QCOMPARE(f.messages.shown.size(), 1);
            QCOMPARE(f.messages.shown[0].text, shownMessage(f));
            // The sound comes before anything is read, so a failure still sounds.
            QCOMPARE(f.sound.plays.back(), kRouteSetSound);
            QVERIFY(f.pump.log.isEmpty());
            QCOMPARE(f.values(), before);
            QCOMPARE(f.system().shownChimei(), stopName(2));
            QCOMPARE(steppingButtons(f.panel()), (PanelButtons{true, true, true}));
            QCOMPARE(f.system().route().RouteSetDate(), date);
            // The route values go back to the route the board shows.
            QCOMPARE(f.fares().RouteText, QString("123"));
            QCOMPARE(f.fares().StartSection, int16_t{2});
            QCOMPARE(f.fares().DataPos, int16_t{1});
            // The announcements were read before the fares: route 7 has none.
            QVERIFY(!f.panel().grpS_Tape->isEnabled());

            // Stepping forward from section 2 reaches the third stop of route 123, so the records
            // of the earlier route are still the ones in use, not only its picture on the board.
            f.click(f.panel().Command2[1]);
            QCOMPARE(f.system().shownChimei(), stopName(3));
        }
    }

    // Page 0 enters through the lists and page 1 through the keypad. The file column is the number
    // used in the file name, while routeText is the route as entered, so "00123" opens file 123
    // but keeps its zeros.
    void inputGivesRouteAndSection_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("file");
        QTest::addColumn<QString>("routeText");
        QTest::addColumn<int>("startSection");
        // Section 000 means the same as no section and gives 1, while 999 is cut down to 300. An
        // empty route opens file 0 and leaves the route text empty.
        QTest::newRow("lists 000") << 0 << "00123"
                                   << "000" << 123 << "00123" << 1;
        QTest::newRow("lists 999") << 0 << "00001"
                                   << "999" << 1 << "00001" << 300;
        QTest::newRow("lists unselected") << 0 << ""
                                          << "" << 0 << "" << 1;
        QTest::newRow("lists partly selected") << 0 << "12"
                                               << "3" << 12 << "12" << 3;
        QTest::newRow("keypad 000") << 1 << "123"
                                    << "000" << 123 << "123" << 1;
        QTest::newRow("keypad 999") << 1 << "5"
                                    << "999" << 5 << "5" << 300;
        QTest::newRow("keypad empty section") << 1 << "123"
                                              << "" << 123 << "123" << 1;
        QTest::newRow("keypad empty route") << 1 << ""
                                            << "2" << 0 << "" << 2;
        QTest::newRow("keypad leading zeros") << 1 << "00042"
                                              << "010" << 42 << "00042" << 10;
        // Digits past the display's length are ignored: 12345 and 007.
        QTest::newRow("keypad over-typed") << 1 << "123456"
                                           << "0071" << 12345 << "12345" << 7;
    }
    void inputGivesRouteAndSection() {
        QFETCH(int, page);
        QFETCH(QString, route);
        QFETCH(QString, section);
        QFETCH(int, file);
        QFETCH(QString, routeText);
        QFETCH(int, startSection);

        HakobeFixture f;
        // Only the expected file exists: any other name would end in "no data for the route".
        f.writeRoute(file, startSection + 1);
        // The file was written with one record more than the starting section, since a section
        // equal to the count is refused. For 999 that makes 301 records.
        if (page == 0) {
            selectOnLists(f, route, section);
        } else {
            f.typeOnKeypad(10, route);
            f.typeOnKeypad(11, section);
        }
        f.click(f.panel().Command1[page]);

        QCOMPARE(f.messages.shown.size(), 0);
        QCOMPARE(f.fares().RouteText, routeText);
        QCOMPARE(f.fares().StartSection, static_cast<int16_t>(startSection));
        QCOMPARE(f.fares().DataPos, static_cast<int16_t>(startSection - 1));
        QCOMPARE(f.system().shownChimei(), stopName(startSection));
        // A starting section past the last cell writes no fare.
        for (int i = 1; i <= 40; ++i) {
            // With section 300, i stays below startSection for all 40 cells, so the whole board is
            // expected to show 0. With section 3, cells 1 and 2 show 0 and the fares begin at cell
            // 3.
            QCOMPARE(describe(f.value(i)),
                     i < startSection ? QString("n:0") : describe(plainFare(startSection, i)));
        }
    }

    // Keypad presses ask for reset.wav. On the lists the sound depends on which group is used: a
    // route digit in List2 plays reset.wav and a section digit in List3 plays routeset.wav.
    void inputSoundsComeFromTheOptions() {
        HakobeFixture f;
        f.typeOnKeypad(10, "123456");  // the sixth digit is ignored but sounds all the same
        f.click(f.panel().CommandButton1[11]);
        QCOMPARE(f.sound.plays.size(), std::size_t{8});
        for (const SoundRequest& play : f.sound.plays) {
            QCOMPARE(play, (SoundRequest{"reset.wav", "S1", 0, 0}));
        }
        QCOMPARE(f.panel().Label2[0]->text(), QString("12345"));
        f.sound.plays.clear();

        f.panel().ensureDigitLists();
        f.selectDigit(f.panel().List2[4], 3);
        f.selectDigit(f.panel().List3[0], 7);
        QCOMPARE(f.sound.plays, (std::vector<SoundRequest>{{"reset.wav", "S1", 0, 0},
                                                           {"routeset.wav", "S1", 0, 0}}));
    }

    // Only real fares are doubled: 210 becomes 420 and 205 becomes 410. The -1 stays -1 instead of
    // turning into -2, and 0 is the same either way.
    void lateNightDoubles_data() {
        QTest::addColumn<bool>("lateNight");
        QTest::addColumn<QStringList>("cells");  // cells 2 to 5
        QTest::newRow("off") << false << QStringList{"n:210", "n:-1", "n:0", "n:205"};
        QTest::newRow("on") << true << QStringList{"n:420", "n:-1", "n:0", "n:410"};
    }
    void lateNightDoubles() {
        QFETCH(bool, lateNight);
        QFETCH(QStringList, cells);
        HakobeFixture f;
        // Three cells of row 2 are replaced by chosen values and the rest fall through to
        // plainFare. Cell 5 is such an ordinary fare, so the row also shows that doubling goes on
        // after the -1 and the 0.
        f.writeRoute(3, 4, [](int e, int k) -> int16_t {
            if (e == 2 && k == 2) return 210;
            if (e == 2 && k == 3) return -1;
            if (e == 2 && k == 4) return 0;
            return plainFare(e, k);
        });
        if (lateNight) f.click(f.panel().Check2);
        QCOMPARE(f.panel().Check2->isChecked(), lateNight);
        f.setRoute("3", "2");
        QVERIFY(f.messages.shown.isEmpty());
        QStringList shownCells;
        for (int i = 2; i <= 5; ++i) shownCells << describe(f.value(i));
        QCOMPARE(shownCells, cells);
        QCOMPARE(f.shown(3), QString("-1"));
    }

    void lateNightOverflowAtRouteSetIsReported() {
        HakobeFixture f;
        // 16384 is the smallest fare whose double, 32768, no longer fits in 16 bits, where the
        // highest value is 32767. It stands in row 2 only, so the next row can be shown without
        // the error.
        f.writeRoute(3, 4, [](int e, int k) -> int16_t {
            return e == 2 && k == 20 ? 16384 : plainFare(e, k);
        });
        f.click(f.panel().Check2);
        f.setRoute("3", "2");

        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].text, QString("オーバーフローしました。"));
        // The cells before the overflow show their doubled fares, those after the reset's 0.
        for (int i = 2; i < 20; ++i) QCOMPARE(describe(f.value(i)), describe(2 * plainFare(2, i)));
        for (int i = 20; i <= 40; ++i) QCOMPARE(describe(f.value(i)), QString("n:0"));
        // The error ends the route set before the stop name is written, so the text of the lamp
        // test is still there.
        QCOMPARE(f.system().shownChimei(), QString("系統設定"));
        // The reset was done: the route can be stepped.
        QCOMPARE(steppingButtons(f.panel()), (PanelButtons{true, true, true}));
        // Row 3 has no oversized fare. The step adds no second message, and cell 20, where the
        // first attempt broke off, now gets its doubled fare.
        f.click(f.panel().Command2[1]);
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(describe(f.value(20)), describe(2 * plainFare(3, 20)));
        QCOMPARE(f.system().shownChimei(), stopName(3));
    }

    // The cell options count from 0 and the board's cells from 1, so InfoOrderCell 4 lands in cell
    // 5. InfoColColumn is shifted in the same way: 44 reads Col(45).
    void informationDigitsOverwriteFares_data() {
        QTest::addColumn<OptionsEdit>("edit");
        QTest::addColumn<bool>("lateNight");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("expected");
        // Route 00123 from section 2: row 2, ticket 12, Col(45) 245.
        QTest::newRow("position from 1") << OptionsEdit([](OptionInfo& o) {
            o.DegitOptInfo.InfoOrderUse = 1;
            o.DegitOptInfo.InfoOrderCell = 4;
        }) << false << 5 << "n:2";
        QTest::newRow("position from 0") << OptionsEdit([](OptionInfo& o) {
            o.DegitOptInfo.InfoOrderUse = 1;
            o.DegitOptInfo.InfoOrderCell = 4;
            o.DegitOptInfo.InfoOrderFromZero = 1;
        }) << false << 5 << "n:1";
        QTest::newRow("position below the section") << OptionsEdit([](OptionInfo& o) {
            o.DegitOptInfo.InfoOrderUse = 1;
            o.DegitOptInfo.InfoOrderCell = 0;
        }) << false << 1 << "n:2";
        // Late-night doubling is on, yet the ticket number stays 12 and does not become 24. Only
        // fares are doubled.
        QTest::newRow("ticket number") << OptionsEdit([](OptionInfo& o) {
            o.DegitOptInfo.InfoSeiriUse = 1;
            o.DegitOptInfo.InfoSeiriCell = 5;
        }) << true << 6 << "n:12";
        QTest::newRow("route as entered") << OptionsEdit([](OptionInfo& o) {
            o.DegitOptInfo.InfoRouteUse = 1;
            o.DegitOptInfo.InfoRouteCell = 6;
        }) << false << 7 << "t:00123";
        QTest::newRow("column not doubled") << OptionsEdit([](OptionInfo& o) {
            o.DegitOptInfo.InfoColUse = 1;
            o.DegitOptInfo.InfoColColumn = 44;
            o.DegitOptInfo.InfoColCell = 7;
        }) << true << 8 << "n:245";
        // Neither cell option is set, so both digits go to the default cell 0, which is board cell
        // 1. The ticket number 12 replaces the position 2 there.
        QTest::newRow("ticket over position") << OptionsEdit([](OptionInfo& o) {
            o.DegitOptInfo.InfoOrderUse = 1;
            o.DegitOptInfo.InfoSeiriUse = 1;
        }) << false << 1 << "n:12";
        // All four digits are aimed at board cell 3. The column value wins over the other three,
        // and it stays 245 although doubling is on.
        QTest::newRow("column over all") << OptionsEdit([](OptionInfo& o) {
            DegitOptInfo& d = o.DegitOptInfo;
            d.InfoOrderUse = d.InfoSeiriUse = d.InfoRouteUse = d.InfoColUse = 1;
            d.InfoOrderCell = d.InfoSeiriCell = d.InfoRouteCell = d.InfoColCell = 2;
            d.InfoColColumn = 44;
        }) << true << 3 << "n:245";
    }
    void informationDigitsOverwriteFares() {
        QFETCH(OptionsEdit, edit);
        QFETCH(bool, lateNight);
        QFETCH(int, cell);
        QFETCH(QString, expected);
        HakobeFixture f;
        f.writeRoute(123, 4);
        f.editOptions(edit);
        if (lateNight) f.click(f.panel().Check2);
        // Five digits are selected so that the route text keeps its leading zeros, which the row
        // for the route as entered expects.
        selectOnLists(f, "00123", "002");
        f.click(f.panel().Command1[0]);

        QVERIFY(f.messages.shown.isEmpty());
        QCOMPARE(describe(f.value(cell)), expected);
        // Every other cell keeps its fare, doubled or not.
        const int factor = lateNight ? 2 : 1;
        for (int i = 1; i <= 40; ++i) {
            if (i == cell) continue;
            QCOMPARE(describe(f.value(i)),
                     i < 2 ? QString("n:0") : describe(int16_t(factor * plainFare(2, i))));
        }
    }
};

// Supplies main with the application object that widgets need. The .moc include below is required
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(RouteSetTest)
#include "route_set_test.moc"
