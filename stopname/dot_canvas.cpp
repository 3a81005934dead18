#include "stopname/dot_canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/cp932.h"
#include "stopname/dot_font.h"

namespace chimei {
namespace {

constexpr int kPaper = 1;  // colour index of white; black, the ink, is 0

// The canvas is one bit a pixel, most significant first; a glyph touches a few dozen of its
// 256 pixels, and the strip pixels are written straight, as a stop name prints thousands.
bool isPaper(const uchar* row, int x) { return (row[x >> 3] >> (7 - (x & 7))) & 1; }

void setInk(uchar* row, int x) { row[x >> 3] &= static_cast<uchar>(~(0x80 >> (x & 7))); }

void setStripPixel(QImage& strip, QPoint dot, QRgb color) {
    if (strip.format() == QImage::Format_RGB32) {
        reinterpret_cast<QRgb*>(strip.scanLine(dot.y()))[dot.x()] = 0xFF000000U | color;
    } else {
        strip.setPixel(dot, color);
    }
}

}  // namespace

DotCanvas::DotCanvas() : DotCanvas(BitmapFaces::installed()) {}

DotCanvas::DotCanvas(const BitmapFaces& faces)
    : faces_(&faces), canvas_(kSize, kSize, QImage::Format_Mono) {
    canvas_.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    canvas_.fill(kPaper);
}

GlyphPlan DotCanvas::drawDot16(QImage& strip, int32_t x, int32_t y, QByteArrayView piece,
                               const DotStyle& style) {
    canvas_.fill(kPaper);
    const GlyphPlan plan = planGlyph(piece, style.fontMode);
    if (plan.drawnAs.isEmpty()) {
        return plan;
    }
    print(plan, style.bold);

    const QRect stripRect = strip.rect();
    for (int j = 0; j < kSize; ++j) {
        const uchar* row = canvas_.constScanLine(j);
        for (int i = 0; i < kSize; ++i) {
            if (isPaper(row, i)) {
                continue;
            }
            const QPoint dot = plan.transposed ? QPoint(x + kDotPitch * j, y + kDotPitch * i)
                                               : QPoint(x + kDotPitch * i, y + kDotPitch * j);
            if (stripRect.contains(dot)) {
                setStripPixel(strip, dot, style.fore);
            }
        }
    }
    return plan;
}

void DotCanvas::print(const GlyphPlan& plan, bool bold) {
    const PieceBitmaps bitmaps = faces_->bitmapsFor(plan.drawnAs, plan.face, bold);
    if (bitmaps.face != nullptr) {
        printBitmaps(plan, bitmaps);
    } else {
        printOutline(plan, bold);
    }
}

void DotCanvas::printBitmaps(const GlyphPlan& plan, const PieceBitmaps& bitmaps) {
    // As with the outline face, the character cell's top-left is (textX, textY) and the
    // baseline lies one ascent below its top.
    const int baseline = plan.textY + bitmaps.face->ascent();
    int pen = plan.textX;
    for (int k = 0; k < bitmaps.count; ++k) {
        const BitmapGlyph& glyph = *bitmaps.glyphs[k];
        const int left = pen + glyph.left;
        const int top = baseline - glyph.top;
        for (int row = 0; row < glyph.height; ++row) {
            const int y = top + row;
            if (y < 0 || y >= kSize) {
                continue;
            }
            uchar* line = canvas_.scanLine(y);
            for (int column = 0; column < glyph.width; ++column) {
                const int x = left + column;
                if (x >= 0 && x < kSize && glyph.dot(column, row)) {
                    setInk(line, x);
                }
            }
        }
        pen += glyph.advance;
    }
}

void DotCanvas::printOutline(const GlyphPlan& plan, bool bold) {
    const QFont font = dotFont(plan.face, bold);
    QPainter painter(&canvas_);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(QColor(Qt::black));
    // drawText places the baseline; the character cell's top is one ascent above it.
    painter.drawText(plan.textX, plan.textY + QFontMetrics(font).ascent(),
                     cp932::decode(plan.drawnAs));
}

}  // namespace chimei
