#pragma once

#include <cstdint>

#include <QImage>
#include <QString>

#include "board/degit_value.h"

// What route setting, the stop display, stepping and display clear ask of the fare board.
class BoardPort {
  public:
    virtual ~BoardPort() = default;
    // Fare cell 1 to 40.
    virtual void setFareValue(int cell, const DegitValue& value) = 0;
    virtual void resetFare(int cell, bool lit) = 0;
    virtual void setChimei(const QString& text) = 0;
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

// The user-interface thread's waits.
class UiPump {
  public:
    virtual ~UiPump() = default;
    // Lets the pending window events run once.
    virtual void letEventsRun() = 0;
    // Holds up the caller for ms milliseconds; the windows keep painting, user input waits.
    virtual void block(int ms) = 0;
};
