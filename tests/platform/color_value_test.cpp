#include <gtest/gtest.h>

#include "platform/color_value.h"

// The stored form keeps red in the low byte, the reverse of QRgb's order.
TEST(ColorValue, ConvertsBothWaysWithRedInTheLowByte) {
    struct Case {
        uint32_t value;
        QRgb rgb;
    } cases[] = {
        {0x0000FF, qRgb(0xFF, 0x00, 0x00)}, {0x00FF00, qRgb(0x00, 0xFF, 0x00)},
        {0xFF0000, qRgb(0x00, 0x00, 0xFF)}, {0x123456, qRgb(0x56, 0x34, 0x12)},
        {0x000000, qRgb(0x00, 0x00, 0x00)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rgbFromColorValue(c.value), c.rgb) << std::hex << c.value;
        EXPECT_EQ(colorValueFromRgb(c.rgb), c.value) << std::hex << c.value;
    }
}

TEST(ColorValue, DropsTheAlphaChannel) {
    EXPECT_EQ(colorValueFromRgb(qRgba(0x56, 0x34, 0x12, 0x80)), 0x123456U);
}
