#pragma once

#include <QString>

#include "platform/runtime_error.h"

// What loading a fare data file came to. Route setting turns each status into its message;
// Failed carries the run-time error to show.
struct FareLoadResult {
    enum Status { Loaded, NotFound, NoData, SectionTooLarge, Failed };

    Status status = Loaded;
    int errorNumber = 0;  // Failed only
    QString description;  // Failed only

    static FareLoadResult of(Status status) { return {status, 0, {}}; }
    static FareLoadResult failed(const RuntimeError& error) {
        return {Failed, error.number(), error.description()};
    }
};

// "Loaded", "NotFound", … as the names are written in the code.
const char* fareLoadStatusName(FareLoadResult::Status status);

// The text route setting shows for a result other than Loaded; empty for Loaded. Anything
// else that refuses a fare data file the simulator would refuse shows the same words.
QString fareLoadMessage(const FareLoadResult& result);
