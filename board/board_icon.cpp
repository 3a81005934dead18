#include "board/board_icon.h"

#include <array>

#include <QLineF>
#include <QPainterPath>

namespace {

// Segments a to g of a seven-segment digit, lit for 0 to 9.
constexpr std::array<unsigned char, 10> kLitSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                        0x6D, 0x7D, 0x07, 0x7F, 0x6F};

IconShape filled(QPainterPath path, const QColor& colour) {
    return {.path = std::move(path), .fill = colour};
}

IconShape roundedRect(const QRectF& rect, qreal radius, const QColor& colour) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return filled(path, colour);
}

IconShape rect(const QRectF& r, const QColor& colour) {
    QPainterPath path;
    path.addRect(r);
    return filled(path, colour);
}

// One digit in the box, each segment a bar with pointed ends; unlit segments faintly.
void addDigit(std::vector<IconShape>& shapes, const QRectF& box, int digit, const QColor& lit,
              const QColor& unlit) {
    const qreal t = box.width() * 0.2;  // stroke
    const qreal l = box.left(), r = box.right(), top = box.top(), b = box.bottom();
    const qreal mid = (top + b) / 2;
    // A bar along from-to, its ends pointed and pulled in a little so neighbours stay apart.
    auto bar = [t](QPointF from, QPointF to) {
        const QPointF dir = (to - from) / QLineF(from, to).length();
        const QPointF across(-dir.y() * t / 2, dir.x() * t / 2);
        const QPointF gap = dir * (t * 0.25), tip = dir * (t * 0.75);
        QPainterPath path;
        path.moveTo(from + gap);
        path.lineTo(from + tip + across);
        path.lineTo(to - tip + across);
        path.lineTo(to - gap);
        path.lineTo(to - tip - across);
        path.lineTo(from + tip - across);
        path.closeSubpath();
        return path;
    };
    const std::array<QPainterPath, 7> segments = {bar({l, top}, {r, top}), bar({r, top}, {r, mid}),
                                                  bar({r, mid}, {r, b}),   bar({l, b}, {r, b}),
                                                  bar({l, mid}, {l, b}),   bar({l, top}, {l, mid}),
                                                  bar({l, mid}, {r, mid})};
    for (int s = 0; s < 7; ++s) {
        shapes.push_back(
            filled(segments[static_cast<std::size_t>(s)],
                   (kLitSegments[static_cast<std::size_t>(digit)] >> s) & 1 ? lit : unlit));
    }
}

}  // namespace

std::vector<IconShape> boardIconShapes() {
    std::vector<IconShape> shapes;
    // The board: a light casing around a dark face.
    shapes.push_back(roundedRect(QRectF(2, 8, 60, 48), 7, QColor(0xD8, 0xD8, 0xD8)));
    shapes.push_back(roundedRect(QRectF(5, 11, 54, 42), 5, QColor(0x30, 0x30, 0x30)));

    // The stop-name strip with a few lit dots.
    shapes.push_back(rect(QRectF(9, 15, 8, 34), QColor(0x50, 0x50, 0x50)));
    const QColor amber(0xFF, 0xBE, 0x00);
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 2; ++column) {
            if ((row + column) % 3 == 2) continue;
            QPainterPath dot;
            dot.addEllipse(QRectF(10.2 + column * 3.4, 16.5 + row * 4.0, 2.4, 2.4));
            shapes.push_back(filled(dot, amber));
        }
    }

    // Two rows of fares under green ticket numbers.
    const QColor lit(0xF8, 0xD2, 0x72), unlit(0x58, 0x58, 0x58), label(0x00, 0xC0, 0x00);
    const std::array<std::array<int, 3>, 2> fares = {{{2, 3, 0}, {4, 1, 0}}};
    for (int row = 0; row < 2; ++row) {
        const qreal top = 14 + row * 19;
        shapes.push_back(rect(QRectF(21, top, 34, 2.5), label));
        for (int d = 0; d < 3; ++d) {
            addDigit(shapes, QRectF(23 + d * 11.5, top + 5, 8, 12),
                     fares[static_cast<std::size_t>(row)][static_cast<std::size_t>(d)], lit, unlit);
        }
    }
    return shapes;
}

QImage drawBoardIcon(int size) { return paintIconShapes(boardIconShapes(), size); }
