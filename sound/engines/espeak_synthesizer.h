#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "sound/speech_settings.h"

// espeak-ng's Japanese voice, rendering a kana sentence into mono 16-bit samples. All
// synthesizers share the library's one state; each call sets the voice settings it needs.
//
// The library is not thread-safe, so every call into it runs on one long-lived voice thread:
// create and synthesize hand their work to it and wait, while a speaking engine gives it whole
// sentences to render in chunks and does not wait.
class EspeakSynthesizer {
  public:
    // Gets each buffer of samples as it is rendered; returning false ends the sentence there.
    using SampleSink = std::function<bool(const int16_t* samples, size_t count)>;

    // nullptr, with the reason in failure, when the voice data is missing.
    static std::unique_ptr<EspeakSynthesizer> create(QString* failure);

    // Starts setting the library up on the voice thread and returns at once, so that the voice
    // data is read while the windows are made; create then waits only for what is left.
    static void prepare();

    // Runs task on the voice thread after the tasks given before it, and returns at once.
    static void runOnVoiceThread(std::function<void()> task);

    EspeakSynthesizer(const EspeakSynthesizer&) = delete;
    EspeakSynthesizer& operator=(const EspeakSynthesizer&) = delete;

    int sampleRate() const { return sampleRate_; }

    // The samples of the sentence; nothing when the synthesizer reports an error. Waits for the
    // voice thread to render the whole sentence.
    std::optional<std::vector<int16_t>> synthesize(const QString& kana,
                                                   const SpeechSettings& settings);

    // Renders the sentence into sink, in buffers of kChunkMs, on the calling thread, which must
    // be the voice thread (inside a task given to runOnVoiceThread). False when the synthesizer
    // reports an error; a sentence ended by the sink is no error.
    bool synthesizeInChunks(const QString& kana, const SpeechSettings& settings,
                            const SampleSink& sink);

    // The length of the buffers the library hands over: short, so that speech starts soon.
    static constexpr int kChunkMs = 50;

  private:
    explicit EspeakSynthesizer(int sampleRate) : sampleRate_(sampleRate) {}

    int sampleRate_;
};
