#pragma once

#include <optional>
#include <span>

#include <QString>

#include "control/control_ports.h"

// The operator's actions, one list for every way in: run files, and whatever else drives the
// simulator from outside. Each action presses the panel's own controls through PanelControls,
// so that it runs the handler the button (and its key) runs, and is refused where the button
// would do nothing.

// Ranges of the stop-name scroll bars, as the panel builds them.
inline constexpr int kScrollSpeedMin = 1;
inline constexpr int kScrollSpeedMax = 2000;
inline constexpr int kScrollWaitMin = 0;
inline constexpr int kScrollWaitMax = 3000;

// The longest route and section the keypad takes.
inline constexpr int kRouteDigitsMax = 5;
inline constexpr int kSectionDigitsMax = 3;

enum class OperatorAction {
    SetRoute,  // arguments: route, section
    StepForward,
    StepBack,
    AnnounceNext,
    AnnounceBack,
    AnnounceStop,
    BacklightOff,
    BacklightOn1,
    BacklightOn2,
    LateNightOn,
    LateNightOff,
    DisplayClear,  // 表示消去 pressed once: held down, or let up when it was held
    Scroll,        // arguments: speed, wait
    OpenOptions,
};

// One entry of the list: the action, its words (a run file's line and the remote call use
// them: "announce" "next"; argument is empty for a word of its own), and the control it
// presses. SetRoute presses several (the keypad, then リセット) and Scroll two bars.
struct OperatorActionEntry {
    OperatorAction action;
    const char* word;
    const char* argument;
    PanelPress control;
};

// The whole list, in the order the docs name them.
std::span<const OperatorActionEntry> operatorActionList();
// The entry of words "step", "announce next"…; null for words that are not an action.
const OperatorActionEntry* findOperatorAction(const QString& word, const QString& argument = {});
const OperatorActionEntry& operatorActionEntry(OperatorAction action);

// Why an action was not carried out.
enum class ActionRefusal {
    ControlDisabled,  // the button is disabled now (display clear, the dialog open…)
    WaitInProgress,   // a synchronous sound or the lamp test holds the panel
    NoRoute,          // stepping, announcements and clear need a route set first
    OutOfRange,       // an argument the control cannot take
};

struct ActionResult {
    std::optional<ActionRefusal> refusal;  // none: carried out

    bool done() const { return !refusal; }
    // A stable name for the refusal ("ControlDisabled"…), empty when carried out.
    QString errorName() const;
    // The refusal as the panel would tell it, in Japanese; empty when carried out.
    QString message() const;
};

// What the actions ask of the running system apart from the panel.
class OperatorContext {
  public:
    virtual ~OperatorContext() = default;
    // A synchronous sound or the lamp test is holding the panel: clicks wait until it ends.
    virtual bool waitInProgress() const = 0;
    // A route has been set successfully since the start.
    virtual bool routeShown() const = 0;
};

class OperatorActions {
  public:
    OperatorActions(PanelControls& panel, const OperatorContext& context)
        : panel_(panel), context_(context) {}

    // Carries out an action without arguments (all but SetRoute and Scroll).
    ActionResult perform(OperatorAction action);
    // 系統, the route's digits, 区間, the section's digits on the keypad, then its リセット, as
    // the operator types them; the keypad comes to the front first when the digit lists are.
    // Digits only, 1 to kRouteDigitsMax and 1 to kSectionDigitsMax of them.
    ActionResult setRoute(const QString& route, const QString& section);
    // Moves the two scroll bars as dragging them does.
    ActionResult scroll(int speed, int wait);
    // Presses one control, as the keys do; refused as perform() refuses.
    ActionResult press(PanelPress control);
    // Whether perform() would carry out an action without arguments now, pressing nothing: for
    // a caller that must answer before a press that holds the thread (the options dialog).
    ActionResult check(OperatorAction action) const;

  private:
    std::optional<ActionRefusal> refusalFor(PanelPress control) const;

    PanelControls& panel_;
    const OperatorContext& context_;
};
