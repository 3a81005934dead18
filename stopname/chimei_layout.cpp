#include "stopname/chimei_layout.h"

#include <algorithm>

#include "platform/cp932.h"

namespace chimei {

CellPlacement cellPlacement(int32_t cells, int16_t mode) {
    switch (cells) {
        case 0:
            return {0, 0};
        case 1:
            return {80, 0};
        case 2:
            return mode == 2 ? CellPlacement{48, 64} : CellPlacement{32, 96};
        case 3:
            return {16, 64};
        case 4:
            return {8, 48};
        case 5:
            return {4, 38};
        default:
            return {0, kCellHeight};
    }
}

namespace {

// For each byte, the length of the character that starts there, or 0 for a trail byte. The
// bytes come from our own encoder, so a lead byte always has its trail after it.
std::vector<int> characterStarts(const QByteArray& bytes) {
    std::vector<int> starts(bytes.size(), 0);
    for (qsizetype i = 0; i < bytes.size();) {
        const bool pair =
            cp932::isLeadByte(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size();
        starts[i] = pair ? 2 : 1;
        i += starts[i];
    }
    return starts;
}

QByteArray wholeCharacters(const QByteArray& bytes, const std::vector<int>& starts, qsizetype from,
                           qsizetype to) {
    QByteArray kept;
    for (qsizetype i = from; i < to; ++i) {
        if (starts[i] == 1 || (starts[i] == 2 && i + 1 < to)) {
            kept.append(bytes.mid(i, starts[i]));
            i += starts[i] - 1;
        }
    }
    return kept;
}

}  // namespace

ChimeiLayout layoutChimei(QStringView text, int16_t mode) {
    // The same lossy form LenB_ASCII counts, cut here directly so that the pieces can keep
    // whole characters only.
    const QByteArray bytes = cp932::encodeLossy(text);
    const std::vector<int> starts = characterStarts(bytes);

    ChimeiLayout layout;
    layout.byteCount = static_cast<int32_t>(bytes.size());
    layout.cells = layout.byteCount / 2;
    if (layout.cells >= kScrollingCells) {
        layout.stripHeight = kCellHeight * layout.cells;
    }
    const CellPlacement place = cellPlacement(layout.cells, mode);
    layout.pieces.reserve(bytes.size());
    for (int32_t k = 1; k <= layout.byteCount; ++k) {
        const qsizetype from = std::min<qsizetype>(2 * k - 2, bytes.size());
        const qsizetype to = std::min<qsizetype>(2 * k, bytes.size());
        layout.pieces.push_back(
            {wholeCharacters(bytes, starts, from, to), place.first + place.pitch * (k - 1)});
    }
    return layout;
}

}  // namespace chimei
