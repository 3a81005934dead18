#pragma once

#include <QString>

#include "sound/tape_file.h"

// Where the announcement file of a fare data file is. The simulator reads the two from two
// folders of the options; routes are kept, as the samples are, either side by side or in a
// fare folder with a `tape` (or `Tape`) folder next to it.
namespace route_files {

// The route number a fare data file stands for: its name without ".hy3".
QString routeOf(const QString& farePath);

// The folders to look in, in order: the fare data file's own, then `tape` and `Tape` beside
// that folder. Each ends in a separator, as the announcement reader takes folders.
QStringList tapeFolders(const QString& farePath);

// Reads the announcement file of the route into state from the first folder that has one,
// its name matched as the simulator matches it ("123tp.csv", "123Tp.csv", …). `found` is
// false when no folder has one; the result then holds the reader's "file not found".
struct TapeLookup {
    bool found = false;
    TapeReadResult read;
};
TapeLookup readRouteTape(const QString& farePath, TapeState& state);

// Where a route that has no announcement file yet gets one: in the first of the `tape`
// folders that exists, else beside the fare data file; under the spelling of a file already
// there that the simulator would read for the route.
QString newTapePath(const QString& farePath);

}  // namespace route_files
