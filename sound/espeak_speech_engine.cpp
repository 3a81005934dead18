/*
 * Speaks a sentence in stages: the reader makes kana, the synthesizer renders mono samples, and an
 * SDL stream converts them for the mixer's speech channel. The factory collects these parts and
 * gives an engine only when it has them all. The converted bytes and the chunk over them belong to
 * the current sentence, so it is stopped before they are replaced and at destruction. The voice
 * settings kept here go into each rendering.
 */
#include "sound/espeak_speech_engine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "sound/audio_mixer.h"

EspeakSpeechEngine::Creation EspeakSpeechEngine::create(const QString& settingsPath,
                                                        SpeechAdjuster adjuster) {
    Creation result;
    std::unique_ptr<KanaReader> reader = KanaReader::create(&result.failure);
    if (!reader) {
        return result;
    }
    std::unique_ptr<EspeakSynthesizer> synthesizer = EspeakSynthesizer::create(&result.failure);
    if (!synthesizer) {
        return result;
    }
    // Acquired last, so a missing dictionary or voice is reported without asking for the device.
    std::shared_ptr<AudioMixer> mixer = AudioMixer::acquire();
    if (!mixer) {
        result.failure = QStringLiteral("音声を出力する装置がありません");
        return result;
    }
    result.engine.reset(new EspeakSpeechEngine(std::move(reader), std::move(synthesizer),
                                               std::move(mixer), settingsPath,
                                               std::move(adjuster)));
    return result;
}

// The settings are loaded through the member path, since the parameter has been moved from by
// then; settingsPath_ must therefore stay declared before settings_.
EspeakSpeechEngine::EspeakSpeechEngine(std::unique_ptr<KanaReader> reader,
                                       std::unique_ptr<EspeakSynthesizer> synthesizer,
                                       std::shared_ptr<AudioMixer> mixer, QString settingsPath,
                                       SpeechAdjuster adjuster)
    : reader_(std::move(reader)),
      synthesizer_(std::move(synthesizer)),
      mixer_(std::move(mixer)),
      settingsPath_(std::move(settingsPath)),
      adjuster_(std::move(adjuster)),
      settings_(loadSpeechSettings(settingsPath_)) {}

// The body runs before the members are destroyed, so the channel is halted while mixer_ and audio_
// still exist.
EspeakSpeechEngine::~EspeakSpeechEngine() { StopSpeech(); }

void EspeakSpeechEngine::SpeakText(const QString& text) {
    // Comes before the blank check, so blank text also silences the previous sentence.
    StopSpeech();
    status_ = 0;
    const QString reading = reader_->readingOf(text);
    // The synthesizer renders a moment of silence even for nothing.
    if (reading.trimmed().isEmpty()) {
        return;
    }
    const std::optional<std::vector<int16_t>> samples =
        synthesizer_->synthesize(reading, settings_);
    // A failed rendering, conversion or start sets -1; blank text and an empty rendering leave 0.
    if (!samples) {
        status_ = -1;
        return;
    }
    if (samples->empty()) {
        return;
    }
    audio_ = toMixerFormat(*samples);
    if (audio_.empty()) {
        status_ = -1;
        return;
    }
    // The chunk points at these bytes without copying them, so audio_ must stay unchanged until
    // the chunk is freed.
    chunk_ = Mix_QuickLoad_RAW(audio_.data(), static_cast<Uint32>(audio_.size()));
    if (!chunk_ || Mix_PlayChannel(AudioMixer::kSpeechChannel, chunk_, 0) < 0) {
        status_ = -1;
    }
}

void EspeakSpeechEngine::StopSpeech() {
    // Halt, free, clear, in this order: the mixer must stop reading the samples before they go.
    Mix_HaltChannel(AudioMixer::kSpeechChannel);
    if (chunk_) {
        Mix_FreeChunk(chunk_);
        chunk_ = nullptr;
    }
    audio_.clear();
}

bool EspeakSpeechEngine::isSpeaking() const {
    // chunk_ stays set after the sentence has played out, so the channel is asked as well.
    return chunk_ && Mix_Playing(AudioMixer::kSpeechChannel) != 0;
}

void EspeakSpeechEngine::ShowAdjustDialog(QWidget* owner, const QString& title) {
    if (!adjuster_) {
        return;
    }
    // A cancelled dialog changes neither the settings nor the file. Confirmed settings are heard
    // from the next SpeakText on, as the current sentence is already rendered.
    if (std::optional<SpeechSettings> chosen = adjuster_(owner, title, settings_)) {
        settings_ = *chosen;
        saveSpeechSettings(settingsPath_, settings_);
    }
}

// One second at 22050 Hz mono, 44100 bytes, becomes about 176400 bytes for a 44100 Hz stereo
// mixer. An empty result means failure to SpeakText.
std::vector<uint8_t> EspeakSpeechEngine::toMixerFormat(const std::vector<int16_t>& samples) const {
    std::vector<uint8_t> out;
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_S16SYS, 1, synthesizer_->sampleRate(), AUDIO_S16SYS,
                           static_cast<Uint8>(mixer_->channelCount()), mixer_->sampleRate());
    if (!stream) {
        return out;
    }
    SDL_AudioStreamPut(stream, samples.data(), static_cast<int>(samples.size() * 2));
    // Without the flush the stream may hold back the last samples, and the sentence would lose its
    // end.
    SDL_AudioStreamFlush(stream);
    out.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
    const int got = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()));
    out.resize(got > 0 ? static_cast<size_t>(got) : 0);
    SDL_FreeAudioStream(stream);
    return out;
}
