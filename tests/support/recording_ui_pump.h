#pragma once

#include <functional>

#include <QList>
#include <QStringList>

#include "control/control_ports.h"

// Lets events run as the real pump does but only writes the blocks down, so that the lamp
// test's three seconds pass at once. onBlock sees the board as it is during the wait.
class RecordingUiPump final : public UiPump {
  public:
    void letEventsRun() override;
    void block(int ms) override;

    // An event that is waiting to be handled: it runs at the next pass, once, as a click that
    // the operator made meanwhile would.
    void post(std::function<void()> event) { posted_.append(std::move(event)); }

    // "events" and "block <ms>", in order.
    QStringList log;
    std::function<void(int ms)> onBlock;
    // When set, every call is written here too, to see its order among other fakes' calls.
    QStringList* journal = nullptr;

  private:
    QList<std::function<void()>> posted_;
};
