#include "board/window_shape.h"

#include <array>

#include <QBitmap>
#include <QPainter>

namespace {

// The rounded rectangle filled without smoothing, as a region.
QRegion filledRoundedRect(QSize size, int radius) {
    QBitmap shape(size);
    shape.fill(Qt::color0);
    QPainter painter(&shape);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radius, radius);
    painter.end();
    return QRegion(shape);
}

}  // namespace

QRegion roundedWindowShape(QSize size, int radius) {
    // Only the corners differ from the rectangle. They are filled on a square just large
    // enough to hold all four apart, where each comes out as in any larger rectangle (the
    // same curve, moved by whole pixels), and the rest of the rectangle is kept whole: a
    // board of four times its size is shaped in a fraction of the time.
    const int corner = radius + 1;
    const int side = 2 * corner;
    if (size.width() < side || size.height() < side) {
        return filledRoundedRect(size, radius);
    }
    const QRegion square = filledRoundedRect(QSize(side, side), radius);
    const int right = size.width() - side;
    const int bottom = size.height() - side;
    const std::array<QPoint, 4> squareCorners = {QPoint(0, 0), QPoint(corner, 0), QPoint(0, corner),
                                                 QPoint(corner, corner)};
    const std::array<QPoint, 4> offsets = {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom),
                                           QPoint(right, bottom)};
    QRegion shape(QRect(QPoint(0, 0), size));
    for (std::size_t i = 0; i < squareCorners.size(); ++i) {
        const QRegion box(QRect(squareCorners[i], QSize(corner, corner)));
        shape -= (box - square).translated(offsets[i]);
    }
    return shape;
}
