#pragma once

#include <cstdint>

// The two drawing settings a cell fixes once, when it is made, from the operating-system
// version: extra pixels after every character and whether the digits are bold.
struct DegitDrawSettings {
    int32_t characterSpacing = 0;
    bool bold = true;
};

// The Windows 95 family (platform 1) and major version 4 draw regular digits one pixel apart;
// every later system draws them bold and close.
DegitDrawSettings degitDrawSettingsFor(int platformId, int majorVersion);

// This platform answers as a later NT system would.
DegitDrawSettings degitDrawSettingsForThisPlatform();
