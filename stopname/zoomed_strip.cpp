#include "stopname/zoomed_strip.h"

namespace chimei {

void paintZoomedStrip(QPainter& painter, const QImage& strip, const QRect& source, int zoom,
                      bool leds, QRgb back) {
    const QRect part = source & strip.rect();
    if (part.isEmpty()) {
        return;
    }
    const QRect target(part.topLeft() * zoom, part.size() * zoom);
    painter.save();
    if (!leds || zoom < 2) {
        // Nearest neighbour: every dot stays a sharp square.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(target, strip, part);
        painter.restore();
        return;
    }
    painter.fillRect(target, QColor(back));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    const double radius = kLedDiameter * zoom / 2;
    const QRgb opaqueBack = back | 0xFF000000U;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            const QRgb pixel = strip.pixel(x, y) | 0xFF000000U;
            if (pixel == opaqueBack) {
                continue;
            }
            painter.setBrush(QColor(pixel));
            painter.drawEllipse(QPointF((x + 0.5) * zoom, (y + 0.5) * zoom), radius, radius);
        }
    }
    painter.restore();
}

QImage zoomedStrip(const QImage& strip, int zoom, bool leds, QRgb back) {
    QImage zoomed(strip.size() * zoom, QImage::Format_RGB32);
    zoomed.fill(back);
    QPainter painter(&zoomed);
    paintZoomedStrip(painter, strip, strip.rect(), zoom, leds, back);
    painter.end();
    return zoomed;
}

}  // namespace chimei
