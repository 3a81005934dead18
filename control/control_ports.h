#pragma once

#include <cstdint>

#include <QImage>
#include <QString>

#include "board/degit_value.h"

// The outside world of route and stop control: what route setting, the stop display, stepping
// and display clear ask of the board, the panel and the event loop, and what the panel window
// asks of the rest of the system. The running program implements them in app/; the tests hand
// in recording fakes from tests/support/.

// What route setting, the stop display, stepping and display clear ask of the fare board.
class BoardPort {
  public:
    virtual ~BoardPort() = default;
    // Fare cell 1 to 40.
    virtual void setFareValue(int cell, const DegitValue& value) = 0;
    virtual void resetFare(int cell, bool lit) = 0;
    virtual void setChimei(const QString& text) = 0;
    // The name shown drawn again with the colours and font now set, where it stands: a
    // scrolling name goes on from there.
    virtual void redrawChimei() = 0;
    // The clock stops and both clock cells go blank.
    virtual void stopClock() = 0;
    // The clock runs again, when its cells are shown at all.
    virtual void resumeClock() = 0;
};

// What they ask of the control panel.
class PanelPort {
  public:
    virtual ~PanelPort() = default;
    // Route and section as entered on page 0 (lists) or 1 (keypad).
    virtual QString routeInput(int page) const = 0;
    virtual QString sectionInput(int page) const = 0;
    // Puts a route and section on page 0 or 1 as if entered there; the empty text leaves its
    // display blank.
    virtual void showRouteInput(int page, const QString& route, const QString& section) = 0;
    // The late-night switch 深夜料金.
    virtual bool lateNight() const = 0;
    // データ戻し, データ送り and 表示消去, after a successful route setting.
    virtual void enableStepping() = 0;
    // Display clear locks route input, stepping, the announcements and the scroll frame.
    virtual void lockInput() = 0;
    virtual void unlockInput(bool tapeGroupEnabled) = 0;
    // The numbered-ticket preview becomes white.
    virtual void clearPreview() = 0;
    // The ticket drawn into the preview, from its top-left corner.
    virtual void showPreview(const QImage& ticket) = 0;
    // The company chosen in the list beside the preview, -1 for none.
    virtual int16_t companyIndex() const = 0;
};

// The panel's controls an operator presses, by keys, the mouse or the operator's actions.
enum class OperatorControl {
    KeypadKey,     // CommandButton1(index): 0 to 9, 10 系統, 11 区間
    Reset,         // the リセット of the input page in front
    StepForward,   // データ送り
    StepBack,      // データ戻し
    DisplayClear,  // 表示消去
    TapeNext,      // the announcements' 送り
    TapeBack,      // the announcements' 戻し
    TapeStop,      // ■
    Backlight,     // Option4(index): OFF, ON1, ON2
    LateNight,     // 深夜料金
    ScrollSpeed,   // the scroll speed bar, moved to index
    ScrollWait,    // the scroll wait bar, moved to index
    Options,       // 設定
    InputPage,     // brings page index (0 lists, 1 keypad) to the front, as a double-click does
};

struct PanelPress {
    OperatorControl control;
    int index = 0;
    bool operator==(const PanelPress&) const = default;
};

// The panel's controls as something other than a mouse presses them. A press runs the handler
// a click runs, and only where a click would: a disabled control (or one in a disabled group,
// or a keypad key behind the digit lists) is not pressed.
class PanelControls {
  public:
    virtual ~PanelControls() = default;
    // Whether a press would run the control's handler now.
    virtual bool controlEnabled(PanelPress press) const = 0;
    // Presses it as a click does; nothing where controlEnabled is false.
    virtual void pressControl(PanelPress press) = 0;
    // Whether a two-state control is on: the backlight button of index selected, 深夜料金
    // ticked, 表示消去 held down.
    virtual bool controlOn(PanelPress press) const = 0;
    // The input page in front: 1 the keypad, 0 the digit lists.
    virtual int frontInputPage() const = 0;
};

// The user-interface thread's waits.
class UiPump {
  public:
    virtual ~UiPump() = default;
    // Lets the pending window events run once.
    virtual void letEventsRun() = 0;
    // Holds up the caller for ms milliseconds; the windows keep painting, user input waits.
    virtual void block(int ms) = 0;
};

// The sound options the panel itself plays; their files live in the options.
enum class SoundOption {
    RouteSet,  // played by the section-digit lists
    Reset,     // played by every keypad key and the route-digit lists
};

// What the control panel asks of the rest of the system. The panel holds its controls and
// their own small rules; everything that reaches the board, the sound player, the fare data or
// the options goes through here, so that the window can be built and tested on its own.
class PanelHost {
  public:
    virtual ~PanelHost() = default;

    // Loading the panel: the board's caption names the executable; the announcement start
    // runs last.
    virtual void setBoardCaption(const QString& caption) = 0;
    virtual void startAnnouncements() = 0;

    // The file an option names (may be empty: nothing plays then).
    virtual QString soundPath(SoundOption option) const = 0;
    virtual void playSound(const QString& path, const QString& channel, bool synchronous,
                           int32_t waitMs) = 0;

    // The stop-name display's scroll speed and pause before each pass.
    virtual void setScroll(int16_t speed, int32_t wait) = 0;

    // Handlers that belong to route setting, stepping, display clear, the announcements and
    // the backlight: the panel calls them with the index of the pressed control.
    virtual void setRouteFromPage(int page) = 0;
    virtual void stepStops(int direction) = 0;
    virtual void displayClear(bool pressed) = 0;
    // 深夜料金 was switched on or off.
    virtual void lateNightSwitched() = 0;
    // The operator picked a company in the list beside the preview.
    virtual void companyChosen() = 0;
    virtual void tapeBack() = 0;
    virtual void tapeNext() = 0;
    virtual void tapeStop() = 0;
    virtual void tapeAdjust() = 0;
    virtual void backlight(int16_t index) = 0;
    virtual void openOptions() = 0;

    // The board is disabled while the version box is open.
    virtual void setBoardEnabled(bool enabled) = 0;

    // The operator is pressing a control of the panel, by the mouse or a key, before the
    // control sees it: an automatic run gives way to the operator.
    virtual void operatorPressing() = 0;

    // A request to close the panel: true when the program is to end (the host asks the
    // operator and runs the exit), false to keep the panel open.
    virtual bool requestExit() = 0;
};
