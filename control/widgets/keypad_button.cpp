/*
 * Gives keypad keys a fixed size and paints them directly instead of through the style's button
 * drawing. The painted outline and the region function are built from the same four edge
 * constants, so moving an edge changes both. Colours and caption position follow the button's
 * state at each paint.
 */
#include "control/widgets/keypad_button.h"

#include <QLinearGradient>
#include <QPainter>

namespace {
constexpr int kWidth = 30;
// The region's corners, right and bottom exclusive.
constexpr int kLeft = 2, kTop = 2, kRight = 28, kBottom = 25;
}  // namespace

QRegion keypadButtonRegion() {
    // A 2 by 2 rounding ellipse takes exactly the corner pixel off each corner.
    QRegion region(kLeft, kTop, kRight - kLeft, kBottom - kTop);
    for (const QPoint corner : {QPoint(kLeft, kTop), QPoint(kRight - 1, kTop),
                                QPoint(kLeft, kBottom - 1), QPoint(kRight - 1, kBottom - 1)}) {
        region -= QRegion(corner.x(), corner.y(), 1, 1);
    }
    return region;
}

KeypadButton::KeypadButton(const QString& caption, int height, QWidget* parent)
    : QPushButton(caption, parent) {
    setFixedSize(kWidth, height);
}

QSize KeypadButton::sizeHint() const { return size(); }

void KeypadButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // The half-pixel inset centres the 1 px pen on the edge pixels: x runs from 2.5 to 27.5, so
    // the border covers columns 2 to 27. The widget's height plays no part, so a taller key only
    // gains margin below.
    const QRectF key(kLeft + 0.5, kTop + 0.5, kRight - kLeft - 1, kBottom - kTop - 1);
    const bool down = isDown();

    QLinearGradient face(key.topLeft(), key.bottomLeft());
    // Tested before the pressed state, so a disabled key keeps its dull face.
    if (!isEnabled()) {
        face.setColorAt(0, QColor(0x2a, 0x2d, 0x31));
        face.setColorAt(1, QColor(0x22, 0x24, 0x28));
    } else if (down) {
        face.setColorAt(0, QColor(0x1e, 0x21, 0x25));
        face.setColorAt(1, QColor(0x2c, 0x30, 0x36));
    } else {
        face.setColorAt(0, QColor(0x55, 0x5b, 0x64));
        face.setColorAt(1, QColor(0x33, 0x37, 0x3d));
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(hasFocus() ? QColor(0xe0, 0xa8, 0x30) : QColor(0x14, 0x16, 0x19), 1));
    painter.setBrush(face);
    painter.drawRoundedRect(key, 2, 2);

    painter.setPen(!isEnabled() ? QColor(0x6a, 0x6f, 0x76) : QColor(0xf0, 0xf2, 0xf5));
    painter.setFont(font());
    const QRect label = key.toRect().translated(down ? 1 : 0, down ? 1 : 0);
    painter.drawText(label, Qt::AlignCenter, text());
}
