/*
 * Plays run files through a real RunPlayer on the Qt event loop, against a recording panel and a
 * fake world. Presses go from the player through OperatorActions to the panel, whose onPress hook
 * moves FakeWorld, and the player reads the new state from there. Most tests use Rig::play, which
 * runs a text to its end; those that change the state midway start the player themselves and turn
 * the event loop in between. The presses, skips and finish reasons are compared afterwards.
 */
#include "autorun/run_player.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include "tests/support/recording_panel_controls.h"

namespace {

using C = OperatorControl;

// A route whose rows and announcements move as the fake panel's presses say.
class FakeWorld final : public RunWorld {
  public:
    bool soundSilent() const override { return silent; }
    bool nameScrolling() const override { return scrolling; }
    int64_t namePasses() const override { return passes; }
    int stopRow() const override { return row; }
    int stopCount() const override { return rows; }
    bool announcementsAvailable() const override { return !flags.empty(); }
    int announcementPosition() const override { return position; }
    int announcementCount() const override { return static_cast<int>(flags.size()); }
    // Positions count from 1, and 0 means that nothing has been announced yet. With flags {0, 1,
    // 0}, position 2 gives 1, while positions 0 and 4 give 0.
    int announcementStepFlag(int at) const override {
        return at >= 1 && at <= announcementCount() ? flags[static_cast<size_t>(at - 1)] : 0;
    }

    // As the system moves when the panel's controls are pressed.
    void pressed(PanelPress press) {
        switch (press.control) {
            case C::Reset:
                row = 0;
                position = 0;
                break;
            case C::StepForward:
                // Rows count from 0, so the last one is rows - 1 and a press there changes
                // nothing.
                if (row + 1 < rows) ++row;
                break;
            case C::TapeNext:
                if (position < announcementCount()) ++position;
                // Read after the position has advanced, so the flag belongs to the announcement
                // just reached.
                if (announcementStepFlag(position) == 1 && row + 1 < rows) ++row;
                break;
            // Other presses are recorded by the panel but leave the world as it is, StepBack
            // included.
            default:
                break;
        }
    }

    // Silent from the start, so "wait sound" holds only where a test turns this off.
    bool silent = true;
    bool scrolling = false;
    int64_t passes = 0;
    int row = 0;
    int rows = 1;
    int position = 0;
    // One entry for each announcement; a 1 moves the route to its next row when that announcement
    // is reached. An empty list is a route without announcements.
    std::vector<int> flags;
};

// The order of the members matters: actions is built from panel, and player from actions and
// world, so each must come after what it uses. The constructor's lambdas capture this, so a Rig
// has to stay where it was built.
struct Rig {
    Rig() {
        panel.onPress = [this](PanelPress press) { world.pressed(press); };
        QObject::connect(&player, &RunPlayer::finished,
                         [this](RunPlayer::End end, const QString&) { ends.push_back(end); });
    }
    RunPlan plan(const QString& text) {
        const RunFileResult result = parseRunText(text);
        EXPECT_TRUE(result.plan) << result.error->text().toStdString();
        return *result.plan;
    }
    // Plays to the end, within a bound, as the event loop turns.
    bool play(const QString& text, int boundMs = 5000) {
        // start() returns a value only when it refuses the plan.
        EXPECT_FALSE(player.start(plan(text)).has_value());
        // False means that the bound ran out with the player still at work, which is why the
        // callers assert the result.
        return QTest::qWaitFor([this] { return !player.playing(); }, boundMs);
    }
    QStringList presses() const { return panel.calls; }

