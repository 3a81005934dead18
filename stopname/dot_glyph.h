#pragma once

#include <cstdint>

#include <QByteArray>
#include <QByteArrayView>

// How one cell of the stop-name display is printed before its dots are sampled: which text,
// where on the 16 x 16 canvas, whether the matrix is turned for vertical writing, and in
// which face. All rules work on the Shift-JIS bytes of the piece.
namespace chimei {

enum class GlyphFace { Gothic, Mincho };

struct GlyphPlan {
    QByteArray drawnAs;  // Shift-JIS bytes printed on the canvas
    int textX = 0;       // top-left of the character cell on the canvas
    int textY = 0;
    bool transposed = false;  // rows and columns swapped when copied to the strip
    GlyphFace face = GlyphFace::Gothic;
};

// The Shift-JIS code of the first character as a signed 16-bit number: lead * 256 + trail
// for a double-byte character (negative), the byte value for a single-byte one, 0 for none.
int16_t characterCode(QByteArrayView piece);

// The face for a character of code v under `fontMode`; unknown modes print in Gothic.
GlyphFace faceFor(int16_t fontMode, int16_t v);

GlyphPlan planGlyph(QByteArrayView piece, int16_t fontMode);

}  // namespace chimei
