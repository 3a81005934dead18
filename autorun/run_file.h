#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "control/operator_actions.h"

// Run files (*.hakobe-run): what an operator would do, one action a line, with waits between.
// The words are those of docs/run-files.md. Reading one changes nothing: a file with a bad line
// is refused whole, so that nothing of it runs.

// The longest a run may wait in all.
inline constexpr int64_t kRunWaitLimitMs = 24LL * 60 * 60 * 1000;
// A tour's wait at each stop when its line names none.
inline constexpr int64_t kTourDefaultDwellMs = 6000;

struct RunStep {
    enum class Kind {
        Action,      // action (not SetRoute or Scroll)
        Route,       // route, section
        Scroll,      // speed, wait
        Wait,        // ms
        WaitSound,   // until every channel is silent and the speech has ended
        WaitScroll,  // until the stop name has made one full pass
        Tour,        // route, section, ms (the dwell at each stop)
    };
    Kind kind = Kind::Action;
    int line = 0;  // 1-based
    OperatorAction action = OperatorAction::StepForward;
    QString route;
    QString section;
    int speed = 0;
    int wait = 0;
    int64_t ms = 0;
};

struct RunFileError {
    int line = 0;  // 0: the file as a whole
    QString reason;
    // "3 行目: …"
    QString text() const;
};

struct RunPlan {
    std::vector<RunStep> steps;
    // The plain waits of the plan; a tour's dwells count once its route is known.
    int64_t waitMs() const;
};

struct RunFileResult {
    std::optional<RunPlan> plan;
    std::optional<RunFileError> error;
};

// The text of a run file: a plan, or the first bad line and why.
RunFileResult parseRunText(const QString& text);
// Reads the file (UTF-8) and parses it.
RunFileResult readRunFile(const QString& path);
// "2.5s", "500ms" in milliseconds; none for anything else.
std::optional<int64_t> parseRunDuration(const QString& text);
