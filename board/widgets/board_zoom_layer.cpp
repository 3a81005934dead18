#include "board/widgets/board_zoom_layer.h"

#include <cmath>
#include <cstring>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "board/board_layout.h"
#include "board/widgets/form1.h"
#include "stopname/widgets/chimei_ctl_a.h"

namespace {

const QRect kBoardRect(0, 0, board_layout::kBoardWidth, board_layout::kBoardHeight);

int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The board pixels a rectangle of the enlarged picture shows.
QRect boardRectOf(const QRect& zoomed, int zoom) {
    const int left = floorDiv(zoomed.left(), zoom);
    const int top = floorDiv(zoomed.top(), zoom);
    const int right = floorDiv(zoomed.right(), zoom);
    const int bottom = floorDiv(zoomed.bottom(), zoom);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect zoomedRectOf(const QRect& boardRect, int zoom) {
    return QRect(boardRect.topLeft() * zoom, boardRect.size() * zoom);
}

// Copies `rect` of `from` into `into` (two pictures of one size) and gives the part of it where
// they differed.
QRect copyChanged(const QImage& from, QImage& into, const QRect& rect) {
    int left = rect.right() + 1, right = -1, top = -1, bottom = -1;
    const auto bytes = static_cast<size_t>(rect.width()) * sizeof(QRgb);
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(from.constScanLine(y)) + rect.left();
        auto* b = reinterpret_cast<QRgb*>(into.scanLine(y)) + rect.left();
        if (std::memcmp(a, b, bytes) == 0) {
            continue;
        }
        for (int x = 0; x < rect.width(); ++x) {
            if (a[x] != b[x]) {
                left = std::min(left, rect.left() + x);
                right = std::max(right, rect.left() + x);
            }
        }
        top = top < 0 ? y : top;
        bottom = y;
        std::memcpy(b, a, bytes);
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

BoardZoomLayer::BoardZoomLayer(Form1& board) : QWidget(&board), board_(board) {
    // Not opaque for Qt, so that a widget beneath that repaints makes Qt repaint this layer
    // over it at the widget's place: that is how the layer learns of the change.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    hide();
}

void BoardZoomLayer::cover() {
    setGeometry(board_.rect());
    raise();
    show();
    unzoomed_ = QImage();
    update();
}

void BoardZoomLayer::uncover() {
    hide();
    unzoomed_ = QImage();
}

QRect BoardZoomLayer::deviceRect(const QRect& boardRect) const {
    const qreal ratio = unzoomed_.devicePixelRatio();
    const QRectF scaled(boardRect.x() * ratio, boardRect.y() * ratio, boardRect.width() * ratio,
                        boardRect.height() * ratio);
    return scaled.toAlignedRect() & unzoomed_.rect();
}

QRegion BoardZoomLayer::refresh(const QRegion& region) {
    QRegion changed;
    const qreal ratio = unzoomed_.devicePixelRatio();
    for (const QRect& part : region) {
        const QRect device = deviceRect(part);
        if (device.isEmpty()) {
            continue;
        }
        {
            QPainter painter(&drawn_);
            painter.setClipRect(part);
            board_.paintUnzoomed(painter, part);
        }
        const QRect changedDevice = copyChanged(drawn_, unzoomed_, device);
        if (!changedDevice.isEmpty()) {
            changed += QRectF(changedDevice.x() / ratio, changedDevice.y() / ratio,
                              changedDevice.width() / ratio, changedDevice.height() / ratio)
                           .toAlignedRect();
        }
    }
    return changed;
}

void BoardZoomLayer::paintEvent(QPaintEvent* event) {
    const int zoom = board_.Zoom();
    const qreal ratio = devicePixelRatioF();
    QRegion toRefresh;
    if (unzoomed_.isNull() || unzoomed_.devicePixelRatio() != ratio) {
        unzoomed_ = QImage((QSizeF(kBoardRect.size()) * ratio).toSize(), QImage::Format_RGB32);
        unzoomed_.setDevicePixelRatio(ratio);
        unzoomed_.fill(Qt::black);
        drawn_ = unzoomed_.copy();
        drawn_.setDevicePixelRatio(ratio);
        toRefresh = kBoardRect;
    } else {
        // The board's widgets lie beneath at their own size and places, so Qt repaints this
        // layer, at the board's own scale, wherever one of them changed. The region is drawn
        // anew there and shown enlarged.
        toRefresh = event->region() & kBoardRect;
    }
    QRegion changed = refresh(toRefresh);

    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    auto* chimei = qobject_cast<const ChimeiCtl_A*>(board_.ChimeiCtl);
    const bool leds = board_.LedDots() && zoom >= 2 && chimei != nullptr && !chimei->isHidden();
    for (const QRect& zoomed : event->region()) {
        const QRect source = boardRectOf(zoomed, zoom) & kBoardRect;
        if (source.isEmpty()) {
            continue;
        }
        painter.drawImage(zoomedRectOf(source, zoom), unzoomed_, deviceRect(source));
        const QRect inChimei = leds ? source & chimei->geometry() : QRect();
        if (!inChimei.isEmpty()) {
            painter.save();
            painter.translate(chimei->pos() * zoom);
            chimei->paintLedDots(painter, zoom, inChimei.translated(-chimei->pos()));
            painter.restore();
        }
    }

    // The enlarged picture of what changed is painted once more as a whole: most of it lies
    // outside this paint's region, and a paint for another device (a grab) leaves the screen
    // to be told.
    QRegion stale;
    for (const QRect& part : changed) {
        stale += zoomedRectOf(part, zoom);
    }
    stale &= rect();
    if (!stale.isEmpty()) {
        update(stale);
    }
}

QPoint BoardZoomLayer::boardPoint(const QPointF& position) const {
    const int zoom = board_.Zoom();
    return QPoint(static_cast<int>(std::floor(position.x() / zoom)),
                  static_cast<int>(std::floor(position.y() / zoom)));
}

bool BoardZoomLayer::forward(QMouseEvent* event, QWidget* target) {
    if (target == nullptr) {
        return false;
    }
    const QPointF inBoard = event->position() / board_.Zoom();
    const QPointF local = target->mapFrom(&board_, inBoard);
    QMouseEvent moved(event->type(), local, event->scenePosition(), event->globalPosition(),
                      event->button(), event->buttons(), event->modifiers(),
                      event->pointingDevice());
    QCoreApplication::sendEvent(target, &moved);
    return true;
}

void BoardZoomLayer::mousePressEvent(QMouseEvent* event) {
    pressed_ = board_.boardWidgetAt(boardPoint(event->position()));
    if (!forward(event, pressed_) && event->button() == Qt::LeftButton) {
        board_.beginDrag(event->globalPosition());
    }
}

void BoardZoomLayer::mouseMoveEvent(QMouseEvent* event) {
    if (!forward(event, pressed_)) {
        board_.dragTo(event->globalPosition(), event->buttons());
    }
}

void BoardZoomLayer::mouseReleaseEvent(QMouseEvent* event) {
    if (!forward(event, pressed_)) {
        board_.endDrag(event->button());
    }
    if (event->buttons() == Qt::NoButton) {
        pressed_ = nullptr;
    }
}

void BoardZoomLayer::mouseDoubleClickEvent(QMouseEvent* event) {
    pressed_ = board_.boardWidgetAt(boardPoint(event->position()));
    if (!forward(event, pressed_) && event->button() == Qt::LeftButton) {
        board_.beginDrag(event->globalPosition());
    }
}
