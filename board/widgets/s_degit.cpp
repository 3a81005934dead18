/*
 * Shows a digit cell from a kept image. Each property setter hands its value to the model, and the
 * effect the model returns decides whether the cell is resized and redrawn. A redraw draws into a
 * copy, compares it with the kept image and asks for a repaint of the part that changed; painting
 * then only copies pixels. The record of what was last drawn is emptied whenever the image is
 * replaced or refilled by other means, so that the next redraw is not skipped.
 */
#include "board/widgets/s_degit.h"

#include <algorithm>
#include <cstring>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "board/degit_painter.h"
#include "platform/color_value.h"
#include "reslib/widgets/dlg100.h"

S_Degit::S_Degit(QWidget* parent)
    : QWidget(parent), drawSettings_(degitDrawSettingsForThisPlatform()) {
    // Qt does not erase the background first, so paintEvent must cover the whole exposed area; the
    // surface therefore has to match the widget's size.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A new cell shows only its background until its first redraw.
    resize(model_.pixelWidth(), model_.pixelHeight());
    surface_ = makeDegitSurface(width(), height(), model_.BackColor());
}

void S_Degit::apply(DegitModel::Effect effect) {
    if (effect == DegitModel::Effect::ResizeAndRedraw) {
        // The size comes first, because redraw draws at the widget's current size.
        resize(model_.pixelWidth(), model_.pixelHeight());
    }
    if (effect != DegitModel::Effect::None) {
        redraw();
    }
}

