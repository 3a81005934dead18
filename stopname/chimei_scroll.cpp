/*
 * Tracks a long name's position as plain numbers: start parks the strip at the top, endPause sets
 * it moving, and advance steps it up until it has passed the restart point and must pause again. A
 * stop request waits until endPause or advance finds it.
 */
#include "stopname/chimei_scroll.h"

#include <cmath>

namespace chimei {

int ChimeiScroll::shownTop() const { return static_cast<int>(std::lround(top_)); }

void ChimeiScroll::start(int32_t stripHeight) {
    stripHeight_ = stripHeight;
    stopScroll_ = false;
    offset_ = 0.0;
    top_ = 0.0F;
    phase_ = Phase::Pausing;
}

void ChimeiScroll::stop() {
    offset_ = 0.0;
    top_ = 0.0F;
    phase_ = Phase::Still;
}

void ChimeiScroll::endPause() {
    if (phase_ != Phase::Pausing) {
        return;
    }
    if (stopScroll_) {
        stop();
        return;
    }
    offset_ = 0.0;
    phase_ = Phase::Moving;
}

int ChimeiScroll::advance(int passes, int16_t speed, int32_t frameHeight) {
    int run = 0;
    while (run < passes && phase_ == Phase::Moving) {
        ++run;
        if (stopScroll_) {
            stop();
            break;
        }
        // At Speed 5 a pass moves 0.025 pixel, so a 224-pixel strip in a 196-pixel frame restarts
        // at top -420, after about 16800 passes.
        offset_ -= speed / 200.0;
        top_ = static_cast<float>(offset_);
        // The surface keeps its position in single precision, and the restart test reads it
        // back from there.
        if (top_ + static_cast<float>(stripHeight_) <= -static_cast<float>(frameHeight)) {
            offset_ = 0.0;
            top_ = 0.0F;
            phase_ = Phase::Pausing;
            ++namePasses_;
        }
    }
    return run;
}

}  // namespace chimei
