#include "stopname/zoomed_strip.h"

#include <cmath>

#include <QHash>

namespace chimei {
namespace {

// One LED as drawn at every dot, and where its picture's top-left lies from the top-left of
// the dot's zoom x zoom square. A strip keeps to a colour or two, so the pictures are kept:
// drawn once, they are put down far faster than a smoothed circle is drawn.
struct LedPicture {
    QImage image;
    int offset = 0;
};

const LedPicture& ledPicture(int zoom, QRgb colour) {
    static QHash<quint64, LedPicture> pictures;
    const quint64 key = static_cast<quint64>(zoom) << 32 | colour;
    auto found = pictures.find(key);
    if (found == pictures.end()) {
        const double radius = kLedDiameter * zoom / 2;
        const int reach = static_cast<int>(std::ceil(radius - zoom / 2.0)) + 1;
        LedPicture picture;
        picture.offset = -reach;
        picture.image =
            QImage(zoom + 2 * reach, zoom + 2 * reach, QImage::Format_ARGB32_Premultiplied);
        picture.image.fill(Qt::transparent);
        QPainter painter(&picture.image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(colour));
        painter.drawEllipse(QPointF(reach + zoom / 2.0, reach + zoom / 2.0), radius, radius);
        painter.end();
        if (pictures.size() > 64) {
            pictures.clear();  // colours changed many times over: start again
        }
        found = pictures.insert(key, std::move(picture));
    }
    return *found;
}

}  // namespace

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
    const QRgb opaqueBack = back | 0xFF000000U;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            const QRgb pixel = strip.pixel(x, y) | 0xFF000000U;
            if (pixel == opaqueBack) {
                continue;
            }
            const LedPicture& led = ledPicture(zoom, pixel);
            painter.drawImage(x * zoom + led.offset, y * zoom + led.offset, led.image);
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
