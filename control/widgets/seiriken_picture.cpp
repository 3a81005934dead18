/*
 * Keeps an off-screen image the size of the widget and copies it to the screen on each paint. The
 * accessors that draw or hand out the image first call fitPictureToSize(), so drawing works before
 * the first resize event too. paintEvent() only copies, so a change shows once update() or
 * repaint() has run.
 */
#include "control/widgets/seiriken_picture.h"

#include <QMouseEvent>
#include <QPainter>

SeirikenPicture::SeirikenPicture(QWidget* parent) : QWidget(parent) {
    // Qt then skips erasing the background, which is right only because paintEvent() covers the
    // widget with an image without transparency.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& SeirikenPicture::picture() {
    fitPictureToSize();
    return picture_;
}

void SeirikenPicture::clear() {
    fitPictureToSize();
    picture_.fill(Qt::white);
    update();
}

void SeirikenPicture::showTicket(const QImage& image) {
    fitPictureToSize();
    QPainter painter(&picture_);
    painter.drawImage(0, 0, image);
    // Drawing has to be finished here, as repaint() runs paintEvent(), which reads picture_,
    // before it returns.
    painter.end();
    repaint();
}

void SeirikenPicture::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void SeirikenPicture::resizeEvent(QResizeEvent* /*event*/) { fitPictureToSize(); }

void SeirikenPicture::fitPictureToSize() {
    // Kept at the screen's resolution so that drawings stay sharp on a scaled desktop; drawing
    // into it still uses logical pixels.
    const qreal ratio = devicePixelRatioF();
    if (picture_.deviceIndependentSize() == QSizeF(size()) &&
        picture_.devicePixelRatio() == ratio) {
        return;
    }
    // A 200 x 100 widget at ratio 1.5 gets 300 x 150 pixels.
    QImage resized(size() * ratio, QImage::Format_RGB32);
    resized.setDevicePixelRatio(ratio);
    resized.fill(Qt::white);
    if (!picture_.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, picture_);
    }
    picture_ = resized;
}

void SeirikenPicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        emit rightButtonPressed(event->globalPosition().toPoint());
    }
}
