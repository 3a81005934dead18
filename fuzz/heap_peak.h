#pragma once

#include <optional>

#include <QtGlobal>

// The most heap a stretch of work held at once beyond what was held as it began, seen through
// the address sanitizer's report of every allocation; a build without the sanitizer cannot
// tell. One stretch is measured at a time.
class HeapPeak {
  public:
    HeapPeak();

    // So far, or nothing when the build cannot tell.
    std::optional<qint64> bytes() const;

  private:
    qint64 base_ = 0;
};
