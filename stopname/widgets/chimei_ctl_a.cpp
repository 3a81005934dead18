/*
 * Draws a stop name as dots on a strip image and moves that strip through a framed window. Setting
 * a name lays it out, draws its pieces and, if it is long enough, starts a scroll. From then on
 * two timers take turns: the single-shot one ends each pause, and the repeating one runs the
 * passes that elapsed time calls for. The scroll object owns position and phase, and the strip
 * widget is moved to match it after each change.
 */
#include "stopname/widgets/chimei_ctl_a.h"

#include <algorithm>

#include <QFrame>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "platform/color_value.h"
#include "stopname/widgets/chimei_strip.h"
#include "stopname/zoomed_strip.h"

namespace {

constexpr int kNanosecondsPerPass = 1'000'000'000 / chimei::ChimeiScroll::kPassesPerSecond;

// The interval is cut to whole milliseconds, so 60 Hz gives 16. Without a screen, or with a
// reported rate of 1 or less, 60 Hz is assumed.
int frameIntervalMs() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double rate =
        screen != nullptr && screen->refreshRate() > 1.0 ? screen->refreshRate() : 60.0;
    return std::max(1, static_cast<int>(1000.0 / rate));
}

}  // namespace

ChimeiCtl_A::ChimeiCtl_A(QWidget* parent) : QWidget(parent) {
    resize(kFrameWidth, kFrameHeight);
    Picture2 = new QFrame(this);
    Picture2->setGeometry(0, 0, kFrameWidth, kFrameHeight);
    Picture2->setAutoFillBackground(true);
    // The strip is a child of this inner widget, not of the frame itself, so a strip taller than
    // the window is clipped inside the border instead of painting over it.
    frameInside_ = new QWidget(Picture2);
    Picture1 = new ChimeiStrip(chimei::kStripWidth, chimei::kWindowHeight,
                               rgbFromColorValue(backColor_), frameInside_);

    pauseTimer_.setSingleShot(true);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    frameTimer_.setInterval(frameIntervalMs());
    connect(&pauseTimer_, &QTimer::timeout, this, &ChimeiCtl_A::pauseEnded);
    connect(&frameTimer_, &QTimer::timeout, this, &ChimeiCtl_A::frameTick);

    // A new control: the frame takes the strip's background and its 3-D border, at the size
    // it is created with (only a later change of Appearance resizes it).
    QPalette palette = Picture2->palette();
    palette.setColor(QPalette::Window, QColor(rgbFromColorValue(backColor_)));
    Picture2->setPalette(palette);
    applyAppearance();
}

void ChimeiCtl_A::SetBackColor(uint32_t color) {
    backColor_ = color;
    const QRgb rgb = rgbFromColorValue(color);
    Picture1->setBack(rgb);
    QPalette palette = Picture2->palette();
    palette.setColor(QPalette::Window, QColor(rgb));
    Picture2->setPalette(palette);
    emit PropertyChanged(QStringLiteral("BackColor"));
}

void ChimeiCtl_A::SetForeColor(uint32_t color) {
    foreColor_ = color;
    emit PropertyChanged(QStringLiteral("ForeColor"));
}

void ChimeiCtl_A::SetSpeed(int16_t speed) {
    speed_ = speed;
    emit PropertyChanged(QStringLiteral("Speed"));
}

void ChimeiCtl_A::SetScrollStartWait(int32_t milliseconds) {
    scrollStartWait_ = milliseconds;
    emit PropertyChanged(QStringLiteral("ScrollStartWait"));
}

void ChimeiCtl_A::SetMode(int16_t mode) {
    mode_ = mode;
    emit PropertyChanged(QStringLiteral("Mode"));
}

void ChimeiCtl_A::SetAppearance(int16_t appearance) {
    appearance_ = appearance;
    applyAppearance();
    Picture1->setBack(rgbFromColorValue(backColor_));
    if (appearance_ != 0) {
        Picture2->resize(37, 195);
    } else {
        Picture2->resize(35, 185);
    }
    // applyAppearance placed the inside for the old frame size; the resize above makes a second
    // placing necessary.
    placeClientArea();
    emit PropertyChanged(QStringLiteral("Appearance"));
}

void ChimeiCtl_A::SetFontMode(int16_t fontMode) {
    fontMode_ = fontMode;
    emit PropertyChanged(QStringLiteral("FontMode"));
}

void ChimeiCtl_A::SetFontBold(bool bold) {
    fontBold_ = bold;
    emit PropertyChanged(QStringLiteral("FontBold"));
}

void ChimeiCtl_A::SetChimei(const QString& text) {
    // Repainting needs no pending events to run here: the strip repaints from its image when
    // control is back in the event loop.
    chimei_ = text;
    Picture1->clear();
    if (text.isEmpty()) {
        return;  // a running scroll goes on moving the blank strip
    }
    Picture1->move(0, 0);

    const chimei::ChimeiLayout layout = chimei::layoutChimei(text, mode_);
    // The height is set before drawing because dots outside the strip image are dropped. Eight
    // cells ask for 256 rows, against 192 for names that do not scroll.
    Picture1->setStripHeight(layout.stripHeight);
    drawPieces(layout);

    // A short name leaves the stop request standing, so a scroll still running from the previous
    // name ends at its next pass or pause end. For a long name start clears the request again at
    // once.
    scroll_.requestStop();
    if (layout.cells >= chimei::kScrollingCells) {
        scroll_.start(layout.stripHeight);
        ScrollChimei();
    }
}

