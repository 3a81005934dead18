/*
 * Compares a picture with the last one kept, row pair by row pair, and joins neighbouring pairs
 * that differ into bands for the caller to convert.
 */
#include "recording/picture_changes.h"

#include <algorithm>
#include <cstring>

#include "recording/rgb_to_yuv420.h"

std::vector<PictureChanges::Band> PictureChanges::changedBands(const QImage& picture) {
    const int pairs = rowPairsOf(picture.height());
    std::vector<Band> bands;
    if (previous_.size() != picture.size() || previous_.format() != picture.format()) {
        bands.push_back({0, pairs});
    } else if (previous_.cacheKey() != picture.cacheKey()) {
        for (int pair = 0; pair < pairs; ++pair) {
            if (!pairDiffers(picture, pair)) continue;
            // Differing pairs 3, 4 and 7 give [3, 5) and [7, 8).
            if (!bands.empty() && bands.back().endPair == pair) {
                bands.back().endPair = pair + 1;
            } else {
                bands.push_back({pair, pair + 1});
            }
        }
    }
    previous_ = picture;
    return bands;
}

bool PictureChanges::pairDiffers(const QImage& picture, int pair) const {
    // Only pixel bytes are compared; the padding after a row may hold anything.
    const size_t rowBytes = size_t(picture.width()) * size_t(picture.depth() / 8);
    // With 5 rows, pair 2 holds row 4 alone.
    const int end = std::min(2 * pair + 2, picture.height());
    for (int y = 2 * pair; y < end; ++y) {
        if (std::memcmp(picture.constScanLine(y), previous_.constScanLine(y), rowBytes) != 0) {
            return true;
        }
    }
    return false;
}
