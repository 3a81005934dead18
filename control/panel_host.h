#pragma once

#include <cstdint>

#include <QString>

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
    virtual void tapeInit() = 0;

    // The file an option names (may be empty: nothing plays then).
    virtual QString soundPath(SoundOption option) const = 0;
    virtual void playSound(const QString& path, const QString& channel, bool synchronous,
                           int32_t waitMs) = 0;

    // The stop-name display's scroll speed and pause before each pass.
    virtual void setScroll(int16_t speed, int32_t wait) = 0;

    // Handlers that belong to route setting, stepping, display clear, the announcements and
    // the backlight: the panel calls them with the index of the pressed control.
    virtual void routeSet(int page) = 0;
    virtual void stepData(int direction) = 0;
    virtual void displayClear(bool pressed) = 0;
    virtual void tapeBack() = 0;
    virtual void tapeNext() = 0;
    virtual void tapeStop() = 0;
    virtual void tapeAdjust() = 0;
    virtual void backlight(int16_t index) = 0;
    virtual void openOptions() = 0;

    // The board is disabled while the version box is open.
    virtual void setBoardEnabled(bool enabled) = 0;

    // A request to close the panel: true when the program is to end (the host asks the
    // operator and runs the exit), false to keep the panel open.
    virtual bool requestExit() = 0;
};
