#pragma once

#include <cstdint>

#include <QColor>
#include <QRgb>

// Colours travel as 0x00BBGGRR values, the form the settings file keeps them in; a value with
// the top bit set names a system colour, taken from the desktop's palette.
QRgb rgbFromColorValue(uint32_t value);

inline QColor colorFromColorValue(uint32_t value) { return QColor(rgbFromColorValue(value)); }

// The 0x00BBGGRR value of a colour; the alpha channel has no place in it and is dropped.
uint32_t colorValueFromRgb(QRgb rgb);
