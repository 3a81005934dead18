/*
 * Turns operator actions, named by word and argument or by enum value, into presses of the panel's
 * controls, and answers with success or a reason for refusal. A constant table ties an action to
 * its words and its control, and the lookups search it from the top. Requests ask refusalFor,
 * which weighs the wait state, the control and the route shown, before pressing. Setting a route
 * and scrolling need values, so they have their own methods, which check the values first, while
 * check and perform refuse them.
 */
#include "control/operator_actions.h"

#include <array>

namespace {

using A = OperatorAction;
using C = OperatorControl;

// Word and argument together identify an entry, so several entries can share a word. Both
// late-night entries name the same control, and perform tells them apart by the action.
constexpr std::array kActions = {
    OperatorActionEntry{A::SetRoute, "route", "", {C::Reset}},
    OperatorActionEntry{A::StepForward, "step", "", {C::StepForward}},
    OperatorActionEntry{A::StepBack, "back", "", {C::StepBack}},
    OperatorActionEntry{A::AnnounceNext, "announce", "next", {C::TapeNext}},
    OperatorActionEntry{A::AnnounceBack, "announce", "back", {C::TapeBack}},
    OperatorActionEntry{A::AnnounceStop, "announce", "stop", {C::TapeStop}},
    OperatorActionEntry{A::BacklightOff, "backlight", "off", {C::Backlight, 0}},
    OperatorActionEntry{A::BacklightOn1, "backlight", "on1", {C::Backlight, 1}},
    OperatorActionEntry{A::BacklightOn2, "backlight", "on2", {C::Backlight, 2}},
    OperatorActionEntry{A::LateNightOn, "night", "on", {C::LateNight}},
    OperatorActionEntry{A::LateNightOff, "night", "off", {C::LateNight}},
    OperatorActionEntry{A::DisplayClear, "clear", "", {C::DisplayClear}},
    OperatorActionEntry{A::Scroll, "scroll", "", {C::ScrollSpeed}},
    OperatorActionEntry{A::OpenOptions, "options", "", {C::Options}},
};

// Controls that route setting enables: before the first route they are disabled for want of
// one, which the operator is told rather than only that the button is off.
bool needsRoute(OperatorControl control) {
    switch (control) {
        case C::StepForward:
        case C::StepBack:
        case C::DisplayClear:
        case C::TapeNext:
        case C::TapeBack:
        case C::TapeStop:
            return true;
        default:
            return false;
    }
}

// Limits the length and accepts only ASCII 0 to 9, so a full-width digit is refused and digitValue
// later yields a keypad index from 0 to 9.
bool allDigits(const QString& text, int maxDigits) {
    if (text.isEmpty() || text.size() > maxDigits) return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

ActionResult refused(ActionRefusal why) { return ActionResult{why}; }

constexpr int kKeypadRouteKey = 10;
constexpr int kKeypadSectionKey = 11;
constexpr int kKeypadPage = 1;

}  // namespace

std::span<const OperatorActionEntry> operatorActionList() { return kActions; }

// The match is exact, case included. The pointer refers to the constant table, so it stays valid
// for the whole run; null means there is no such pair.
const OperatorActionEntry* findOperatorAction(const QString& word, const QString& argument) {
    for (const OperatorActionEntry& entry : kActions) {
        if (word == QLatin1String(entry.word) && argument == QLatin1String(entry.argument)) {
            return &entry;
        }
    }
    return nullptr;
}

const OperatorActionEntry& operatorActionEntry(OperatorAction action) {
    for (const OperatorActionEntry& entry : kActions) {
        if (entry.action == action) return entry;
    }
    return kActions.front();  // every action has its entry
}

QString ActionResult::errorName() const {
    // No refusal means success, which has an empty name.
    if (!refusal) return {};
    switch (*refusal) {
        case ActionRefusal::ControlDisabled:
            return QStringLiteral("ControlDisabled");
        case ActionRefusal::WaitInProgress:
            return QStringLiteral("WaitInProgress");
        case ActionRefusal::NoRoute:
            return QStringLiteral("NoRoute");
        case ActionRefusal::OutOfRange:
            return QStringLiteral("OutOfRange");
    }
    return {};
}

QString ActionResult::message() const {
    if (!refusal) return {};
    switch (*refusal) {
        case ActionRefusal::ControlDisabled:
            return QStringLiteral("そのボタンはいま押せません。");
        case ActionRefusal::WaitInProgress:
            return QStringLiteral("サウンドの再生かランプテストが終わるまで操作できません。");
        case ActionRefusal::NoRoute:
            return QStringLiteral("系統が設定されていません。");
        case ActionRefusal::OutOfRange:
            return QStringLiteral("値が範囲外です。");
    }
    return {};
}

std::optional<ActionRefusal> OperatorActions::refusalFor(PanelPress control) const {
    // A running wait outranks everything, even an enabled control. NoRoute is given only for a
    // disabled control that needs a route while none is shown; with a route shown, the same
    // control yields ControlDisabled.
    if (context_.waitInProgress()) return ActionRefusal::WaitInProgress;
    if (panel_.controlEnabled(control)) return std::nullopt;
    if (needsRoute(control.control) && !context_.routeShown()) return ActionRefusal::NoRoute;
    return ActionRefusal::ControlDisabled;
}

ActionResult OperatorActions::press(PanelPress control) {
    // pressControl does nothing on a disabled control, so asking first is what gives the caller a
    // reason.
    if (const auto why = refusalFor(control)) return refused(*why);
    panel_.pressControl(control);
    return {};
}

ActionResult OperatorActions::check(OperatorAction action) const {
    // Without their values these two cannot be judged, so they are refused just as perform refuses
    // them.
    if (action == A::SetRoute || action == A::Scroll) return refused(ActionRefusal::OutOfRange);
    if (const auto why = refusalFor(operatorActionEntry(action).control)) return refused(*why);
    return {};
}

ActionResult OperatorActions::perform(OperatorAction action) {
    const PanelPress control = operatorActionEntry(action).control;
    switch (action) {
        case A::SetRoute:
        case A::Scroll:
            return refused(ActionRefusal::OutOfRange);  // they take arguments
        case A::LateNightOn:
        case A::LateNightOff: {
            // A switch, not a button: saying where it is to be leaves one already there alone.
            if (const auto why = refusalFor(control)) return refused(*why);
            // LateNightOff with the switch on compares true with false and presses; with it
            // already off, the two are equal and the call succeeds without a press.
            if (panel_.controlOn(control) != (action == A::LateNightOn)) {
                panel_.pressControl(control);
            }
            return {};
        }
        default:
            return press(control);
    }
}

ActionResult OperatorActions::setRoute(const QString& route, const QString& section) {
    if (!allDigits(route, kRouteDigitsMax) || !allDigits(section, kSectionDigitsMax)) {
        return refused(ActionRefusal::OutOfRange);
    }
    if (context_.waitInProgress()) return refused(ActionRefusal::WaitInProgress);
    // Keypad keys cannot be pressed while the digit lists are in front, so the page is switched
    // before the keys are asked about.
    if (panel_.frontInputPage() != kKeypadPage) {
        if (const auto why = refusalFor({C::InputPage, kKeypadPage})) return refused(*why);
        panel_.pressControl({C::InputPage, kKeypadPage});
    }
    // Checked before the first key, so that a refused setting types nothing.
    for (const PanelPress key : {PanelPress{C::KeypadKey, kKeypadRouteKey}, PanelPress{C::Reset}}) {
        if (const auto why = refusalFor(key)) return refused(*why);
    }
    const auto type = [this](int targetKey, const QString& digits) {
        panel_.pressControl({C::KeypadKey, targetKey});
        for (QChar digit : digits) {
            panel_.pressControl({C::KeypadKey, digit.digitValue()});
        }
    };
    // Route 12 and section 3 become keys 10, 1, 2, 11, 3 and then Reset, which comes last, once
    // both numbers are in.
    type(kKeypadRouteKey, route);
    type(kKeypadSectionKey, section);
    panel_.pressControl({C::Reset});
    return {};
}

ActionResult OperatorActions::scroll(int speed, int wait) {
    if (speed < kScrollSpeedMin || speed > kScrollSpeedMax || wait < kScrollWaitMin ||
        wait > kScrollWaitMax) {
        return refused(ActionRefusal::OutOfRange);
    }
    // Both bars are asked before either moves, so a refusal here never leaves a new speed with the
    // old wait.
    for (const OperatorControl bar : {C::ScrollSpeed, C::ScrollWait}) {
        if (const auto why = refusalFor({bar})) return refused(*why);
    }
    panel_.pressControl({C::ScrollSpeed, speed});
    panel_.pressControl({C::ScrollWait, wait});
    return {};
}
