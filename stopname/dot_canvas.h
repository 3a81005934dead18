#pragma once

#include <cstdint>

#include <QByteArrayView>
#include <QImage>
#include <QRgb>

#include "stopname/bitmap_face.h"
#include "stopname/dot_glyph.h"

namespace chimei {

struct DotStyle {
    int16_t fontMode = 0;
    bool bold = false;
    QRgb fore = 0;
};

// The 16 x 16 glyph canvas: a piece is printed on it in black on white, from the 16-dot
// bitmap faces or, for characters they lack, from the outline face without smoothing; every
// exactly black pixel becomes one dot on the strip, two strip pixels apart.
class DotCanvas {
  public:
    static constexpr int kSize = 16;
    static constexpr int kDotPitch = 2;

    // Printing from the installed bitmap faces.
    DotCanvas();
    explicit DotCanvas(const BitmapFaces& faces);

    // Draws one cell with its top-left dot at strip pixel (x, y) and says how it was printed.
    // Dots that would fall outside the strip are dropped.
    GlyphPlan drawDot16(QImage& strip, int32_t x, int32_t y, QByteArrayView piece,
                        const DotStyle& style);

    // The canvas as the last cell left it.
    const QImage& image() const { return canvas_; }

  private:
    void print(const GlyphPlan& plan, bool bold);
    void printBitmaps(const GlyphPlan& plan, const PieceBitmaps& bitmaps);
    void printOutline(const GlyphPlan& plan, bool bold);

    const BitmapFaces* faces_;
    QImage canvas_;
};

}  // namespace chimei
