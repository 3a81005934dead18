#include "stopname/dot_glyph.h"

#include <algorithm>
#include <array>

#include "platform/cp932.h"

namespace chimei {
namespace {

constexpr uint16_t kLongVowel = 0x815B;    // ー
constexpr uint16_t kVerticalBar = 0xED4C;  // 丨, the long vowel as vertical writing shows it
constexpr uint16_t kFullStop = 0x8142;     // 。
constexpr uint16_t kComma = 0x8141;        // 、
constexpr uint16_t kShin = 0x905C;         // 申
constexpr uint16_t kYama = 0x8E52;         // 山

// Brackets, arrows and signs drawn horizontally by the font; turning the matrix stands them
// up for vertical writing.
constexpr std::array<uint16_t, 27> kTurned = {
    0x8169, 0x816A,  // （ ）
    0x8177, 0x8178,  // 『 』
    0x816B, 0x816C,  // 〔 〕
    0x8175, 0x8176,  // 「 」
    0x816D, 0x816E,  // ［ ］
    0x8183, 0x8184,  // ＜ ＞
    0x816F, 0x8170,  // ｛ ｝
    0x8171, 0x8172,  // 〈 〉
    0x8173, 0x8174,  // 《 》
    0x8179, 0x817A,  // 【 】
    0x8160,          // ～
    0x8181,          // ＝
    0x81A8, 0x81A9,  // → ←
    0x81CB, 0x81CC,  // ⇒ ⇔
    0x817C,          // －
};

// Full-width digits and letters ０..ｚ, the one range FontMode 4 prints in Gothic.
constexpr int16_t kFullWidthAlnumFirst = -32177;  // 0x824F
constexpr int16_t kFullWidthAlnumLast = -32102;   // 0x829A
constexpr int16_t kFirstKanji = -30561;           // 0x889F 亜

// The code of a piece that is exactly one double-byte character, else 0.
uint16_t doubleByteCode(QByteArrayView piece) {
    if (piece.size() != 2) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(piece[0]);
    const auto trail = static_cast<unsigned char>(piece[1]);
    return cp932::isLeadByte(lead) ? static_cast<uint16_t>(lead << 8 | trail) : 0;
}

QByteArray bytesOf(uint16_t code) {
    const char bytes[] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    return QByteArray(bytes, sizeof bytes);
}

}  // namespace

int16_t characterCode(QByteArrayView piece) {
    if (piece.isEmpty()) {
        return 0;
    }
    const auto first = static_cast<unsigned char>(piece[0]);
    if (cp932::isLeadByte(first) && piece.size() >= 2) {
        return static_cast<int16_t>(first << 8 | static_cast<unsigned char>(piece[1]));
    }
    return static_cast<int16_t>(first);
}

GlyphFace faceFor(int16_t fontMode, int16_t v) {
    switch (fontMode) {
        case 1:
            return GlyphFace::Mincho;
        case 2:
            return v < kFirstKanji ? GlyphFace::Mincho : GlyphFace::Gothic;
        case 3:
            return v < kFirstKanji ? GlyphFace::Gothic : GlyphFace::Mincho;
        case 4:
            return v >= kFullWidthAlnumFirst && v <= kFullWidthAlnumLast ? GlyphFace::Gothic
                                                                         : GlyphFace::Mincho;
        default:
            return GlyphFace::Gothic;
    }
}

GlyphPlan planGlyph(QByteArrayView piece, int16_t fontMode) {
    GlyphPlan plan;
    plan.drawnAs = piece.toByteArray();
    const uint16_t code = doubleByteCode(piece);
    if (code == kLongVowel) {
        plan.drawnAs = bytesOf(kVerticalBar);
    } else if ((code == kShin || code == kYama) && fontMode == 0) {
        plan.textX = 1;  // these two sit a dot left of centre in the Gothic face
    } else if (code == kFullStop || code == kComma) {
        // From the lower left of a horizontal cell to the upper right of a vertical one.
        plan.textX = 10;
        plan.textY = -10;
    } else if (code != 0 && std::find(kTurned.begin(), kTurned.end(), code) != kTurned.end()) {
        plan.transposed = true;
    }
    plan.face = faceFor(fontMode, characterCode(plan.drawnAs));
    return plan;
}

}  // namespace chimei
