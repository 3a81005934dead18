#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "sound/engines/espeak_synthesizer.h"
#include "sound/engines/kana_reader.h"
#include "sound/sound_ports.h"
#include "sound/speech_settings.h"

class AudioMixer;
class SpeechStream;

// The speech engine: MeCab gives the reading, espeak-ng renders it, and the sentence plays on
// the mixer's speech channel beside the sound channels.
//
// A sentence is read and rendered phrase by phrase on the voice thread and plays from its first
// chunk on, while the rest is still being rendered. The voice thread keeps at most
// kQueuedChunkLimit chunks ahead of the mixer and waits for it, so a sentence of any length
// takes the same memory; the UI thread never waits for either.
class EspeakSpeechEngine final : public SpeechEngine {
  public:
    // Chunks of EspeakSynthesizer::kChunkMs each: enough to ride over a slow phrase.
    static constexpr size_t kQueuedChunkLimit = 8;

    struct Creation {
        std::unique_ptr<EspeakSpeechEngine> engine;
        QString failure;  // why there is no engine, in Japanese
    };

    // Fails, with a reason and no engine, when the reading dictionary, the voice data or the
    // audio device is missing. The voice settings come from settingsPath and go back there
    // when the adjustment dialog is confirmed; without an adjuster there is no dialog.
    static Creation create(const QString& settingsPath = defaultSpeechSettingsPath(),
                           SpeechAdjuster adjuster = {});

    // Starts reading the voice data in the background; create made later waits less.
    static void prepare();

    ~EspeakSpeechEngine() override;

    void SpeakText(const QString& text) override;
    void StopSpeech() override;
    int32_t SpeechStatus() const override;
    void ShowAdjustDialog(QWidget* owner, const QString& title) override;
    void SetReadings(ReadingTable readings) override;

    const SpeechSettings& settings() const { return settings_; }
    // From SpeakText until the mixer has taken the last of the sentence.
    bool isSpeaking() const override;

    // For tests and the benchmark: how far the sentence being spoken has come.
    struct Progress {
        bool sounding = false;  // the mixer has taken sound of it
        bool rendered = false;  // the voice thread is done with it
        size_t peakQueuedChunks = 0;
    };
    Progress progress() const;

  private:
    EspeakSpeechEngine(std::unique_ptr<KanaReader> reader,
                       std::unique_ptr<EspeakSynthesizer> synthesizer,
                       std::shared_ptr<AudioMixer> mixer, QString settingsPath,
                       SpeechAdjuster adjuster);

    // Shared with the tasks on the voice thread, which may outlive the engine by a moment.
    std::shared_ptr<KanaReader> reader_;
    std::shared_ptr<EspeakSynthesizer> synthesizer_;
    std::shared_ptr<AudioMixer> mixer_;
    QString settingsPath_;
    SpeechAdjuster adjuster_;
    SpeechSettings settings_;
    // Taken by each sentence as it starts, so a new table never changes one on its way.
    std::shared_ptr<const ReadingTable> readings_ = std::make_shared<const ReadingTable>();
    std::shared_ptr<SpeechStream> stream_;
    int32_t status_ = 0;
};
