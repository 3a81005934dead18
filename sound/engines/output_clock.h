#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

// Keeps a device that takes sound faster than it would be heard to the steady clock. SDL's
// dummy device, the one of a machine with nobody listening (tests, the offscreen recorder),
// waits a whole number of milliseconds after each buffer: 11 ms for a buffer of 11.6 ms, so
// its sounds would end about 5 % early and a recording's sound would run ahead of its
// pictures. After each buffer is mixed, the audio thread waits here until the clock has
// caught up with the sound mixed so far, less the device's own wait that follows; a late
// buffer is made up for over the next ones, so the sound never drifts from the clock.
//
//     OutputClock clock(44100, 5);        // the device waits 5 ms after each buffer
//     clock.keepPace(256);                // on the audio thread, after each buffer
class OutputClock {
  public:
    OutputClock(int sampleRate, int deviceWaitMs);

    // Audio thread: frames more have been mixed.
    void keepPace(size_t frames);

  private:
    // How far the sound mixed so far is ahead of the clock (negative when behind).
    std::chrono::nanoseconds lead() const;

    const int sampleRate_;
    const std::chrono::milliseconds deviceWait_;
    bool started_ = false;
    std::chrono::steady_clock::time_point start_;
    uint64_t frames_ = 0;
};
