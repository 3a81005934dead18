#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "sound/speech_settings.h"

// espeak-ng's Japanese voice, rendering a kana sentence into mono 16-bit samples. All
// synthesizers share the library's one state; each call sets the voice settings it needs.
class EspeakSynthesizer {
  public:
    // nullptr, with the reason in failure, when the voice data is missing.
    static std::unique_ptr<EspeakSynthesizer> create(QString* failure);

    EspeakSynthesizer(const EspeakSynthesizer&) = delete;
    EspeakSynthesizer& operator=(const EspeakSynthesizer&) = delete;

    int sampleRate() const { return sampleRate_; }

    // The samples of the sentence; nothing when the synthesizer reports an error.
    std::optional<std::vector<int16_t>> synthesize(const QString& kana,
                                                   const SpeechSettings& settings);

  private:
    explicit EspeakSynthesizer(int sampleRate) : sampleRate_(sampleRate) {}

    int sampleRate_;
};
