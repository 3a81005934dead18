// Route setting and the stop display against recording fakes of the board, the panel, the
// sound player and the event pump: what reaches the board, in which order, and which message
// the operator reads when a route cannot be set.

#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <QDir>

#include "platform/runtime_error.h"
#include "tests/board/qstring_printer.h"
#include "tests/control/route_control_rig.h"

namespace {

constexpr int Cells = 40;

// Row n of the hand-filled tables: stop "S<n>", ticket 10 + n, and Col(k) = 100 n + k, so that
// a fare from a wrong row or column shows at once.
int16_t dayFare(int n, int k) { return static_cast<int16_t>(100 * n + k); }
QString stopName(int n) { return QStringLiteral("S%1").arg(n); }

void fillRows(FareTable& table, int rows) {
    for (int n = 1; n <= rows; ++n) {
        table.SetFareData(n, 1, stopName(n));
        table.SetFareData(n, 2, 10 + n);
        for (int k = 1; k <= 150; ++k) table.SetFareData(n, k + 2, dayFare(n, k));
    }
}

void setCol(FareTable& table, int n, int k, int value) { table.SetFareData(n, k + 2, value); }

// ---- The stop display ----------------------------------------------------------------------

struct ShowCase {
    const char* name;
    int16_t start = 1;
    bool lateNight = false;
    int16_t row = 2;
    std::map<int, int16_t> cols{};  // columns of the row given other values than 100 n + k
    DegitOptInfo info{};            // the information digits chosen
    // Cells that show something else than the row's fare (doubled at late night); a cell
    // below the start section and not named here is not touched.
    std::map<int, QString> shown{};
};

void PrintTo(const ShowCase& c, std::ostream* out) { *out << c.name; }

const ShowCase kShowCases[] = {
    {.name = "FaresFillTheCellsFromTheStartSectionTo40", .start = 3, .row = 3},
    {.name = "SectionOneFillsEveryCell", .start = 1},
    {.name = "Section40FillsTheLastCellOnly", .start = 40},
    {.name = "SectionAbove40FillsNoCell", .start = 41},
    {.name = "LateNightDoublesEveryFare",
     .lateNight = true,
     .cols = {{5, 210}, {6, 0}, {7, -5}},
     .shown = {{5, "420"}, {6, "0"}, {7, "-10"}}},
    {.name = "LateNightLeavesTheBlankFareMinusOneUndoubled",
     .lateNight = true,
     .cols = {{4, -1}},
     .shown = {{4, "-1"}}},
    {.name = "LateNightDoublesUpToThe16BitEdges",
     .lateNight = true,
     .cols = {{2, 16383}, {3, -16384}},
     .shown = {{2, "32766"}, {3, "-32768"}}},
    {.name = "OrderCountsTheStopsFromOne",
     .row = 5,
     .info = {.InfoOrderUse = 1, .InfoOrderCell = 4},
     .shown = {{5, "5"}}},
    {.name = "OrderCountsTheStopsFromZero",
     .row = 5,
     .info = {.InfoOrderUse = 1, .InfoOrderCell = 4, .InfoOrderFromZero = 1},
     .shown = {{5, "4"}}},
    {.name = "OrderFromZeroIsZeroAtTheFirstStop",
     .row = 1,
     .info = {.InfoOrderUse = 1, .InfoOrderCell = 4, .InfoOrderFromZero = 1},
     .shown = {{5, "0"}}},
    {.name = "TicketNumberIsTheStopsOwn",
     .row = 3,
     .info = {.InfoSeiriUse = 1, .InfoSeiriCell = 9},
     .shown = {{10, "13"}}},
    {.name = "RouteNumberIsTheTextAsEnteredWithItsZeros",
     .info = {.InfoRouteUse = 1, .InfoRouteCell = 0},
     .shown = {{1, "\"00123\""}}},
    {.name = "DataColumnIsNotDoubledAtLateNight",
     .lateNight = true,
     .info = {.InfoColUse = 1, .InfoColColumn = 44, .InfoColCell = 39},
     .shown = {{40, "245"}}},
    {.name = "InfoDigitsWriteCellsBelowTheStartSectionToo",
     .start = 5,
     .row = 5,
     .info = {.InfoOrderUse = 1, .InfoOrderCell = 0},
     .shown = {{1, "5"}}},
    // The ticket number comes after the order in cell 1, the data column after the route in
    // cell 2.
    {.name = "ALaterInfoDigitWinsASharedCell",
     .row = 3,
     .info = {.InfoOrderUse = 1,
              .InfoOrderCell = 0,
              .InfoSeiriUse = 1,
              .InfoSeiriCell = 0,
              .InfoRouteUse = 1,
              .InfoRouteCell = 1,
              .InfoColUse = 1,
              .InfoColColumn = 0,
              .InfoColCell = 1},
     .shown = {{1, "13"}, {2, "301"}}},
    {.name = "AnInfoDigitIsOnOnlyWhenItsCheckIs1",
     .info = {.InfoOrderUse = -1, .InfoOrderCell = 0, .InfoSeiriUse = 2, .InfoSeiriCell = 1}},
    {.name = "AnIndexNamingNoCellOrColumnShowsNothing",
     .info = {.InfoOrderUse = 1,
              .InfoOrderCell = -1,
              .InfoSeiriUse = 1,
              .InfoSeiriCell = 40,
              .InfoRouteUse = 1,
              .InfoRouteCell = -32768,
              .InfoColUse = 1,
              .InfoColColumn = 150,
              .InfoColCell = 0}},
};

class StopDisplay : public RouteControlRig, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(StopDisplay, PutsTheStopOnTheBoard) {
    const ShowCase& c = GetParam();
    fillRows(fares_, 5);
    for (const auto& [k, value] : c.cols) setCol(fares_, c.row, k, value);
    fares_.StartSection = c.start;
    fares_.RouteText = QStringLiteral("00123");
    panel_.lateNightOn = c.lateNight;
    options_.info.DegitOptInfo = c.info;

