/*
 * Checks that operator commands become presses on panel controls, and that a refused command
 * presses nothing. One RecordingPanelControls fills both constructor arguments of OperatorActions,
 * so a test sets the panel's state, issues the command, and then reads the strings gathered in
 * calls, such as "press Backlight 2". The table tests build a new panel for each row, so no press
 * or switched state leaks into the next one. The last test covers the lookup from typed words to
 * action entries.
 */
#include "control/operator_actions.h"

#include <gtest/gtest.h>

#include "tests/support/recording_panel_controls.h"

namespace {

using A = OperatorAction;
using C = OperatorControl;

// The list is compared whole, so an extra press fails a row just as a missing one does.
struct PerformCase {
    A action;
    QStringList calls;
};

TEST(OperatorActions, EachActionPressesItsControl) {
    const PerformCase cases[] = {
        {A::StepForward, {"press StepForward 0"}},   {A::StepBack, {"press StepBack 0"}},
        {A::AnnounceNext, {"press TapeNext 0"}},     {A::AnnounceBack, {"press TapeBack 0"}},
        {A::AnnounceStop, {"press TapeStop 0"}},     {A::BacklightOff, {"press Backlight 0"}},
        {A::BacklightOn1, {"press Backlight 1"}},    {A::BacklightOn2, {"press Backlight 2"}},
        {A::LateNightOn, {"press LateNight 0"}},     {A::LateNightOff, {}},  // already off
        {A::DisplayClear, {"press DisplayClear 0"}}, {A::OpenOptions, {"press Options 0"}},
    };
    for (const PerformCase& c : cases) {
        RecordingPanelControls panel;
        OperatorActions actions(panel, panel);
        const ActionResult result = actions.perform(c.action);
        // An action with nothing left to do still counts as done: LateNightOff on a new panel
        // succeeds with an empty list.
        EXPECT_TRUE(result.done()) << static_cast<int>(c.action);
        EXPECT_EQ(panel.calls, c.calls) << static_cast<int>(c.action);
    }
}

TEST(OperatorActions, LateNightSwitchesOnlyWhenNotThereAlready) {
    RecordingPanelControls panel;
    OperatorActions actions(panel, panel);
    actions.perform(A::LateNightOn);
    actions.perform(A::LateNightOn);
    actions.perform(A::LateNightOff);
    // Three commands give two presses of the same control with the same index. The first turns
    // night on, the second finds it on and leaves it, the third presses again to turn it off. A
    // press without looking at the state first would undo the setting.
    EXPECT_EQ(panel.calls, QStringList({"press LateNight 0", "press LateNight 0"}));
    EXPECT_FALSE(panel.night);
}

struct RefusalCase {
    A action;
    bool routeSet;
    bool waiting;
    ActionRefusal refusal;
    const char* name;
};

TEST(OperatorActions, RefusesWhereTheButtonWouldDoNothing) {
    // The action's own control is disabled in every row, so the table also fixes which reason
    // wins. A missing route or a running wait is reported ahead of the disabled control, while
    // BacklightOn1 without a route still gives ControlDisabled because it needs none.
    const RefusalCase cases[] = {
        {A::StepForward, true, false, ActionRefusal::ControlDisabled, "ControlDisabled"},
        {A::StepForward, false, false, ActionRefusal::NoRoute, "NoRoute"},
        {A::AnnounceNext, false, false, ActionRefusal::NoRoute, "NoRoute"},
        {A::BacklightOn1, false, false, ActionRefusal::ControlDisabled, "ControlDisabled"},
        {A::LateNightOn, true, false, ActionRefusal::ControlDisabled, "ControlDisabled"},
        {A::StepBack, true, true, ActionRefusal::WaitInProgress, "WaitInProgress"},
    };
    for (const RefusalCase& c : cases) {
        RecordingPanelControls panel;
        // The control is looked up from the action, so a row can't disable the wrong one.
        panel.disabled = {static_cast<int>(operatorActionEntry(c.action).control.control)};
        panel.routeSet = c.routeSet;
        panel.waiting = c.waiting;
        OperatorActions actions(panel, panel);
        const ActionResult result = actions.perform(c.action);
        // Stops here if the action went through, since the checks below only make sense for a
        // refusal.
        ASSERT_FALSE(result.done()) << c.name;
        EXPECT_EQ(result.refusal, c.refusal) << c.name;
        EXPECT_EQ(result.errorName(), QString::fromLatin1(c.name));
        EXPECT_FALSE(result.message().isEmpty());
        EXPECT_TRUE(panel.calls.isEmpty()) << panel.calls.join(u',').toStdString();
    }
}

TEST(OperatorActions, RouteIsTypedOnTheKeypadThenReset) {
    RecordingPanelControls panel;
    // Starting on page 0 is what brings the "press InputPage 1" at the head of the list.
    panel.page = 0;
    OperatorActions actions(panel, panel);
    ASSERT_TRUE(actions.setRoute("123", "2").done());
    // Key 10 comes before the route's digits and key 11 before the section's, and each digit
    // presses the key of its own number. Reset comes last, after both numbers are in.
    EXPECT_EQ(panel.calls,
              QStringList({"press InputPage 1", "press KeypadKey 10", "press KeypadKey 1",
                           "press KeypadKey 2", "press KeypadKey 3", "press KeypadKey 11",
                           "press KeypadKey 2", "press Reset 0"}));
}

TEST(OperatorActions, RouteRefusedTypesNothing) {
    struct Case {
        QString route, section;
        std::set<int> disabled;
        ActionRefusal refusal;
    };
    // Reset is pressed last in the sequence, yet disabling it must stop the first key too. All the
    // controls are therefore checked before typing starts, and no half-typed route is left behind.
    const Case cases[] = {
        {"12a", "2", {}, ActionRefusal::OutOfRange},
        {"123456", "2", {}, ActionRefusal::OutOfRange},
        {"123", "", {}, ActionRefusal::OutOfRange},
        {"123", "1234", {}, ActionRefusal::OutOfRange},
        {"123", "2", {static_cast<int>(C::Reset)}, ActionRefusal::ControlDisabled},
        {"123", "2", {static_cast<int>(C::KeypadKey)}, ActionRefusal::ControlDisabled},
    };
    for (const Case& c : cases) {
        RecordingPanelControls panel;
        panel.disabled = c.disabled;
        OperatorActions actions(panel, panel);
        const ActionResult result = actions.setRoute(c.route, c.section);
        EXPECT_EQ(result.refusal, c.refusal) << c.route.toStdString();
        EXPECT_TRUE(panel.calls.isEmpty()) << c.route.toStdString();
    }
}

TEST(OperatorActions, ScrollMovesBothBarsWithinTheirRanges) {
    RecordingPanelControls panel;
    OperatorActions actions(panel, panel);
    EXPECT_TRUE(actions.scroll(kScrollSpeedMax, kScrollWaitMin).done());
    EXPECT_EQ(actions.scroll(0, 100).refusal, ActionRefusal::OutOfRange);
    EXPECT_EQ(actions.scroll(5, kScrollWaitMax + 1).refusal, ActionRefusal::OutOfRange);
    // Only the accepted call shows, with its limits included in the range. The third call has a
    // valid speed, but its bad wait must keep the speed bar still as well.
    EXPECT_EQ(panel.calls, QStringList({"press ScrollSpeed 2000", "press ScrollWait 0"}));
}

TEST(OperatorActions, WordsFindTheirEntries) {
    EXPECT_EQ(findOperatorAction("announce", "next")->action, A::AnnounceNext);
    EXPECT_EQ(findOperatorAction("night", "off")->action, A::LateNightOff);
    EXPECT_EQ(findOperatorAction("step")->action, A::StepForward);
    // A word that needs a second one finds nothing alone, and neither does a word given one too
    // many.
    EXPECT_EQ(findOperatorAction("announce"), nullptr);
    EXPECT_EQ(findOperatorAction("step", "2"), nullptr);
    for (const OperatorActionEntry& entry : operatorActionList()) {
        // Compares addresses, not contents: an action listed twice would fail here, because the
        // lookup can return only one of the two entries.
        EXPECT_EQ(&operatorActionEntry(entry.action), &entry);
    }
}

}  // namespace
