/*
 * Drives the scrolling state of a name strip by hand, with no timer: start() sets it pausing at
 * the top, endPause() sets it moving, and advance() takes a number of passes, a speed and a frame
 * height and returns how many passes were really used. The top falls from 0 until the strip's
 * height plus the frame's height has gone by, then returns to 0 and pauses again. A requested stop
 * ends in Still.
 */
#include <gtest/gtest.h>

#include "stopname/chimei_scroll.h"

using chimei::ChimeiScroll;

namespace {

constexpr int kSevenCells = 224;
constexpr int kFrame = 196;

ChimeiScroll movingScroll(int stripHeight) {
    ChimeiScroll scroll;
    scroll.start(stripHeight);
    scroll.endPause();
    return scroll;
}

}  // namespace

TEST(ChimeiScroll, StartsPausedAtTopZero) {
    ChimeiScroll scroll;
    EXPECT_EQ(scroll.phase(), ChimeiScroll::Phase::Still);
    scroll.start(kSevenCells);
    EXPECT_EQ(scroll.phase(), ChimeiScroll::Phase::Pausing);
    EXPECT_FALSE(scroll.stopScroll());
    EXPECT_EQ(scroll.advance(10, 200, kFrame), 0);  // no movement during the pause
    EXPECT_EQ(scroll.top(), 0.0F);
}

TEST(ChimeiScroll, SevenCellsRestartAtMinus420) {
    ChimeiScroll scroll = movingScroll(kSevenCells);
    // Speed 200 moves one pixel a pass and the strip restarts at -(224 + 196) = -420, so 419
    // passes leave it one pixel short and still moving.
    EXPECT_EQ(scroll.advance(419, 200, kFrame), 419);
    EXPECT_EQ(scroll.top(), -419.0F);
    EXPECT_EQ(scroll.shownTop(), -419);
    EXPECT_EQ(scroll.phase(), ChimeiScroll::Phase::Moving);

    EXPECT_EQ(scroll.advance(100, 200, kFrame), 1);  // the 420th pass reaches -420
    EXPECT_EQ(scroll.phase(), ChimeiScroll::Phase::Pausing);
    EXPECT_EQ(scroll.top(), 0.0F);

    scroll.endPause();  // the next pass over the name starts from 0 again
    EXPECT_EQ(scroll.advance(1000, 200, kFrame), 420);
}

TEST(ChimeiScroll, RestartTestIsInSinglePrecision) {
    // 0.025 pixels per pass does not add up to exactly 420 in double precision; the
    // position kept in single precision does reach it at pass 16800.
    ChimeiScroll scroll = movingScroll(kSevenCells);
    EXPECT_EQ(scroll.advance(16799, 5, kFrame), 16799);
    EXPECT_EQ(scroll.phase(), ChimeiScroll::Phase::Moving);
    EXPECT_EQ(scroll.advance(1, 5, kFrame), 1);
    EXPECT_EQ(scroll.phase(), ChimeiScroll::Phase::Pausing);
}

TEST(ChimeiScroll, FrameHeightAndSpeedAreReadEveryPass) {
    ChimeiScroll flat = movingScroll(kSevenCells);
    // The turning point follows the frame height passed in: 224 + 185 = 409.
    EXPECT_EQ(flat.advance(1000, 200, 185), 409);  // a flat frame after Appearance 0

    ChimeiScroll scroll = movingScroll(kSevenCells);
    scroll.advance(10, 200, kFrame);
    scroll.advance(10, 400, kFrame);
    // Ten passes of 1 pixel and ten of 2 make 30, so a new speed leaves the distance already
    // covered alone.
    EXPECT_EQ(scroll.top(), -30.0F);
    scroll.advance(1, 1, kFrame);
    EXPECT_FLOAT_EQ(scroll.top(), -30.005F);
    EXPECT_EQ(scroll.shownTop(), -30);
}

TEST(ChimeiScroll, StopScrollIsFoundAtTheNextPass) {
    ChimeiScroll scroll = movingScroll(kSevenCells);
    scroll.advance(100, 200, kFrame);
    scroll.requestStop();
    EXPECT_TRUE(scroll.stopScroll());
    // The pass that finds the request counts as used, hence 1 of 50; once Still, the later call
    // uses none.
    EXPECT_EQ(scroll.advance(50, 200, kFrame), 1);
    EXPECT_EQ(scroll.phase(), ChimeiScroll::Phase::Still);
    EXPECT_EQ(scroll.top(), 0.0F);
    EXPECT_EQ(scroll.advance(50, 200, kFrame), 0);
}

TEST(ChimeiScroll, StopScrollSetDuringThePauseEndsItWhenThePauseEnds) {
    ChimeiScroll scroll;
    scroll.start(kSevenCells);
    scroll.requestStop();
    scroll.endPause();
    EXPECT_EQ(scroll.phase(), ChimeiScroll::Phase::Still);
}

TEST(ChimeiScroll, ANewNameStartsOverFromTheStart) {
    ChimeiScroll scroll = movingScroll(kSevenCells);
    scroll.advance(300, 200, kFrame);
    scroll.requestStop();
    scroll.start(32 * 10);  // the newer, longer name wins
    EXPECT_FALSE(scroll.stopScroll());
    EXPECT_EQ(scroll.phase(), ChimeiScroll::Phase::Pausing);
    EXPECT_EQ(scroll.top(), 0.0F);
    scroll.endPause();
    // 320 + 196 = 516, so the new strip height has replaced the old one.
    EXPECT_EQ(scroll.advance(1000, 200, kFrame), 516);
}
