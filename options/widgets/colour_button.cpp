#include "options/widgets/colour_button.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/color_value.h"

ColourButton::ColourButton(Colour32 colour, QWidget* parent)
    : QPushButton(parent), colour_(colour) {}

void ColourButton::setBackColor(Colour32 colour) {
    colour_ = colour;
    update();
}

void ColourButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    // The colour fills the face inside the bevel, with a dark edge so a light colour still
    // reads as a button.
    const QRect face = style()
                           ->subElementRect(QStyle::SE_PushButtonContents, &option, this)
                           .adjusted(1, 1, -1, -1);
    painter.setPen(isEnabled() ? QColor(64, 64, 64) : QColor(160, 160, 160));
    painter.setBrush(colorFromColorValue(colour_));
    painter.drawRect(face.adjusted(0, 0, -1, -1));
}
