#include "reslib/widgets/dlg100.h"

#include <algorithm>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

Dlg100::Dlg100(QWidget* owner, int16_t keta, int16_t zeroMode, int16_t shift, int16_t fillZero,
               int cellNumber)
    : QDialog(owner),
      zeroModeList_(new QComboBox(this)),
      shiftBox_(new QSpinBox(this)),
      fillZeroBox_(new QSpinBox(this)) {
    setWindowTitle(cellNumber > 0 ? QStringLiteral("表示桁の設定（%1 コマ目）").arg(cellNumber)
                                  : QStringLiteral("表示桁の設定"));

    zeroModeList_->setObjectName(QStringLiteral("zeroMode"));
    zeroModeList_->addItem(QStringLiteral("0 と空欄は何も表示しない"));
    zeroModeList_->addItem(QStringLiteral("0 と空欄は 0 を表示する"));
    zeroModeList_->addItem(QStringLiteral("-1 は 0 を表示し、0 は何も表示しない"));
    zeroModeList_->addItem(QStringLiteral("-1、0 と空欄は 0 を表示する"));
    shiftBox_->setObjectName(QStringLiteral("shift"));
    fillZeroBox_->setObjectName(QStringLiteral("fillZero"));
    const int positions = std::max<int>(1, keta);
    shiftBox_->setRange(0, positions - 1);
    fillZeroBox_->setRange(0, positions);
    fillZeroBox_->setSpecialValueText(QStringLiteral("しない"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("ゼロの表示"), zeroModeList_);
    form->addRow(QStringLiteral("桁ずらし"), shiftBox_);
    form->addRow(QStringLiteral("ゼロ埋めの桁数"), fillZeroBox_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Values outside the choices (a damaged store) show as the nearest one.
    zeroModeList_->setCurrentIndex(std::clamp<int>(zeroMode, 0, 3));
    shiftBox_->setValue(shift);
    fillZeroBox_->setValue(fillZero);
}

int16_t Dlg100::zeroMode() const { return static_cast<int16_t>(zeroModeList_->currentIndex()); }

int16_t Dlg100::shift() const { return static_cast<int16_t>(shiftBox_->value()); }

int16_t Dlg100::fillZero() const { return static_cast<int16_t>(fillZeroBox_->value()); }

int32_t Call_dlg100(QWidget* owner, int16_t Keta, int16_t& ZeroMode, int16_t& Shift,
                    int16_t& FillZero, int cellNumber) {
    Dlg100 dialog(owner, Keta, ZeroMode, Shift, FillZero, cellNumber);
    if (dialog.exec() != QDialog::Accepted) {
        return 0;
    }
    ZeroMode = dialog.zeroMode();
    Shift = dialog.shift();
    FillZero = dialog.fillZero();
    return 1;
}
