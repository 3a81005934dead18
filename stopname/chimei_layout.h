#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QStringView>

// Where the cells of a stop name go on the dot strip. A name is cut every two bytes of its
// Shift-JIS form; each cut is one cell, drawn top to bottom.
namespace chimei {

constexpr int32_t kCellX = 2;        // strip column of every cell's first dot
constexpr int32_t kCellHeight = 32;  // 16 dots at a pitch of 2
constexpr int32_t kWindowCells = 6;  // cells the frame shows at once
constexpr int32_t kWindowHeight = kCellHeight * kWindowCells;
constexpr int32_t kStripWidth = 37;
constexpr int32_t kScrollingCells = kWindowCells + 1;  // from this many cells on, names scroll

struct CellPlacement {
    int32_t first;  // top of the first cell
    int32_t pitch;  // distance between the tops of consecutive cells
};

// First top and pitch for a name of `cells` cells; `mode` 2 draws two-cell names closer.
CellPlacement cellPlacement(int32_t cells, int16_t mode);

struct ChimeiPiece {
    // The whole characters of the piece's two bytes. A byte that belongs to a double-byte
    // character split by the cut is left out, so a broken half is never drawn.
    QByteArray bytes;
    int32_t y;
};

struct ChimeiLayout {
    int32_t byteCount = 0;  // Shift-JIS bytes of the name (as LenB_ASCII counts them)
    int32_t cells = 0;      // byteCount div 2
    int32_t stripHeight = kWindowHeight;
    std::vector<ChimeiPiece> pieces;  // one per byte, as the cutting loop runs; most trailing
                                      // ones start past the end and are empty
};

ChimeiLayout layoutChimei(QStringView text, int16_t mode);

}  // namespace chimei
