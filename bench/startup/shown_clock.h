#pragma once

#include <chrono>
#include <cstdio>

// Prints the wall clock, in nanoseconds since the epoch, at the moment both windows are shown
// and painted: the script that started the program takes its own clock from it, so that the
// time to the windows is told apart from the time the program takes to end.
inline void printShownClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf(
        "shown %lld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
}
