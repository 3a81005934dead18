/*
 * Turns the board's twip tables into pixel rectangles. Cells are numbered row by row, eight to a
 * row, and each edge and size is rounded on its own.
 */
#include "board/board_layout.h"

#include <cmath>

namespace board_layout {

namespace {

constexpr std::array<int, 8> kColumnLeft = {1965, 2871, 3777, 4683, 5589, 6495, 7401, 8310};
constexpr std::array<int, 5> kRowTop = {690, 1395, 2100, 2790, 3495};
constexpr std::array<int, 5> kLabelRowTop = {435, 1110, 1830, 2520, 3225};
// Labels stand a little to the right of their cells' left edges.
constexpr int kLabelIndent = 37;

PixelRect fromTwips(int left, int top, int width, int height) {
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

}  // namespace

int pixels(int twips) { return static_cast<int>(std::lround(twips / double(kTwipsPerPixel))); }

// Cell 10 is row 1, column 1: twips 2871, 1395 become pixels 191, 93, sized 57 × 29. An n outside
// 1 to 40 would index past the tables.
PixelRect fareCell(int n) {
    const int row = (n - 1) / 8;
    const int column = (n - 1) % 8;
    return fromTwips(kColumnLeft[column], kRowTop[row], 855, 435);
}

PixelRect seiriLabel(int n) {
    const int row = (n - 1) / 8;
    const int column = (n - 1) % 8;
    return fromTwips(kColumnLeft[column] + kLabelIndent, kLabelRowTop[row], 780, 240);
}

PixelRect hiddenCell() { return fromTwips(2100, 30, 4 * 195, 300); }

PixelRect hiddenLabel() { return fromTwips(1185, 45, 780, 240); }

// The hours start at pixel 363 and the minutes at 390, each 26 wide, one pixel apart.
PixelRect clockCell(int index) { return fromTwips(index == 0 ? 5445 : 5850, 30, 390, 300); }

PixelRect chimeiStrip() { return fromTwips(480, 645, 555, 2940); }

}  // namespace board_layout
