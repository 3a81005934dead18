#pragma once

#include <cmath>
#include <cstdint>

// Sizes of the control panel. The stored and designed sizes are in twips; the window works in
// logical pixels, 15 twips each, so that a scaled desktop keeps the same layout.
namespace panel_geometry {

constexpr int kTwipsPerPixel = 15;

// Rounded to the nearest pixel.
inline int twipsToPixels(int32_t twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}
constexpr int32_t pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

constexpr int kDesignWidth = 5295 / kTwipsPerPixel;         // 353
constexpr int kPreviewOpenWidth = 9000 / kTwipsPerPixel;    // 600
constexpr int kPreviewClosedWidth = 5385 / kTwipsPerPixel;  // 359
constexpr int kHeight = 2595 / kTwipsPerPixel;              // 173
// Under the controls of that height, the status line: its box and the margin under it, as
// wide as the margin above the controls. The window is as high as both.
constexpr int kStatusLineBox = 16;
constexpr int kStatusLineHeight = kStatusLineBox + 4;
constexpr int kWindowHeight = kHeight + kStatusLineHeight;  // 193

}  // namespace panel_geometry
