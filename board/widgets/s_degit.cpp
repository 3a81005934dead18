#include "board/widgets/s_degit.h"

#include <QMouseEvent>
#include <QPainter>

#include "board/degit_painter.h"
#include "platform/color_value.h"
#include "reslib/widgets/dlg100.h"

S_Degit::S_Degit(QWidget* parent)
    : QWidget(parent), drawSettings_(degitDrawSettingsForThisPlatform()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A new cell shows only its background until its first redraw.
    resize(model_.pixelWidth(), model_.pixelHeight());
    surface_ = makeDegitSurface(width(), height(), model_.BackColor());
}

void S_Degit::apply(DegitModel::Effect effect) {
    if (effect == DegitModel::Effect::ResizeAndRedraw) {
        resize(model_.pixelWidth(), model_.pixelHeight());
    }
    if (effect != DegitModel::Effect::None) {
        redraw();
    }
}

void S_Degit::redraw() {
    if (surface_.size() != size()) {
        surface_ = makeDegitSurface(width(), height(), model_.BackColor());
    }
    DrawDegit(surface_, model_, model_.Value(), model_.BaseForeColor(), model_.DegitForeColor(),
              drawSettings_);
    update();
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
    const int32_t result = Call_dlg100(hwnd(), model_.Keta(), zeroMode, shift, fillZero);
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
    setValue(lit ? QString(std::max<int>(0, model_.Keta()), u'8') : QString());
    setShift(shift);
    setZeroMode(zeroMode);
    setFillZero(fillZero);
}

void S_Degit::loadStoredDefinition(const QVariantMap& stored) {
    model_.readProperties(stored);
    surface_.fill(colorFromColorValue(model_.BackColor()));
    update();
}

QSize S_Degit::sizeHint() const { return QSize(model_.pixelWidth(), model_.pixelHeight()); }

void S_Degit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, surface_);
}

void S_Degit::resizeEvent(QResizeEvent*) {
    // The kept picture stays where it was; uncovered parts show the background.
    QImage resized = makeDegitSurface(width(), height(), model_.BackColor());
    QPainter painter(&resized);
    painter.drawImage(0, 0, surface_);
    painter.end();
    surface_ = resized;
}

void S_Degit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit DblClick();
    }
}
