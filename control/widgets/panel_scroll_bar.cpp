/*
 * Paints a horizontal scroll bar itself while leaving its geometry to the style. Each paint fills
 * a style option from the bar's current state, asks the style where the arrows and handle lie,
 * then draws the trough first and the parts over it. Values, dragging and clicks stay with
 * QScrollBar.
 */
#include "control/widgets/panel_scroll_bar.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {

void drawArrow(QPainter& painter, const QRectF& box, bool pointsLeft, const QColor& colour) {
    const QPointF c = box.center();
    // Scaled to the shorter side: an 11 by 11 px box gives 2.42, so the tip lies 2.42 px from the
    // centre and the base 1.94 px beyond it, about 6.3 px tall.
    const qreal half = std::min(box.width(), box.height()) * 0.22;
    QPainterPath arrow;
    if (pointsLeft) {
        arrow.moveTo(c.x() - half, c.y());
        arrow.lineTo(c.x() + half * 0.8, c.y() - half * 1.3);
        arrow.lineTo(c.x() + half * 0.8, c.y() + half * 1.3);
    } else {
        arrow.moveTo(c.x() + half, c.y());
        arrow.lineTo(c.x() - half * 0.8, c.y() - half * 1.3);
        arrow.lineTo(c.x() - half * 0.8, c.y() + half * 1.3);
    }
    arrow.closeSubpath();
    painter.fillPath(arrow, colour);
}

}  // namespace

PanelScrollBar::PanelScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

void PanelScrollBar::paintEvent(QPaintEvent* /*event*/) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const auto rectOf = [&](QStyle::SubControl part) {
        return QRectF(style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this));
    };
    const bool enabled = isEnabled();
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    const QColor arrowColour = enabled ? QColor(0xd8, 0xde, 0xe4) : QColor(0x50, 0x55, 0x5b);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(0x0b, 0x0d, 0x10));
    painter.setPen(QColor(0x35, 0x3b, 0x43));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));

    // Sub-line is the arrow towards the minimum: at the right when the bar is mirrored.
    for (const QStyle::SubControl part :
         {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
        const QRectF box = rectOf(part).adjusted(1, 1, -1, -1);
        // The sunken state belongs to the whole bar, so the active part must match too; without
        // that test, pressing one arrow would darken both.
        const bool pressed =
            (option.activeSubControls & part) && (option.state & QStyle::State_Sunken);
        painter.fillRect(box, pressed ? QColor(0x1e, 0x21, 0x25) : QColor(0x30, 0x35, 0x3b));
        const bool towardsMinimum = part == QStyle::SC_ScrollBarSubLine;
        // Mirroring swaps the directions: for sub-line, true != false points left on a plain bar,
        // while true != true points right on a mirrored one.
        drawArrow(painter, box, towardsMinimum != mirrored, arrowColour);
    }

    const QRectF handle = rectOf(QStyle::SC_ScrollBarSlider).adjusted(1, 2, -1, -2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(enabled
                         ? (isSliderDown() ? QColor(0xb4, 0xbd, 0xc6) : QColor(0x8c, 0x96, 0xa1))
                         : QColor(0x3b, 0x40, 0x47));
    painter.drawRoundedRect(handle, 2, 2);
}