    control_.DispData(c.row);

    for (int i = 1; i <= Cells; ++i) {
        QString expected;
        if (c.shown.contains(i)) {
            expected = c.shown.at(i);
        } else if (i >= c.start) {
            const int fare = dayFare(c.row, i);
            expected = QString::number(c.lateNight ? 2 * fare : fare);
        }
        EXPECT_EQ(board_.cells[i], expected) << "cell " << i;
    }
    EXPECT_EQ(board_.chimeis, QStringList{stopName(c.row)});
}

INSTANTIATE_TEST_SUITE_P(Cases, StopDisplay, ::testing::ValuesIn(kShowCases),
                         [](const auto& info) { return std::string(info.param.name); });

class StopDisplayOrder : public RouteControlRig {
  protected:
    void SetUp() override {
        RouteControlRig::SetUp();
        fillRows(fares_, 5);
        fares_.StartSection = 1;
        fares_.DataCount = 5;
    }
};

// Fares, then the preview, then one pass of the events; the name comes last because a long
// name keeps the caller in its scroll.
TEST_F(StopDisplayOrder, TheNameIsSentAfterOnePassOfTheEvents) {
    control_.DispData(2);
    ASSERT_GE(journal_.size(), 3);
    EXPECT_EQ(journal_.mid(journal_.size() - 3),
              (QStringList{"clearPreview", "events", "setChimei S2"}));
    EXPECT_EQ(pump_.log, QStringList{"events"});
    EXPECT_EQ(board_.log.size(), Cells + 1);
}

// The operator's データ送り waiting in the queue runs inside the pass and shows its own stop;
// the stop whose pass it was must not then put its name over the new fares.
TEST_F(StopDisplayOrder, AStepMadeDuringThePassKeepsItsOwnName) {
    pump_.post([this] { control_.StepData(1); });
    control_.StepData(1);

    EXPECT_EQ(fares_.DataPos, 2);
    EXPECT_EQ(board_.chimeis, QStringList{"S3"});
    EXPECT_EQ(board_.cells[7], QString::number(dayFare(3, 7)));
}

TEST_F(StopDisplayOrder, ADisplayClearMadeDuringThePassLeavesTheNameBlank) {
    pump_.post([this] { control_.Check1_Click(true); });
    control_.DispData(2);

    EXPECT_EQ(board_.chimeis, QStringList{""});
    for (int i = 1; i <= Cells; ++i) EXPECT_EQ(board_.cells[i], "dark") << "cell " << i;
}

// A name sent by an earlier stop display does not hold back the next one.
TEST_F(StopDisplayOrder, EachDisplayAfterAnEarlierOneSendsItsName) {
    fares_.DataPos = 2;
    control_.DispData(2);
    pump_.post([this] { control_.Check1_Click(true); });
    control_.DispData(3);
    control_.Check1_Click(false);
    EXPECT_EQ(board_.chimeis, (QStringList{"S2", "", "S3"}));
}

struct OverflowCase {
    const char* name;
    int16_t fare;
};

void PrintTo(const OverflowCase& c, std::ostream* out) { *out << c.name; }

const OverflowCase kOverflowCases[] = {
    {"DoubleAbove32767", 16384},
    {"DoubleBelowMinus32768", -16385},
};

class LateNightOverflow : public RouteControlRig,
                          public ::testing::WithParamInterface<OverflowCase> {};

// The doubling raises the overflow at its cell: the cells before it already show their late
// fares, the cell itself and all after it, the information digits and the name are not done.
TEST_P(LateNightOverflow, StopsTheDisplayAtThatCell) {
    fillRows(fares_, 2);
    setCol(fares_, 2, 7, GetParam().fare);
    fares_.StartSection = 3;
    panel_.lateNightOn = true;
    options_.info.DegitOptInfo.InfoOrderUse = 1;
    options_.info.DegitOptInfo.InfoOrderCell = 0;

    std::optional<int> error;
    try {
        control_.DispData(2);
    } catch (const RuntimeError& e) {
        error = e.number();
    }
    EXPECT_EQ(error, err::Overflow);
    for (int i = 1; i <= Cells; ++i) {
        const QString expected = i >= 3 && i < 7 ? QString::number(2 * dayFare(2, i)) : "";
        EXPECT_EQ(board_.cells[i], expected) << "cell " << i;
    }
    EXPECT_TRUE(board_.chimeis.isEmpty());
    EXPECT_TRUE(panel_.log.isEmpty());
}

// Route setting shows the overflow of its starting stop as the error's own text, after the
// lamp test and the zeros, which stay in the cells the doubling did not reach.
TEST_P(LateNightOverflow, IsReportedByRouteSetting) {
    writeFares(4, fare_bytes::fareFile({fare_bytes::stop("A"),
                                        fare_bytes::stop("B", 2, {10, 20, 30, GetParam().fare}),
                                        fare_bytes::stop("C")}));
    panel_.lateNightOn = true;
    setRoute("4", "2");

    EXPECT_EQ(messageTexts(), QStringList{"オーバーフローしました。"});
    EXPECT_EQ(board_.chimeis, QStringList{"系統設定"});
    const QString expected[] = {"", "0", "40", "60", "0", "0"};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(board_.cells[i], expected[i]) << "cell " << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, LateNightOverflow, ::testing::ValuesIn(kOverflowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Route setting -------------------------------------------------------------------------

struct FailureCase {
    const char* name;
    std::optional<QByteArray> file;  // none: no file for the route
    const char* section;
    QString message;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

// %1 in a message stands for the path of the file read.
const FailureCase kFailureCases[] = {
    {"NoFileForTheRoute", std::nullopt, "1", "指定した系統のデータがありません...\r\nファイル：%1"},
    {"FileWithNoData", fare_bytes::fareFile({}), "1",
     "指定した系統はデータの数が0(未登録)の可能性があります...\r\nファイル：%1"},
    // The stop shown first must have one after it: three stops allow sections 1 and 2.
    {"SectionBeyondTheData", fare_bytes::route(3), "3",
     "指定した区間はデータの数よりも多いです...\r\n  解決法：正しい区間を入力して下さい."
     "\r\nファイル：%1"},
    {"FileEndingBeforeItsLastStop", fare_bytes::route(5, 2), "1",
     "ファイルにこれ以上データがありません。\r\nファイル：%1"},
    {"NegativeCount", fare_bytes::fareFile({}, -32768), "1", "運賃データではありません（%1）"},
    {"CountWithoutAFirstStop", fare_bytes::fareFile({}, 4), "3", "運賃データではありません（%1）"},
};

class RouteSetFailure : public RouteControlRig,
                        public ::testing::WithParamInterface<FailureCase> {};

// The route-setting sound has played, the message is the only other thing that happens.
TEST_P(RouteSetFailure, ShowsItsMessageAndLeavesTheBoard) {
    const FailureCase& c = GetParam();
    if (c.file) writeFares(7, *c.file);
    setRoute("7", c.section);

    ASSERT_EQ(messages_.shown.size(), 1);
    EXPECT_EQ(messages_.shown[0].text,
              c.message.arg(QDir::toNativeSeparators(dir_.filePath("7.hy3"))));
    EXPECT_EQ(messages_.shown[0].title, "ハコベ");
    EXPECT_EQ(messages_.shown[0].icon, MessageIcon::None);
    EXPECT_EQ(messages_.shown[0].buttons, MessageButtons::Ok);
    // Before the first route the page goes blank again.
    EXPECT_EQ(journal_, QStringList({"SndPlay S1 routeset.wav", "showRouteInput 1 -"}));
    EXPECT_FALSE(panel_.steppingEnabled);
    EXPECT_TRUE(control_.RouteSetDate().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, RouteSetFailure, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

class RouteSetting : public RouteControlRig {};

// A failed setting keeps the route before on the board and in the table, date included, and
// puts it back on the page, as entered there, so that the panel shows what the board does.
TEST_F(RouteSetting, AFailedRouteSettingKeepsThePreviousRoute) {
    writeFares(5, fare_bytes::route(4));
    setRoute("005", "2");
    const QString date = control_.RouteSetDate();
    const QString cell5 = board_.cells[5];
    forget();

    now_ = now_.addDays(1);
    setRoute("6", "1");

    EXPECT_EQ(messageTexts(), QStringList{"指定した系統のデータがありません...\r\nファイル：" +
                                          QDir::toNativeSeparators(dir_.filePath("6.hy3"))});
    EXPECT_EQ(journal_, QStringList({"SndPlay S1 routeset.wav", "showRouteInput 1 005-2"}));
    EXPECT_EQ(control_.RouteSetDate(), date);
    EXPECT_EQ(board_.cells[5], cell5);
    EXPECT_EQ(fares_.DataPos, 1);
    EXPECT_EQ(fares_.RouteText, "005");
    EXPECT_EQ(fares_.StartSection, 2);
    control_.StepData(1);
    EXPECT_EQ(board_.chimeis, QStringList{"S3"});
    // Cell 1 lies below the section the board was set from.
    EXPECT_EQ(board_.cells[1], "0");
}

// Sound, name, lamp test held for three seconds, zeros, stepping, then the starting stop.
TEST_F(RouteSetting, TestsTheLampsThenShowsTheStartingStop) {
    writeFares(123, fare_bytes::route(6));
    setRoute("00123", "3");

    QStringList expected{"SndPlay S1 routeset.wav", "setChimei 系統設定"};
    for (int i = 1; i <= Cells; ++i) expected << QStringLiteral("resetFare %1 lit").arg(i);
    expected << "events"
             << "block 3000";
    for (int i = 1; i <= Cells; ++i) expected << QStringLiteral("setFareValue %1 0").arg(i);
    expected << "enableStepping";
    for (int i = 3; i <= Cells; ++i) {
        expected << QStringLiteral("setFareValue %1 %2").arg(i).arg(fare_bytes::generatedCol(3, i));
    }
    expected << "clearPreview"
             << "events"
             << "setChimei S3";
    EXPECT_EQ(journal_, expected);
    EXPECT_TRUE(messages_.shown.isEmpty());
    EXPECT_EQ(fares_.DataPos, 2);
    EXPECT_EQ(fares_.RouteText, "00123");
}

struct EntryCase {
    const char* name;
    int page;
    const char* route;
    const char* section;
    int fileRoute;  // the file that must be read: <fileRoute>.hy3
    int16_t startSection;
};

void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.name; }

const EntryCase kEntryCases[] = {
    {"RouteDropsItsLeadingZerosForTheFileName", 1, "00123", "2", 123, 2},
    {"EmptyRouteReadsFileZero", 1, "", "1", 0, 1},
    {"EmptySectionIsSectionOne", 1, "5", "", 5, 1},
    {"SectionZeroIsSectionOne", 0, "5", "000", 5, 1},
    {"SectionAbove300Is300", 0, "5", "999", 5, 300},
    {"ListsAndKeypadAreReadByTheirPage", 0, "00009", "004", 9, 4},
};

class RouteEntry : public RouteControlRig, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(RouteEntry, ChoosesFileAndStartingStop) {
    const EntryCase& c = GetParam();
    writeFares(c.fileRoute, fare_bytes::route(301));
    // The other page holds a route that has no file, so reading the wrong page fails.
    panel_.route[1 - c.page] = "999";
    panel_.section[1 - c.page] = "7";
    panel_.route[c.page] = c.route;
    panel_.section[c.page] = c.section;

    control_.RouteSet(c.page);

    EXPECT_EQ(messageTexts(), QStringList{});
    EXPECT_EQ(fares_.StartSection, c.startSection);
    EXPECT_EQ(fares_.DataPos, c.startSection - 1);
    EXPECT_EQ(board_.chimeis.last(), QStringLiteral("S%1").arg(c.startSection));
}

INSTANTIATE_TEST_SUITE_P(Cases, RouteEntry, ::testing::ValuesIn(kEntryCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct DateCase {
    const char* name;
    Bool16 print, keep, fixed;
    QString routeSetDate;
};

void PrintTo(const DateCase& c, std::ostream* out) { *out << c.name; }

const DateCase kDateCases[] = {
    {"PrintTakesToday", -1, 0, 0, "04-09-2009"},
    {"KeepTakesToday", 0, -1, 0, "04-09-2009"},
    {"FixedTakesTheFixedTextUnchanged", 0, 0, -1, "2009/04/01"},
};

class RouteSetDateRule : public RouteControlRig, public ::testing::WithParamInterface<DateCase> {};

TEST_P(RouteSetDateRule, IsTakenByTheDateMode) {
    const DateCase& c = GetParam();
    SeiriPrevInfo& prev = options_.info.SeiriPrevInfo;
    prev.DateModePrint = c.print;
    prev.DateModeKeep = c.keep;
    prev.DateModeFixed = c.fixed;
    prev.FixedDate = QStringLiteral("2009/04/01");
    writeFares(3, fare_bytes::route(3));
    setRoute("3", "1");
    EXPECT_EQ(control_.RouteSetDate(), c.routeSetDate);
}

INSTANTIATE_TEST_SUITE_P(Cases, RouteSetDateRule, ::testing::ValuesIn(kDateCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
