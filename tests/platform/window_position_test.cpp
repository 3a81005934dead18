#include <gtest/gtest.h>

#include <string>

#include "platform/window_position.h"

namespace {

// A framed panel: 353 × 173 inside a 1-pixel border and a 20-pixel title bar.
constexpr QSize kPanel(355, 194);

const QRect kScreen(0, 0, 1280, 800);
// A second screen to the right, its top 300 pixels lower.
const QRect kRightScreen(1280, 300, 1024, 768);
// The first screen with a 30-pixel desktop bar along its top.
const QRect kBelowTopBar(0, 30, 1280, 770);

struct ReachCase {
    const char* name;
    QRect frame;
    QList<QRect> screens;
    bool reachable;
};

class TitleBarReach : public testing::TestWithParam<ReachCase> {};

TEST_P(TitleBarReach, NeedsAGrabbablePieceOfTheTopStripOnOneScreen) {
    const ReachCase& c = GetParam();
    EXPECT_EQ(window_position::titleBarReachable(c.frame, c.screens), c.reachable);
}

const ReachCase kReachCases[] = {
    {"inside", QRect(QPoint(100, 100), kPanel), {kScreen}, true},
    {"at_the_top_left_corner", QRect(QPoint(0, 0), kPanel), {kScreen}, true},
    {"at_the_bottom_right_corner", QRect(QPoint(925, 606), kPanel), {kScreen}, true},
    // Only the top strip counts: the body may hang off the screen.
    {"body_below_the_bottom", QRect(QPoint(100, 700), kPanel), {kScreen}, true},
    {"ten_rows_left_at_the_bottom", QRect(QPoint(100, 790), kPanel), {kScreen}, true},
    {"nine_rows_left_at_the_bottom", QRect(QPoint(100, 791), kPanel), {kScreen}, false},
    // A client placed at the top edge puts the title bar just above it.
    {"title_bar_above_the_top", QRect(QPoint(-1, -20), kPanel), {kScreen}, false},
    {"ten_rows_below_the_top", QRect(QPoint(100, -10), kPanel), {kScreen}, true},
    {"nine_rows_below_the_top", QRect(QPoint(100, -11), kPanel), {kScreen}, false},
    {"forty_columns_at_the_right", QRect(QPoint(1240, 100), kPanel), {kScreen}, true},
    {"thirty_nine_columns_at_the_right", QRect(QPoint(1241, 100), kPanel), {kScreen}, false},
    {"forty_columns_at_the_left", QRect(QPoint(-315, 100), kPanel), {kScreen}, true},
    {"thirty_nine_columns_at_the_left", QRect(QPoint(-316, 100), kPanel), {kScreen}, false},
    // 200000 and -200000 twips from another desk's monitors.
    {"far_right", QRect(QPoint(13333, 0), kPanel), {kScreen, kRightScreen}, false},
    {"far_left_and_up", QRect(QPoint(-13333, -13333), kPanel), {kScreen, kRightScreen}, false},
    {"on_the_second_screen", QRect(QPoint(1500, 400), kPanel), {kScreen, kRightScreen}, true},
    {"beside_the_second_screen_above_its_top",
     QRect(QPoint(1500, 100), kPanel),
     {kScreen, kRightScreen},
     false},
    // 30 columns on each screen: enough together, but not on any one of them.
    {"split_over_two_screens",
     QRect(1250, 300, 60, 100),
     {kScreen, QRect(1280, 0, 1024, 768)},
     false},
    {"split_with_enough_on_one",
     QRect(1250, 300, 100, 100),
     {kScreen, QRect(1280, 0, 1024, 768)},
     true},
    // The desktop bar is not part of the available area.
    {"under_a_desktop_bar", QRect(QPoint(0, 0), kPanel), {kBelowTopBar}, false},
    {"five_rows_below_a_desktop_bar", QRect(QPoint(0, 15), kPanel), {kBelowTopBar}, false},
    {"fifteen_rows_below_a_desktop_bar", QRect(QPoint(0, 25), kPanel), {kBelowTopBar}, true},
    // A window smaller than the piece asked for must be wholly on the screen.
    {"small_window_inside", QRect(10, 10, 30, 8), {kScreen}, true},
    {"small_window_partly_off", QRect(-1, 10, 30, 8), {kScreen}, false},
    {"no_screen", QRect(QPoint(100, 100), kPanel), {}, false},
    {"empty_frame", QRect(100, 100, 0, 0), {kScreen}, false},
};

INSTANTIATE_TEST_SUITE_P(Table, TitleBarReach, testing::ValuesIn(kReachCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The panel's frame with the preview open: 600 × 173 inside the same border and title bar.
constexpr QSize kOpenPanel(602, 194);

struct KeptCase {
    const char* name;
    QRect frame;
    QRect area;
    QPoint topLeft;
};

class KeptOnArea : public testing::TestWithParam<KeptCase> {};

TEST_P(KeptOnArea, MovesAGrownFrameLeftAndUpJustEnough) {
    const KeptCase& c = GetParam();
    EXPECT_EQ(window_position::keptOnArea(c.frame, c.area), c.topLeft);
}

const KeptCase kKeptCases[] = {
    // Opened at the start place: the closed frame's right edge touched the screen's.
    {"opened_at_the_bottom_right_corner", QRect(QPoint(925, 606), kOpenPanel), kScreen,
     QPoint(678, 606)},
    {"inside_stays", QRect(QPoint(100, 100), kOpenPanel), kScreen, QPoint(100, 100)},
    {"touching_the_right_edge_stays", QRect(QPoint(678, 0), kOpenPanel), kScreen, QPoint(678, 0)},
    {"one_pixel_over_the_right_edge", QRect(QPoint(679, 0), kOpenPanel), kScreen, QPoint(678, 0)},
    {"over_the_bottom_edge", QRect(QPoint(0, 700), kOpenPanel), kScreen, QPoint(0, 606)},
    {"over_both_edges", QRect(QPoint(1000, 700), kOpenPanel), kScreen, QPoint(678, 606)},
    // Never right or down: a frame the operator left hanging over the left or top edge stays.
    {"over_the_left_edge_stays", QRect(QPoint(-50, -5), kOpenPanel), kScreen, QPoint(-50, -5)},
    {"on_a_screen_that_does_not_start_at_0", QRect(QPoint(2000, 900), kOpenPanel), kRightScreen,
     QPoint(1702, 874)},
    {"above_a_desktop_bar_along_the_bottom", QRect(QPoint(0, 700), kOpenPanel),
     QRect(0, 0, 1280, 770), QPoint(0, 576)},
    // Wider or taller than the screen: the title bar's left end stays on it.
    {"wider_than_the_area", QRect(100, 100, 1500, 100), kScreen, QPoint(0, 100)},
    {"wider_than_the_area_and_over_its_left_edge", QRect(-30, 100, 1500, 100), kScreen,
     QPoint(-30, 100)},
    {"taller_than_the_area", QRect(10, 50, 100, 900), kScreen, QPoint(10, 0)},
    {"no_screen", QRect(QPoint(925, 606), kOpenPanel), QRect(), QPoint(925, 606)},
};

INSTANTIATE_TEST_SUITE_P(Table, KeptOnArea, testing::ValuesIn(kKeptCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ScreenOfCase {
    const char* name;
    QRect frame;
    QRect screen;
};

class ScreenAreaOf : public testing::TestWithParam<ScreenOfCase> {};

TEST_P(ScreenAreaOf, IsTheScreenHoldingTheTopLeftCornerElseMostOfTheFrame) {
    const ScreenOfCase& c = GetParam();
    EXPECT_EQ(window_position::screenAreaOf(c.frame, {kScreen, kRightScreen}), c.screen);
}

const ScreenOfCase kScreenOfCases[] = {
    {"on_the_first", QRect(QPoint(100, 100), kPanel), kScreen},
    {"on_the_second", QRect(QPoint(1500, 400), kPanel), kRightScreen},
    // Grown over the edge onto the second screen, it is still on the first.
    {"grown_over_onto_the_second", QRect(QPoint(1100, 400), kOpenPanel), kScreen},
    // Hanging over the first screen's left edge.
    {"corner_off_the_left_edge", QRect(QPoint(-100, 100), kPanel), kScreen},
    // Above the second screen's top, mostly beside it.
    {"corner_above_the_second", QRect(QPoint(1290, 250), kPanel), kRightScreen},
    {"on_none", QRect(QPoint(5000, 5000), kPanel), QRect()},
};

INSTANTIATE_TEST_SUITE_P(Table, ScreenAreaOf, testing::ValuesIn(kScreenOfCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
