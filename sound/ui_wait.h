#pragma once

#include <functional>

// Waits that hold up the caller as a blocking call would, while the windows keep painting
// and timers keep running. User input arriving meanwhile is queued and handled afterwards.

// Returns when done() gives true, checked every pollMs; done() is checked first.
void waitUntil(const std::function<bool()>& done, int pollMs);

// Returns after ms milliseconds; at once for 0 or less.
void waitFor(int ms);
