#pragma once

#include "control/control_ports.h"

// The real waits of the user-interface thread.
class QtUiPump final : public UiPump {
  public:
    void letEventsRun() override;
    void block(int ms) override;
};
