#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "sound/espeak_synthesizer.h"
#include "sound/kana_reader.h"
#include "sound/speech_engine.h"
#include "sound/speech_settings.h"

struct Mix_Chunk;
class AudioMixer;

// Shows the voice's adjustment dialog over owner and gives the confirmed settings, or none when
// the dialog was cancelled. The dialog is a window, so the engine is handed it from outside.
using SpeechAdjuster = std::function<std::optional<SpeechSettings>(
    QWidget* owner, const QString& title, const SpeechSettings& current)>;

// The speech engine: MeCab gives the reading, espeak-ng renders it, and the sentence plays on
// the mixer's speech channel beside the sound channels.
class EspeakSpeechEngine final : public SpeechEngine {
  public:
    struct Creation {
        std::unique_ptr<EspeakSpeechEngine> engine;
        QString failure;  // why there is no engine, in Japanese
    };

    // Fails, with a reason and no engine, when the reading dictionary, the voice data or the
    // audio device is missing. The voice settings come from settingsPath and go back there
    // when the adjustment dialog is confirmed; without an adjuster there is no dialog.
    static Creation create(const QString& settingsPath = defaultSpeechSettingsPath(),
                           SpeechAdjuster adjuster = {});

    ~EspeakSpeechEngine() override;

    void SpeakText(const QString& text) override;
    void StopSpeech() override;
    int32_t SpeechStatus() const override { return status_; }
    void ShowAdjustDialog(QWidget* owner, const QString& title) override;

    const SpeechSettings& settings() const { return settings_; }
    bool isSpeaking() const;

  private:
    EspeakSpeechEngine(std::unique_ptr<KanaReader> reader,
                       std::unique_ptr<EspeakSynthesizer> synthesizer,
                       std::shared_ptr<AudioMixer> mixer, QString settingsPath,
                       SpeechAdjuster adjuster);

    // The synthesizer's mono samples in the mixer's rate and channel count.
    std::vector<uint8_t> toMixerFormat(const std::vector<int16_t>& samples) const;

    std::unique_ptr<KanaReader> reader_;
    std::unique_ptr<EspeakSynthesizer> synthesizer_;
    std::shared_ptr<AudioMixer> mixer_;
    QString settingsPath_;
    SpeechAdjuster adjuster_;
    SpeechSettings settings_;
    // The playing sentence; the chunk refers to audio_ without owning it.
    std::vector<uint8_t> audio_;
    Mix_Chunk* chunk_ = nullptr;
    int32_t status_ = 0;
};