// Position, scroll state and strip height stay untouched. The height still fits, since the cell
// count depends on the text alone, even if Mode has changed since.
void ChimeiCtl_A::RedrawChimei() {
    Picture1->clear();
    if (!chimei_.isEmpty()) {
        drawPieces(chimei::layoutChimei(chimei_, mode_));
    }
}

// The layout holds one piece per byte, so a six-byte name has three filled pieces and three empty
// ones, which draw nothing.
void ChimeiCtl_A::drawPieces(const chimei::ChimeiLayout& layout) {
    for (const chimei::ChimeiPiece& piece : layout.pieces) {
        DrawDot16(chimei::kCellX, piece.y, piece.bytes);
    }
    Picture1->update();
}

void ChimeiCtl_A::Refresh() { Picture1->update(); }

const QImage& ChimeiCtl_A::StripImage() const { return Picture1->image(); }

QPoint ChimeiCtl_A::StripPos() const { return Picture1->pos(); }

QSize ChimeiCtl_A::FrameSize() const { return Picture2->size(); }

QSize ChimeiCtl_A::sizeHint() const { return QSize(kFrameWidth, kFrameHeight); }

// Areas are worked out in unzoomed control pixels and multiplied by the zoom only for the painter.
void ChimeiCtl_A::paintLedDots(QPainter& painter, int zoom, const QRect& area) const {
    const QPoint insideOrigin = Picture2->pos() + frameInside_->pos();
    const QRect inside = QRect(insideOrigin, frameInside_->size()) & area;
    if (inside.isEmpty()) {
        return;
    }
    // Where the strip does not reach (below a name that has scrolled up) the frame shows its
    // own background, the strip's colour.
    const QRgb back = Picture1->back();
    const QRect zoomedInside(inside.topLeft() * zoom, inside.size() * zoom);
    painter.save();
    // Intersecting keeps whatever clip the caller has already set.
    painter.setClipRect(zoomedInside, Qt::IntersectClip);
    painter.fillRect(zoomedInside, QColor(back));
    const QPoint stripOrigin = insideOrigin + Picture1->pos();
    // The origin moves to the strip's own corner, so the area must be shifted the opposite way.
    // With the inside starting at row 2 and the strip at -50, control row 2 is strip row 50.
    painter.translate(stripOrigin * zoom);
    chimei::paintZoomedStrip(painter, Picture1->image(), inside.translated(-stripOrigin), zoom,
                             true, back);
    painter.restore();
}

void ChimeiCtl_A::DrawDot16(int32_t x, int32_t y, QByteArrayView piece) {
    Picture3.drawDot16(Picture1->image(), x, y, piece,
                       {fontMode_, fontBold_, rgbFromColorValue(foreColor_)});
}

// Also called while an earlier name is moving, so the frame timer must stop before the new pause
// begins.
void ChimeiCtl_A::ScrollChimei() {
    frameTimer_.stop();
    showScrollPosition();
    firstPause_ = true;
    startPause();
}

// A negative wait counts as 0, and the pause then still ends through the event loop.
void ChimeiCtl_A::startPause() {
    // A timer rather than a blocking sleep, so that the board and the panel stay usable
    // while the name waits at its start position.
    pauseTimer_.start(std::max(0, scrollStartWait_));
}

void ChimeiCtl_A::pauseEnded() {
    if (scroll_.phase() != chimei::ChimeiScroll::Phase::Pausing) {
        return;
    }
    if (firstPause_ && speed_ == 0) {
        // Going through the setter reports the changed Speed to the host.
        SetSpeed(1);
    }
    firstPause_ = false;
    scroll_.endPause();
    if (scroll_.phase() != chimei::ChimeiScroll::Phase::Moving) {
        showScrollPosition();
        return;
    }
    // Clock and pass count restart together, so time spent pausing is never caught up as movement.
    movingClock_.start();
    passesRun_ = 0;
    frameTimer_.start();
}

void ChimeiCtl_A::frameTick() {
    // A tick 16 ms after the start finds 32 passes due, which is 0.8 pixel at Speed 5.
    const int64_t due = movingClock_.nsecsElapsed() / kNanosecondsPerPass - passesRun_;
    if (due > kMaxPassesPerFrame) {
        // Passes beyond the limit are booked as run without moving the strip. After a 300 ms stall
        // 600 are due: 400 are written off and 200 run.
        passesRun_ += due - kMaxPassesPerFrame;
    }
    const int passes = static_cast<int>(std::min<int64_t>(due, kMaxPassesPerFrame));
    passesRun_ += scroll_.advance(passes, speed_, Picture2->height());
    showScrollPosition();

    switch (scroll_.phase()) {
        case chimei::ChimeiScroll::Phase::Moving:
            break;
        case chimei::ChimeiScroll::Phase::Pausing:
            frameTimer_.stop();
            startPause();
            break;
        case chimei::ChimeiScroll::Phase::Still:
            frameTimer_.stop();
            break;
    }
}

// Successive ticks can round to the same pixel, and the strip is then left alone.
void ChimeiCtl_A::showScrollPosition() {
    const QPoint pos(0, scroll_.shownTop());
    if (Picture1->pos() != pos) {
        Picture1->move(pos);
    }
}

void ChimeiCtl_A::applyAppearance() {
    if (appearance_ != 0) {
        Picture2->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    } else {
        Picture2->setFrameStyle(QFrame::Box | QFrame::Plain);
        Picture2->setLineWidth(1);
    }
    placeClientArea();
}

// The contents rectangle depends on both border and size, so this has to follow a change of
// either.
void ChimeiCtl_A::placeClientArea() { frameInside_->setGeometry(Picture2->contentsRect()); }
