#include "ticket/frame_drawing.h"

#include <algorithm>
#include <cmath>

#include <QPainterPath>

namespace ticket {
namespace {

// A square frame is a few filled rectangles and costs what it paints, but Qt rasterizes a
// rounded one by the rows and curves of its path within the preview, whatever ink lies
// between them: a circle of the thinnest line over a preview of 1000 × 1000 paints 3,000
// pixels and takes 0.6 ms, more than a ring of line 50 and radius 100 (0.17 ms, 190,000
// pixels). So a square frame counts the pixels it paints, a rounded one its whole box, both
// within the preview, and the dearest of them, thin circles, cost 0.6 ns a pixel so counted
// (measured; square frames 0.07 ns). Sixteen previews of pixels a ticket are then 10 ms at
// most, and with the most text the bounds let through 33 ms, and no ticket whose frames
// cover the preview eight times or less, such as the samples (a few frames each about the
// ticket's size), loses a frame.
constexpr qsizetype kPreviewsOfPixels = 16;

qsizetype areaWithin(const QRect& r, const QRect& preview) {
    const QRect seen = r.intersected(preview);
    return qsizetype(seen.width()) * seen.height();
}

}  // namespace

void FrameDrawing::draw(const RectElement& e) {
    const QRectF outer(e.box);
    const qreal inset =
        e.fill ? 0 : std::min<qreal>(e.width, std::min(outer.width(), outer.height()) / 2);
    // Where the inset meets itself the hole has no area, and the box is filled whole.
    const bool hollow = !e.fill && 2 * inset < std::min(outer.width(), outer.height());
    const QRectF hole = outer.adjusted(inset, inset, -inset, -inset);
    const qreal holeRadius = std::max<qreal>(e.radius - inset, 0);
    qsizetype work = areaWithin(e.box, preview_);
    if (hollow && e.radius == 0) work -= areaWithin(hole.toRect(), preview_);
    const qsizetype budget = kPreviewsOfPixels * preview_.width() * preview_.height();
    if (work > budget - pixels_) return;
    pixels_ += work;
    ++framesDrawn_;

    const QColor color = QColor::fromRgb(e.color);
    if (e.radius == 0) {
        // Square corners at whole pixels fill the same pixels as the path without
        // antialiasing, in a few spans instead of a path scanned row by row.
        if (!hollow) {
            painter_.fillRect(e.box, color);
            return;
        }
        const int w = e.width;
        const QRect& b = e.box;
        painter_.fillRect(QRect(b.x(), b.y(), b.width(), w), color);
        painter_.fillRect(QRect(b.x(), b.bottom() + 1 - w, b.width(), w), color);
        painter_.fillRect(QRect(b.x(), b.y() + w, w, b.height() - 2 * w), color);
        painter_.fillRect(QRect(b.right() + 1 - w, b.y() + w, w, b.height() - 2 * w), color);
        return;
    }
    QPainterPath path;
    path.addRoundedRect(outer, e.radius, e.radius);
    if (!e.fill) {
        path.addRoundedRect(hole, holeRadius, holeRadius);
        path.setFillRule(Qt::OddEvenFill);
    }
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.fillPath(path, color);
    painter_.restore();
}

}  // namespace ticket