    RecordingPanelControls panel;
    FakeWorld world;
    OperatorActions actions{panel, panel};
    RunPlayer player{actions, world};
    // Keeps each finish signal, so a run that reported its end twice would show.
    std::vector<RunPlayer::End> ends;
};

TEST(RunPlayer, PressesTheActionsInOrder) {
    Rig rig;
    rig.world.rows = 5;
    ASSERT_TRUE(
        rig.play("route 12 3\nstep\nwait 20ms\nback\nannounce next\nbacklight on2\n"
                 "night on\nclear\nscroll 40 200"));
    // The wait leaves no press, and scroll becomes two, speed before wait.
    EXPECT_EQ(rig.presses(),
              QStringList({"press KeypadKey 10", "press KeypadKey 1", "press KeypadKey 2",
                           "press KeypadKey 11", "press KeypadKey 3", "press Reset 0",
                           "press StepForward 0", "press StepBack 0", "press TapeNext 0",
                           "press Backlight 2", "press LateNight 0", "press DisplayClear 0",
                           "press ScrollSpeed 40", "press ScrollWait 200"}));
    EXPECT_EQ(rig.ends, std::vector<RunPlayer::End>{RunPlayer::End::Completed});
    EXPECT_TRUE(rig.player.skips().empty());
}

TEST(RunPlayer, ReportsADisabledActionWithItsLineAndGoesOn) {
    Rig rig;
    rig.panel.disabled = {static_cast<int>(C::TapeNext)};
    ASSERT_TRUE(rig.play("step\n# 放送なし\nannounce next\nback"));
    EXPECT_EQ(rig.presses(), QStringList({"press StepForward 0", "press StepBack 0"}));
    ASSERT_EQ(rig.player.skips().size(), 1u);
    const RunSkip& skip = rig.player.skips()[0];
    // The comment line counts, so the number is the one an editor would show for the file.
    EXPECT_EQ(skip.line, 3);
    EXPECT_EQ(skip.what, "announce next");
    EXPECT_EQ(skip.error, "ControlDisabled");
    EXPECT_TRUE(skip.text().startsWith("3 行目の announce next"));
}

TEST(RunPlayer, AnActionHeldByAWaitRunsAfterIt) {
    Rig rig;
    rig.panel.waiting = true;
    ASSERT_FALSE(rig.player.start(rig.plan("step")).has_value());
    // The refusal for a running wait is not a skip: the player keeps the step and tries again. In
    // these 50 ms it must be neither pressed nor dropped.
    QTest::qWait(50);
    EXPECT_TRUE(rig.presses().isEmpty());
    EXPECT_TRUE(rig.player.playing());
    rig.panel.waiting = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.player.playing(); }, 2000));
    EXPECT_EQ(rig.presses(), QStringList({"press StepForward 0"}));
    EXPECT_TRUE(rig.player.skips().empty());
}

TEST(RunPlayer, WaitsTakeTheirTime) {
    Rig rig;
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(rig.play("wait 120ms\nstep\nwait 0.08s"));
    // 120 ms and 0.08 s add up to 200 ms. The upper bound is loose, for slow machines.
    EXPECT_GE(clock.elapsed(), 200);
    EXPECT_LT(clock.elapsed(), 3000);
}

TEST(RunPlayer, WaitSoundHoldsUntilSilence) {
    Rig rig;
    rig.world.silent = false;
    ASSERT_FALSE(rig.player.start(rig.plan("wait sound\nstep")).has_value());
    QTest::qWait(60);
    EXPECT_TRUE(rig.presses().isEmpty());
    rig.world.silent = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.player.playing(); }, 2000));
    EXPECT_EQ(rig.presses(), QStringList({"press StepForward 0"}));
}

TEST(RunPlayer, WaitScrollHoldsForOneFullPass) {
    Rig rig;
    rig.world.scrolling = true;
    // Starts above zero, so the wait has to count from the value at its own start: 4 holds it and
    // 5 lets it go.
    rig.world.passes = 4;
    ASSERT_FALSE(rig.player.start(rig.plan("wait scroll\nstep")).has_value());
    QTest::qWait(60);
    EXPECT_TRUE(rig.presses().isEmpty());
    rig.world.passes = 5;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.player.playing(); }, 2000));
    EXPECT_EQ(rig.presses(), QStringList({"press StepForward 0"}));
    // A name that does not scroll has nothing to wait for.
    rig.world.scrolling = false;
    // If the player waited for a pass here, the count would never change and play() would run into
    // its bound.
    ASSERT_TRUE(rig.play("wait scroll\nback"));
}

