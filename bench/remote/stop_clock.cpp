/*
 * Ignores the signal's row and name; waiting code watches only the count.
 */
#include "bench/remote/stop_clock.h"

void StopClock::stopShown(int, const QString&) { ++count; }
