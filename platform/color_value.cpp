#include "platform/color_value.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

constexpr uint32_t kSystemColorFlag = 0x80000000U;

// The system colours the display can meet, taken from the desktop's palette.
QPalette::ColorRole systemColorRole(uint32_t index) {
    switch (index) {
        case 5:  // window
            return QPalette::Base;
        case 8:  // window text
            return QPalette::Text;
        case 13:  // highlight
            return QPalette::Highlight;
        case 14:  // highlighted text
            return QPalette::HighlightedText;
        case 15:  // button face
            return QPalette::Button;
        case 18:  // button text
            return QPalette::ButtonText;
        default:
            return QPalette::Window;
    }
}

}  // namespace

QRgb rgbFromColorValue(uint32_t value) {
    if (value & kSystemColorFlag) {
        return QGuiApplication::palette().color(systemColorRole(value & 0xFF)).rgb();
    }
    return qRgb(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

uint32_t colorValueFromRgb(QRgb rgb) {
    return static_cast<uint32_t>(qRed(rgb)) | static_cast<uint32_t>(qGreen(rgb)) << 8 |
           static_cast<uint32_t>(qBlue(rgb)) << 16;
}
