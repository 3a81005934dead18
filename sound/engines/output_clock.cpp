/*
 * Paces the calling thread by sleeping off whatever lead the total of mixed frames has over the
 * steady clock.
 */
#include "sound/engines/output_clock.h"

#include <thread>

OutputClock::OutputClock(int sampleRate, int deviceWaitMs)
    : sampleRate_(sampleRate), deviceWait_(deviceWaitMs) {}

void OutputClock::keepPace(size_t frames) {
    if (!started_) {
        started_ = true;
        start_ = std::chrono::steady_clock::now();
    }
    frames_ += frames;
    const std::chrono::nanoseconds ahead = lead() - deviceWait_;
    if (ahead.count() > 0) std::this_thread::sleep_for(ahead);
}

std::chrono::nanoseconds OutputClock::lead() const {
    if (!started_ || sampleRate_ <= 0) return {};
    // Worked out from the running total, so rounding does not add up: 256 frames at 44100 Hz give
    // 5804988 ns.
    const std::chrono::nanoseconds mixed(int64_t(frames_ * 1'000'000'000 / uint64_t(sampleRate_)));
    return start_ + mixed - std::chrono::steady_clock::now();
}
