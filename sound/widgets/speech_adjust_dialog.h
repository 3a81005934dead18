#pragma once

#include <array>
#include <optional>

#include <QDialog>

#include "sound/speech_settings.h"

class QLabel;
class QPushButton;
class QSlider;

// The speech engine's adjustment dialog: speed, pitch and volume of the voice.
class SpeechAdjustDialog : public QDialog {
    Q_OBJECT

  public:
    SpeechAdjustDialog(QWidget* owner, const QString& title, const SpeechSettings& settings);

    // The values the sliders show now.
    SpeechSettings settings() const;

    enum Slider { Rate, Pitch, Volume };
    QSlider* slider(Slider which) const { return sliders_[which]; }
    QPushButton* defaultsButton() const { return defaultsButton_; }
    QPushButton* okButton() const { return okButton_; }

  private:
    void setSliders(const SpeechSettings& settings);

    std::array<QSlider*, 3> sliders_{};
    std::array<QLabel*, 3> values_{};
    QPushButton* defaultsButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

// Opens the dialog modally over owner: the confirmed settings, or none when cancelled.
std::optional<SpeechSettings> adjustSpeech(QWidget* owner, const QString& title,
                                           const SpeechSettings& current);
