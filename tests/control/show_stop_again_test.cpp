// The stop on the board shown again, as the late-night switch and the options' OK ask for it,
// against recording fakes: the fares and information digits as they are now, no step sound,
// and the same name drawn again in place rather than sent anew.

#include <gtest/gtest.h>

#include "tests/board/qstring_printer.h"
#include "tests/control/route_control_rig.h"

namespace {

constexpr int Cells = 40;

class ShowStopAgain : public RouteControlRig {
  protected:
    // Route 8 of four generated stops, set from section 1 and stepped to its second stop.
    void setRouteAndStep() {
        writeFares(8, fare_bytes::route(4));
        setRoute("8", "1");
        control_.StepData(1);
        forget();
    }
};

TEST_F(ShowStopAgain, ShowsTheStopAsTheSwitchAndTheOptionsAreNow) {
    setRouteAndStep();
    panel_.lateNightOn = true;
    options_.info.DegitOptInfo.InfoOrderUse = 1;
    options_.info.DegitOptInfo.InfoOrderCell = 0;  // cell 1

    control_.ShowStopAgain();

    QStringList expected;
    for (int i = 1; i <= Cells; ++i) {
        expected
            << QStringLiteral("setFareValue %1 %2").arg(i).arg(2 * fare_bytes::generatedCol(2, i));
    }
    expected << "setFareValue 1 2"
             << "clearPreview"
             << "events"
             << "redrawChimei";
    EXPECT_EQ(journal_, expected);
    EXPECT_EQ(fares_.DataPos, 1);
    EXPECT_TRUE(messages_.shown.isEmpty());
}

// The lamp test's name is still up when route setting stopped at an overflow: the stop's own
// name replaces it.
TEST_F(ShowStopAgain, SendsANameTheBoardDoesNotShow) {
    writeFares(
        4, fare_bytes::fareFile({fare_bytes::stop("A", 1, {10, 16384}), fare_bytes::stop("B")}));
    panel_.lateNightOn = true;
    setRoute("4", "1");
    ASSERT_EQ(board_.chimeis, QStringList{"系統設定"});
    panel_.lateNightOn = false;
    forget();

    control_.ShowStopAgain();

    EXPECT_EQ(board_.chimeis, QStringList{"A"});
    EXPECT_EQ(board_.cells[2], "16384");
}

TEST_F(ShowStopAgain, ReportsAnOverflowAsAStepDoes) {
    writeFares(
        4, fare_bytes::fareFile({fare_bytes::stop("A", 1, {10, 16384}), fare_bytes::stop("B")}));
    setRoute("4", "1");
    forget();
    panel_.lateNightOn = true;

    control_.ShowStopAgain();

    EXPECT_EQ(messageTexts(), QStringList{"オーバーフローしました。"});
    EXPECT_EQ(board_.cells[1], "20");
    EXPECT_TRUE(board_.chimeis.isEmpty());
}

TEST_F(ShowStopAgain, DoesNothingBeforeARouteWhileClearedOrDuringTheLampTest) {
    control_.ShowStopAgain();
    setRoute("6", "1");  // no file: still no route
    forget();
    control_.ShowStopAgain();
    EXPECT_TRUE(journal_.isEmpty());

    setRouteAndStep();
    control_.Check1_Click(true);
    forget();
    control_.ShowStopAgain();
    EXPECT_TRUE(journal_.isEmpty());
    control_.Check1_Click(false);
    forget();
    control_.ShowStopAgain();
    EXPECT_EQ(journal_.last(), "redrawChimei");

    // A switch handled in the lamp test's pass of the events leaves the lamps lit.
    pump_.post([this] { control_.ShowStopAgain(); });
    forget();
    setRoute("8", "2");
    const qsizetype pass = journal_.indexOf("events");
    ASSERT_GE(pass, 0);
    EXPECT_EQ(journal_[pass + 1], "block 3000");
}

// A step waiting in the queue runs in the pass and shows its own stop, name included.
TEST_F(ShowStopAgain, AStepMadeDuringThePassKeepsItsOwnName) {
    setRouteAndStep();
    pump_.post([this] { control_.StepData(1); });

    control_.ShowStopAgain();

    EXPECT_EQ(fares_.DataPos, 2);
    EXPECT_EQ(board_.chimeis, QStringList{"S3"});
    EXPECT_FALSE(board_.log.contains("redrawChimei"));
}

}  // namespace
