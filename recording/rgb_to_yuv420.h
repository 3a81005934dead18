#pragma once

#include <cstdint>

#include <QImage>
#include <QSize>

// The three planes of a 4:2:0 picture as an encoder's frame holds them. Their size is the
// encoded one, which may be a column and a row larger than the picture put into them.
struct Yuv420Planes {
    uint8_t* luma = nullptr;
    int lumaStride = 0;
    uint8_t* blueDifference = nullptr;
    int blueStride = 0;
    uint8_t* redDifference = nullptr;
    int redStride = 0;
    QSize size;
};

// How many two-row bands a picture of this height has: the colour planes' height.
inline int rowPairsOf(int height) { return (height + 1) / 2; }

// Puts the row pairs [firstPair, endPair) of a Format_RGB32 picture (pair p holds rows 2p and
// 2p + 1) into the planes, leaving the other rows as they are: BT.601 in the video range, as
// a stream marked SMPTE 170M with MPEG range is read, and each 2 x 2 block's colour the
// average of its four pixels. Where the planes are wider or taller than the picture, its last
// column and row are repeated.
void convertRowPairs(const QImage& picture, int firstPair, int endPair, const Yuv420Planes& planes);
