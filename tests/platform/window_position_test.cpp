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

}  // namespace
