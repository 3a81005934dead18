#pragma once

#include <functional>

#include <QStringList>

#include "control/control_ports.h"

// Lets events run as the real pump does but only writes the blocks down, so that the lamp
// test's three seconds pass at once. onBlock sees the board as it is during the wait.
class RecordingUiPump final : public UiPump {
  public:
    void letEventsRun() override;
    void block(int ms) override;

    // "events" and "block <ms>", in order.
    QStringList log;
    std::function<void(int ms)> onBlock;
};
