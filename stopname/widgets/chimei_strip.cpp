/*
 * Keeps the widget the same size as its image, so that a repaint copies the exposed rectangle one
 * to one.
 */
#include "stopname/widgets/chimei_strip.h"

#include <QPaintEvent>
#include <QPainter>

ChimeiStrip::ChimeiStrip(int width, int height, QRgb back, QWidget* parent)
    : QWidget(parent), image_(width, height, QImage::Format_RGB32), back_(back) {
    // paintEvent covers the whole exposed area with opaque pixels, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    image_.fill(back_);
    setFixedSize(image_.size());
}

void ChimeiStrip::setBack(QRgb back) {
    back_ = back;
    clear();
}

void ChimeiStrip::setStripHeight(int height) {
    if (height != image_.height()) {
        image_ = QImage(image_.width(), height, QImage::Format_RGB32);
        setFixedSize(image_.size());
    }
    clear();
}

void ChimeiStrip::clear() {
    image_.fill(back_);
    update();
}

void ChimeiStrip::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
}
