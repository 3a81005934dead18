#pragma once

#include <array>

// Where things stand on the fare board, in pixels (the board is laid out in twips, 15 to a
// pixel at 96 dots per inch).
struct PixelRect {
    int x;
    int y;
    int width;
    int height;
};

namespace board_layout {

constexpr int kTwipsPerPixel = 15;
constexpr int kFareCells = 40;

// Pixels for a position in twips, to the nearest pixel.
int pixels(int twips);

constexpr int kBoardWidth = 631;
constexpr int kBoardHeight = 284;
// Corner ellipse of the board's rounded shape.
constexpr int kCornerEllipse = 12;

// Fare cell n and its ticket-number label, n = 1 to 40.
PixelRect fareCell(int n);
PixelRect seiriLabel(int n);

// The hidden cell 0 and label 0, the clock cells and the stop-name strip.
PixelRect hiddenCell();
PixelRect hiddenLabel();
PixelRect clockCell(int index);
PixelRect chimeiStrip();

}  // namespace board_layout
