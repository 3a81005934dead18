/*
 * Paints the label's text by hand so that the font family is swapped only while drawing; the
 * label's own font is copied, never changed.
 */
#include "board/widgets/seiri_num_label.h"

#include <QPainter>
#include <QStyle>

#include "board/label_faces.h"

SeiriNumLabel::SeiriNumLabel(const QString& caption, QWidget* parent) : QLabel(parent) {
    // Set before the text, so that a caption containing markup characters is not taken for rich
    // text.
    setTextFormat(Qt::PlainText);
    setText(caption);
}

// As a plain-text label draws itself, in the drawn family.
void SeiriNumLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    drawFrame(&painter);
    QFont face = font();
    face.setFamily(drawnLabelFamily(face.family()));
    painter.setFont(face);
    // The direction comes from the text, not from the widget's layout, and decides both the
    // mirrored alignment and the forced drawing direction.
    const bool rightToLeft = text().isRightToLeft();
    const int flags =
        QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, alignment()) |
        (rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    const int inset = margin();
    style()->drawItemText(&painter, contentsRect().adjusted(inset, inset, -inset, -inset), flags,
                          palette(), isEnabled(), text(), foregroundRole());
}
