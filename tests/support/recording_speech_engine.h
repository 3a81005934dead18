#pragma once

#include <cstdint>

#include <QString>
#include <QStringList>

#include "sound/sound_ports.h"

// A speech engine that records its calls in order ("StopSpeech", "SpeakText:<text>",
// "ShowAdjustDialog:<title>") and reports the status it is given. The readings are kept apart
// from the calls: they are set at every route setting, which the call lists are not about.
class RecordingSpeechEngine final : public SpeechEngine {
  public:
    explicit RecordingSpeechEngine(bool* destroyed = nullptr) : destroyed_(destroyed) {}
    ~RecordingSpeechEngine() override {
        if (destroyed_) {
            *destroyed_ = true;
        }
    }

    void SpeakText(const QString& text) override {
        calls.append(QStringLiteral("SpeakText:") + text);
    }
    void StopSpeech() override { calls.append(QStringLiteral("StopSpeech")); }
    int32_t SpeechStatus() const override { return status; }
    void ShowAdjustDialog(QWidget* owner, const QString& title) override {
        dialogOwner = owner;
        calls.append(QStringLiteral("ShowAdjustDialog:") + title);
    }

    void SetReadings(ReadingTable table) override {
        readings = std::move(table);
        ++readingsSet;
    }

    bool isSpeaking() const override { return speaking; }

    QStringList calls;
    // What isSpeaking answers: a test says when its sentence ends.
    bool speaking = false;
    ReadingTable readings;
    int readingsSet = 0;
    int32_t status = 0;
    QWidget* dialogOwner = nullptr;

  private:
    bool* destroyed_;
};
