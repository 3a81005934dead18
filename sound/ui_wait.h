#pragma once

#include <functional>

// Waits that hold up the caller as a blocking call would, while the windows keep painting
// and timers keep running. User input arriving meanwhile is queued and handled afterwards.

// Returns when done() gives true, checked every pollMs; done() is checked first.
void waitUntil(const std::function<bool()>& done, int pollMs);

// Returns after ms milliseconds; at once for 0 or less.
void waitFor(int ms);

// Whether one of these waits, or a UiWaitScope, is holding up the thread now: what timers run
// meanwhile runs inside it. Counted per copy of this code: the audio module has its own, so
// its player's waits are counted by the program around the call (UiWaitScope).
bool uiWaitRunning();

// Counts as a wait for as long as it lives.
class UiWaitScope {
  public:
    UiWaitScope();
    ~UiWaitScope();
    UiWaitScope(const UiWaitScope&) = delete;
    UiWaitScope& operator=(const UiWaitScope&) = delete;
};