namespace {

// The smallest rectangle holding every pixel where two pictures of one size differ.
QRect changedRect(const QImage& before, const QImage& after) {
    // Copies of a QImage share their pixel data until one is written to, so equal pointers prove
    // equal pictures without a scan.
    if (before.constBits() == after.constBits()) {
        return {};  // one shared picture
    }
    const int width = after.width();
    int top = -1;
    int bottom = -1;
    int left = width;
    int right = -1;
    for (int y = 0; y < after.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        // Skipping equal rows also guards the two scans below, which have no bound of their own: a
        // row that gets past here has at least one differing pixel to stop them.
        if (std::memcmp(a, b, width * sizeof(QRgb)) == 0) {
            continue;
        }
        if (top < 0) top = y;
        bottom = y;
        int x = 0;
        while (a[x] == b[x]) ++x;
        left = std::min(left, x);
        x = width - 1;
        while (a[x] == b[x]) --x;
        right = std::max(right, x);
    }
    // Both corners are inclusive. If row 3 differs in columns 4 to 6 and row 5 in columns 2 to 5,
    // the result spans columns 2 to 6 and rows 3 to 5, a rectangle of 5 × 3.
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

S_Degit::Drawn S_Degit::drawnFrom() const {
    // The text shown stands here instead of the raw value, so a new value that reads the same on
    // the cell causes no drawing.
    return {model_.shownText(), model_.BaseForeColor(), model_.DegitForeColor(), model_.BackColor(),
            model_.Keta(),      model_.DegitSize(),     model_.DegitStyle(),     size()};
}

void S_Degit::redraw() {
    Drawn now = drawnFrom();
    if (drawn_ == now) {
        return;
    }
    // Qt holds back the resize event of a hidden widget until it is shown, so the surface can
    // still have the old size here. Emptying the record also avoids comparing pictures of
    // different sizes below.
    if (surface_.size() != size()) {
        surface_ = makeDegitSurface(width(), height(), model_.BackColor());
        drawn_.reset();
    }
    // The first write to the copy detaches it, which leaves the old picture intact for the
    // comparison.
    QImage next = surface_;
    DrawDegit(next, model_, model_.Value(), model_.BaseForeColor(), model_.DegitForeColor(),
              drawSettings_);
    // Only the pixels that changed are shown anew, so that the ticket labels overlapping a
    // cell's edge are not painted again for a change that does not reach them. The change is
    // widened to the rows of the digits, so that the cells of a row changing together ask for
    // one band of the board: Qt then joins their rectangles without working the region over.
    QRect changed = rect();
    if (drawn_) {
        changed = changedRect(surface_, next);
        const QRect ink = degitInkRows(model_, size(), model_.BaseForeColor(), drawSettings_);
        if (!changed.isEmpty() && !ink.isEmpty()) {
            // A change in rows 10 to 12 with digits in rows 4 to 20 grows to rows 4 to 20; its
            // columns stay as they are.
            changed.setTop(std::min(changed.top(), ink.top()));
            changed.setBottom(std::max(changed.bottom(), ink.bottom()));
        }
    }
    surface_ = std::move(next);
    drawn_ = std::move(now);
    if (!changed.isEmpty()) {
        update(changed);
    }
}

void S_Degit::setBaseForeColor(uint32_t color) { apply(model_.setBaseForeColor(color)); }
void S_Degit::setDegitForeColor(uint32_t color) { apply(model_.setDegitForeColor(color)); }
void S_Degit::setBackColor(uint32_t color) { apply(model_.setBackColor(color)); }
void S_Degit::setFillZero(int16_t fillZero) { apply(model_.setFillZero(fillZero)); }
void S_Degit::setZeroMode(int16_t zeroMode) { apply(model_.setZeroMode(zeroMode)); }
void S_Degit::setShift(int16_t shift) { apply(model_.setShift(shift)); }
void S_Degit::setKeta(int16_t keta) { apply(model_.setKeta(keta)); }
void S_Degit::setDegitSize(int16_t degitSize) { apply(model_.setDegitSize(degitSize)); }
void S_Degit::setDegitStyle(int16_t degitStyle) { apply(model_.setDegitStyle(degitStyle)); }
void S_Degit::setValue(DegitValue value) { apply(model_.setValue(std::move(value))); }
void S_Degit::setUserSet(bool userSet) { apply(model_.setUserSet(userSet)); }

int32_t S_Degit::ShowSetDlg() {
    int16_t zeroMode = model_.ZeroMode();
    int16_t shift = model_.Shift();
    int16_t fillZero = model_.FillZero();
    const int32_t result =
        Call_dlg100(hwnd(), model_.Keta(), zeroMode, shift, fillZero, cellNumber_);
    // Stored whatever the dialog returns; the result only tells the board whether to pass the
    // settings on to the other cells. This bypasses apply, hence the explicit redraw.
    model_.storeDialogValues(zeroMode, shift, fillZero);
    redraw();
    return result;
}

void S_Degit::ResetDegit(bool lit) {
    const int16_t shift = model_.Shift();
    const int16_t zeroMode = model_.ZeroMode();
    const int16_t fillZero = model_.FillZero();
    setShift(0);
    setZeroMode(0);
    setFillZero(0);
    // A Keta of 3 gives "888"; a negative one counts as 0 and gives an empty text. The three
    // settings are at 0 while the value goes in, and are put back afterwards.
    setValue(lit ? QString(std::max<int>(0, model_.Keta()), u'8') : QString());
    setShift(shift);
    setZeroMode(zeroMode);
    setFillZero(fillZero);
}

void S_Degit::loadStoredDefinition(const QVariantMap& stored) {
    model_.readProperties(stored);
    // The cell keeps its present size and shows bare background until a later redraw.
    surface_.fill(colorFromColorValue(model_.BackColor()));
    drawn_.reset();
    update();
}

QSize S_Degit::sizeHint() const { return QSize(model_.pixelWidth(), model_.pixelHeight()); }

void S_Degit::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area.topLeft(), surface_, area);
}

void S_Degit::resizeEvent(QResizeEvent*) {
    // The kept picture stays where it was; uncovered parts show the background.
    QImage resized = makeDegitSurface(width(), height(), model_.BackColor());
    QPainter painter(&resized);
    painter.drawImage(0, 0, surface_);
    // The painter must finish first: a QImage assigned while being painted on is copied in full
    // instead of shared.
    painter.end();
    surface_ = resized;
    drawn_.reset();
}

void S_Degit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit DblClick();
    }
}
