#pragma once

#include <cstdint>

#include <QRgb>

namespace chimei {

// A stored colour value (0x00BBGGRR, or a system colour when the top bit is set) as the
// colour to paint with.
QRgb rgbFromColorValue(uint32_t value);

}  // namespace chimei
