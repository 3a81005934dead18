#include "recording/rgb_to_yuv420.h"

#include <algorithm>

namespace {

// BT.601's weights in 16-bit fixed point, scaled to the video range's 219 steps of luma and
// 224 of colour difference. Each colour row's weights add up to nothing, so that every grey
// has no colour at all.
constexpr int kShift = 16;
constexpr int32_t kLumaRed = 16829;
constexpr int32_t kLumaGreen = 33039;
constexpr int32_t kLumaBlue = 6416;
constexpr int32_t kBlueRed = -9714;
constexpr int32_t kBlueGreen = -19070;
constexpr int32_t kBlueBlue = 28784;
constexpr int32_t kRedRed = 28784;
constexpr int32_t kRedGreen = -24103;
constexpr int32_t kRedBlue = -4681;
// Black's luma and the colourless middle, with half a step for rounding. The colour
// differences are taken from sums of four pixels, two bits more.
constexpr int32_t kLumaOffset = (16 << kShift) + (1 << (kShift - 1));
constexpr int32_t kColourOffset = (128 << (kShift + 2)) + (1 << (kShift + 1));

inline uint8_t lumaOf(QRgb pixel) {
    return uint8_t((kLumaRed * int32_t(qRed(pixel)) + kLumaGreen * int32_t(qGreen(pixel)) +
                    kLumaBlue * int32_t(qBlue(pixel)) + kLumaOffset) >>
                   kShift);
}

void convertLumaRow(const QRgb* from, int pictureWidth, uint8_t* to, int planeWidth) {
    for (int x = 0; x < pictureWidth; ++x) to[x] = lumaOf(from[x]);
    std::fill(to + pictureWidth, to + planeWidth, to[pictureWidth - 1]);
}

struct ColourSums {
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;
};

inline ColourSums sumOf(QRgb a, QRgb b, QRgb c, QRgb d) {
    return {int32_t(qRed(a)) + qRed(b) + qRed(c) + qRed(d),
            int32_t(qGreen(a)) + qGreen(b) + qGreen(c) + qGreen(d),
            int32_t(qBlue(a)) + qBlue(b) + qBlue(c) + qBlue(d)};
}

inline void putColour(const ColourSums& sums, uint8_t* blue, uint8_t* red) {
    *blue = uint8_t(
        (kBlueRed * sums.red + kBlueGreen * sums.green + kBlueBlue * sums.blue + kColourOffset) >>
        (kShift + 2));
    *red = uint8_t(
        (kRedRed * sums.red + kRedGreen * sums.green + kRedBlue * sums.blue + kColourOffset) >>
        (kShift + 2));
}

void convertColourRow(const QRgb* top, const QRgb* bottom, int pictureWidth, uint8_t* blue,
                      uint8_t* red, int colourWidth) {
    const int wholeBlocks = pictureWidth / 2;
    for (int c = 0; c < wholeBlocks; ++c) {
        putColour(sumOf(top[2 * c], top[2 * c + 1], bottom[2 * c], bottom[2 * c + 1]), blue + c,
                  red + c);
    }
    // Past an odd width the block holds the last column twice.
    for (int c = wholeBlocks; c < colourWidth; ++c) {
        const int left = std::min(2 * c, pictureWidth - 1);
        const int right = std::min(2 * c + 1, pictureWidth - 1);
        putColour(sumOf(top[left], top[right], bottom[left], bottom[right]), blue + c, red + c);
    }
}

}  // namespace

void convertRowPairs(const QImage& picture, int firstPair, int endPair,
                     const Yuv420Planes& planes) {
    const int width = picture.width();
    const int lastRow = picture.height() - 1;
    const int colourWidth = (planes.size.width() + 1) / 2;
    const auto rowOf = [&](int y) {
        return reinterpret_cast<const QRgb*>(picture.constScanLine(std::min(y, lastRow)));
    };
    for (int pair = firstPair; pair < endPair; ++pair) {
        const int top = 2 * pair;
        const int bottom = top + 1;
        convertLumaRow(rowOf(top), width, planes.luma + ptrdiff_t(top) * planes.lumaStride,
                       planes.size.width());
        if (bottom < planes.size.height()) {
            convertLumaRow(rowOf(bottom), width,
                           planes.luma + ptrdiff_t(bottom) * planes.lumaStride,
                           planes.size.width());
        }
        convertColourRow(rowOf(top), rowOf(bottom), width,
                         planes.blueDifference + ptrdiff_t(pair) * planes.blueStride,
                         planes.redDifference + ptrdiff_t(pair) * planes.redStride, colourWidth);
    }
}
