#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QString>

#include "board/degit_value.h"
#include "control/fare_records.h"

class OptionSource;

// What the simulator's stop display sends to the board for one stop of a route: the value of
// each fare cell and the stop name, as route setting from `startSection` and stepping to the
// stop leave them. The simulator's own DispData makes it, so that the editor's board view and
// `hakobe-tool render` show the same.
struct BoardStop {
    // cells[i] is fare cell i + 1. Cells below the start section keep route setting's 0.
    std::array<DegitValue, 40> cells;
    // Empty when the display stopped before the name (see error).
    QString chimei;
    // The run-time error's description when late-night doubling leaves 16 bits: the cells
    // before the failing one have their new values, as on the board.
    std::optional<QString> error;
};

struct BoardStopRequest {
    int row = 0;  // the stop, counted from 0
    bool lateNight = false;
    int16_t startSection = 1;
    QString routeText;  // for an information digit showing the route number
};

// The information digits and the date come from `options` as the simulator reads them; the
// ticket preview is never drawn, since the board shows none of it.
BoardStop boardStop(const std::vector<FareRecord>& records, const BoardStopRequest& request,
                    const OptionSource& options);
