/*
 * Builds a modal dialog with a slider and a number label for each voice setting, and gives back
 * the chosen settings when it is confirmed. The sliders hold the only copy of the values: the
 * constructor and the defaults button fill them through setSliders, the labels follow their
 * signals, and settings() reads them back. Nothing is stored or applied to a voice here.
 */
#include "sound/widgets/speech_adjust_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

SpeechAdjustDialog::SpeechAdjustDialog(QWidget* owner, const QString& title,
                                       const SpeechSettings& settings)
    : QDialog(owner) {
    setWindowTitle(title);
    setModal(true);

    struct Row {
        const char* caption;
        int minimum;
        int maximum;
    };
    // The rows must keep the order of the Slider enum, since the sliders are created by row number
    // but read as sliders_[Rate], sliders_[Pitch] and sliders_[Volume].
    const std::array<Row, 3> rows{
        {{"速さ", SpeechSettings::kMinRate, SpeechSettings::kMaxRate},
         {"高さ", SpeechSettings::kMinPitch, SpeechSettings::kMaxPitch},
         {"音量", SpeechSettings::kMinVolume, SpeechSettings::kMaxVolume}}};
    auto* grid = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        sliders_[i] = new QSlider(Qt::Horizontal, this);
        sliders_[i]->setRange(rows[i].minimum, rows[i].maximum);
        sliders_[i]->setMinimumWidth(220);
        values_[i] = new QLabel(this);
        values_[i]->setMinimumWidth(32);
        values_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(new QLabel(QString::fromUtf8(rows[i].caption), this), i, 0);
        grid->addWidget(sliders_[i], i, 1);
        grid->addWidget(values_[i], i, 2);
    }

    auto* buttons = new QDialogButtonBox(this);
    okButton_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    // A button with ResetRole neither accepts nor rejects, so the dialog stays open and its click
    // is connected separately below.
    defaultsButton_ = buttons->addButton(QStringLiteral("標準に戻す"), QDialogButtonBox::ResetRole);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    for (int i = 0; i < 3; ++i) {
        connect(sliders_[i], &QSlider::valueChanged, values_[i], qOverload<int>(&QLabel::setNum));
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(defaultsButton_, &QPushButton::clicked, this, [this] { setSliders(SpeechSettings{}); });

    setSliders(settings.clamped());
}

void SpeechAdjustDialog::setSliders(const SpeechSettings& settings) {
    sliders_[Rate]->setValue(settings.rate);
    sliders_[Pitch]->setValue(settings.pitch);
    sliders_[Volume]->setValue(settings.volume);
    for (int i = 0; i < 3; ++i) {
        // A slider sends no valueChanged when its value stays the same, so the labels are also set
        // here: a pitch of 0 on a new slider already at 0 would otherwise leave its label blank.
        values_[i]->setNum(sliders_[i]->value());
    }
}

SpeechSettings SpeechAdjustDialog::settings() const {
    return SpeechSettings{sliders_[Rate]->value(), sliders_[Pitch]->value(),
                          sliders_[Volume]->value()};
}

std::optional<SpeechSettings> adjustSpeech(QWidget* owner, const QString& title,
                                           const SpeechSettings& current) {
    SpeechAdjustDialog dialog(owner, title, current);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.settings();
}
