#pragma once

#include <cstdint>

#include <QColor>

// Colours travel as 0x00BBGGRR values, the form the settings file keeps them in.
inline QColor colorFromBgr(uint32_t bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
