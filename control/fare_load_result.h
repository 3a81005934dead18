#pragma once

#include <QString>

#include "platform/runtime_error.h"

// What loading a fare data file came to. Route setting turns each status into its message;
// Failed carries the run-time error to show. NotFareData is a file whose first record cannot
// be read (a picture or a text saved under the route's name), told apart from real fare data
// with too few stops, which is SectionTooLarge.
struct FareLoadResult {
    enum Status { Loaded, NotFound, NoData, SectionTooLarge, NotFareData, Failed };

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
