#pragma once

#include <cstdint>

// The arithmetic of a long name moving up through the frame, pass by pass, apart from any
// clock: the control decides how many passes are due and when a pause ends.
namespace chimei {

class ChimeiScroll {
  public:
    enum class Phase {
        Still,    // no scroll, or StopScroll was found set
        Pausing,  // at the start position, waiting before a pass over the name
        Moving,
    };

    // Passes per second of wall time; with a step of Speed / 200 pixels per pass the strip
    // moves 10 x Speed pixels per second.
    static constexpr int kPassesPerSecond = 2000;

    Phase phase() const { return phase_; }
    bool stopScroll() const { return stopScroll_; }
    // The strip's top as the surface keeps it (single precision) and as it is shown.
    float top() const { return top_; }
    int shownTop() const;
    // Passes over the whole name completed since the control was made: the strip has reached
    // the restart point that many times.
    int64_t namePasses() const { return namePasses_; }

    // A name of `stripHeight` pixels starts scrolling: StopScroll is cleared and the strip
    // waits at top 0.
    void start(int32_t stripHeight);

    // Sets StopScroll. The scroll finds it at its next pass or when its pause ends, and then
    // stops with the strip at top 0.
    void requestStop() { stopScroll_ = true; }

    // The pause is over: the offset starts again from 0, unless StopScroll ends the scroll.
    void endPause();

    // Runs up to `passes` passes, each checking StopScroll and moving the strip by
    // speed / 200 pixels. Stops early when the strip has passed the restart point (the strip
    // goes back to top 0 and the scroll pauses) or StopScroll is set. Returns the passes run.
    int advance(int passes, int16_t speed, int32_t frameHeight);

  private:
    void stop();

    Phase phase_ = Phase::Still;
    bool stopScroll_ = true;
    double offset_ = 0.0;
    float top_ = 0.0F;
    int32_t stripHeight_ = 0;
    int64_t namePasses_ = 0;
};

}  // namespace chimei
