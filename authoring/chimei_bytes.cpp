#include "authoring/chimei_bytes.h"

#include <algorithm>
#include <cstdlib>

#include "platform/cp932.h"
#include "stopname/chimei_layout.h"

namespace chimei_bytes {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Code points cp932::decode gives bytes that stand for no character, so that they survive.
bool standsForNothing(char16_t c) {
    return c == kReplacement || c == 0x0080 || (c >= 0xF8F0 && c <= 0xF8F3);
}

// The board shows names in the mode it starts with; only a two-cell name moves in mode 2.
constexpr int16_t kBoardMode = 0;

Character characterAt(QByteArrayView name, qsizetype at) {
    if (at >= name.size()) return {at, {}, {}, false};
    const cp932::Decoded d = cp932::decodeAt(name, at);
    return {at, name.sliced(at, d.size), d.character, !standsForNothing(d.character.unicode())};
}

}  // namespace

Characters::Iterator::Iterator(QByteArrayView name, qsizetype at)
    : name_(name), current_(characterAt(name, at)) {}

Characters::Iterator& Characters::Iterator::operator++() {
    current_ = characterAt(name_, current_.offset + current_.bytes.size());
    return *this;
}

Characters::Iterator Characters::Iterator::operator++(int) {
    Iterator before = *this;
    ++*this;
    return before;
}

std::optional<Character> firstUndecodable(QByteArrayView name) {
    const Characters chars(name);
    const auto bad =
        std::find_if(chars.begin(), chars.end(), [](const Character& ch) { return !ch.decodable; });
    if (bad == chars.end()) return std::nullopt;
    return *bad;
}

std::optional<Recoded> firstRecoded(QByteArrayView name) {
    for (const Character& ch : characters(name)) {
        if (!ch.decodable) continue;
        const std::optional<QByteArray> written = cp932::encode(QStringView(&ch.text, 1));
        if (written && *written != ch.bytes) return Recoded{ch, *written};
    }
    return std::nullopt;
}

Shown shown(QByteArrayView name) {
    // The display works on the decoded text and cuts the bytes it encodes back to, so a byte
    // that stands for nothing is cut as the one-byte '?' it becomes there.
    const QString text = cp932::decode(name);
    const chimei::ChimeiLayout layout = chimei::layoutChimei(text, kBoardMode);
    const QByteArray cut = cp932::encodeLossy(text);
    const Characters walk(cut);
    const std::vector<Character> chars(walk.begin(), walk.end());

    Shown result;
    result.cells = layout.cells;
    result.scrolls = layout.cells >= chimei::kScrollingCells;

    auto lose = [&](size_t index, Shown::Loss loss) {
        int singles = 0;
        for (size_t j = index; j > 0 && chars[j - 1].bytes.size() == 1; --j) ++singles;
        result.lost.push_back({QString(chars[index].text), loss, singles});
    };

    // Piece p is the cut of bytes 2p and 2p + 1, and holds the whole characters among them.
    // The cells go down the strip in order, so a piece can only lie on the last one drawn.
    std::optional<int32_t> lastDrawnY;
    size_t next = 0;
    for (size_t p = 0; p < layout.pieces.size(); ++p) {
        const chimei::ChimeiPiece& piece = layout.pieces[p];
        const bool outside = piece.y < 0 || piece.y + chimei::kCellHeight > layout.stripHeight;
        const bool over = lastDrawnY && std::abs(*lastDrawnY - piece.y) < chimei::kCellHeight;
        if (!piece.bytes.isEmpty()) lastDrawnY = piece.y;
        qsizetype drawn = 0;
        for (; next < chars.size() && chars[next].offset < 2 * qsizetype(p) + 2; ++next) {
            const QByteArrayView bytes = chars[next].bytes;
            if (QByteArrayView(piece.bytes).sliced(drawn).startsWith(bytes)) {
                drawn += bytes.size();
                if (outside) {
                    lose(next, Shown::Loss::PastTheEnd);
                } else if (over) {
                    lose(next, Shown::Loss::DrawnOver);
                }
            } else {
                lose(next, Shown::Loss::Split);
            }
        }
    }
    return result;
}

}  // namespace chimei_bytes