TEST(RunPlayer, TourSpeaksEachStopAndStepsToTheLast) {
    Rig rig;
    rig.world.rows = 3;
    // Stop 1: one sentence; the second steps to stop 2 and is followed by one more there;
    // stop 3 is reached by データ送り, having none of its own.
    rig.world.flags = {0, 1, 0};
    // The first TapeNext stays on row 0, the second has flag 1 and moves to row 1, and the third
    // stays there. With position 3 of 3 reached, only StepForward can bring row 2.
    ASSERT_TRUE(rig.play("tour 5 1 --dwell 10ms"));
    EXPECT_EQ(rig.presses(),
              QStringList({"press KeypadKey 10", "press KeypadKey 5", "press KeypadKey 11",
                           "press KeypadKey 1", "press Reset 0", "press TapeNext 0",
                           "press TapeNext 0", "press TapeNext 0", "press StepForward 0"}));
    EXPECT_EQ(rig.world.row, 2);
    EXPECT_TRUE(rig.player.skips().empty());
}

TEST(RunPlayer, TourWithoutAnnouncementsSteps) {
    Rig rig;
    rig.world.rows = 3;
    ASSERT_TRUE(rig.play("tour 5 1 --dwell 1ms"));
    // The first five presses enter the route: keys 10, 5, 11 and 1, then Reset. Three rows then
    // need two steps.
    EXPECT_EQ(rig.presses().mid(5), QStringList({"press StepForward 0", "press StepForward 0"}));
}

TEST(RunPlayer, TourThatCannotMoveEndsWithAReport) {
    Rig rig;
    rig.world.rows = 3;
    rig.panel.disabled = {static_cast<int>(C::StepForward)};
    ASSERT_TRUE(rig.play("step\ntour 5 1 --dwell 1ms\nback"));
    ASSERT_GE(rig.player.skips().size(), 2u);
    EXPECT_EQ(rig.player.skips().back().line, 2);
    EXPECT_EQ(rig.player.skips().back().error, "TourStopped");
    // Only the tour ends; the line after it still runs.
    EXPECT_EQ(rig.presses().back(), "press StepBack 0");
}

TEST(RunPlayer, RefusesMoreThanADayOfWaits) {
    Rig rig;
    RunPlan plan = rig.plan("wait 1s");
    // Set by hand because the parser would refuse such a text; this reaches the player's own
    // check.
    plan.steps[0].ms = kRunWaitLimitMs + 1;
    EXPECT_TRUE(rig.player.start(plan).has_value());
    EXPECT_FALSE(rig.player.playing());
    // A tour's dwells count once its route is known.
    rig.world.rows = 1000;
    // The parser can't know how many stops a route has. Here 1000 rows at 90 s make about 90000 s
    // against a limit of 86400 s, so the run is refused after the route is entered, and neither
    // the tour nor the "step" goes on.
    ASSERT_TRUE(rig.play("tour 5 1 --dwell 90s\nstep"));
    EXPECT_EQ(rig.ends.back(), RunPlayer::End::Refused);
    EXPECT_EQ(rig.presses().back(), "press Reset 0");
}

TEST(RunPlayer, StopEndsTheRunAtOnce) {
    Rig rig;
    ASSERT_FALSE(rig.player.start(rig.plan("wait 10s\nstep")).has_value());
    QTest::qWait(20);
    rig.player.stop();
    // Already false when stop() returns, before the event loop turns again.
    EXPECT_FALSE(rig.player.playing());
    // Gives a timer left over from the wait a chance to fire; it must not press anything.
    QTest::qWait(30);
    EXPECT_TRUE(rig.presses().isEmpty());
    EXPECT_EQ(rig.ends, std::vector<RunPlayer::End>{RunPlayer::End::Stopped});
}

}  // namespace

int main(int argc, char** argv) {
    // Has to exist before the tests run, since the player's timing and qWait need an application's
    // event loop.
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
