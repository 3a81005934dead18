#include "control/widgets/status_line.h"

#include <QPainter>

namespace {
// The room between the box's border and the text.
constexpr int kPadding = 5;
}  // namespace

StatusLine::StatusLine(QWidget* parent) : QFrame(parent) {}

void StatusLine::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    setToolTip(text);
    update();
}

QSize StatusLine::sizeHint() const { return {200, fontMetrics().height() + 2}; }

void StatusLine::paintEvent(QPaintEvent* event) {
    // The box, as the panel's style draws it.
    QFrame::paintEvent(event);
    if (text_.isEmpty()) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect room = contentsRect().adjusted(kPadding, 0, -kPadding, 0);
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text_, Qt::ElideRight, room.width()));
}
