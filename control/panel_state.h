#pragma once

#include <cstdint>

// The control panel's stored state, field for field as the settings file keeps it.
// Positions are in twips (15 per logical pixel).
struct PanelState {
    int16_t InputFrame = 0;     // the input page last sent to the back by a double-click
    int32_t ScrollSpeed = 1;    // HScroll1(0)
    int32_t ScrollWait = 0;     // HScroll1(1)
    int16_t LateNightFare = 0;  // Check2
    int16_t SeiriPrevOpen = 0;  // Check4
    int32_t CtlLeft = 0;
    int32_t CtlTop = 0;
};
