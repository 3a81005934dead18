#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QString>

#include "sound/speech_settings.h"

class QWidget;

// Shows the voice's adjustment dialog over owner and gives the confirmed settings, or none when
// the dialog was cancelled. The dialog is a window, so the engine is handed it from outside.
using SpeechAdjuster = std::function<std::optional<SpeechSettings>(
    QWidget* owner, const QString& title, const SpeechSettings& current)>;

// The speech component the announcements use: speak a sentence, stop, report, adjust.
// Announcement code holds it through this interface so its tests can use a recording fake.
class SpeechEngine {
  public:
    virtual ~SpeechEngine() = default;

    // Starts speaking the sentence and returns at once; ends any sentence still playing.
    virtual void SpeakText(const QString& text) = 0;

    // Ends the speech in progress at once; nothing happens when none is.
    virtual void StopSpeech() = 0;

    // -1 (True) when the last sentence could not be spoken, 0 otherwise.
    virtual int32_t SpeechStatus() const = 0;

    // The engine's own modal adjustment dialog over owner.
    virtual void ShowAdjustDialog(QWidget* owner, const QString& title) = 0;
};
