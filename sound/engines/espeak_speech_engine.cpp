/*
 * Speaks one sentence at a time on the mixer's speech channel. SpeakText ends the sentence before,
 * starts a new SpeechStream on the channel and hands the rendering to the voice thread, where
 * renderSentence cuts the text into phrases, synthesizes their readings, converts the sound to the
 * mixer's format and pushes the chunks. The audio thread takes them out through fill. The stream,
 * under its mutex, is what the threads share, and its ended flag stops the rendering when the
 * sentence is cut off.
 */
#include "sound/engines/espeak_speech_engine.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>

#include <SDL.h>

#include <QStringList>

#include "sound/engines/audio_mixer.h"

// One sentence on its way from the voice thread, which renders it, to the audio thread, which
// plays it. Either side may end it: the engine when the sentence is stopped, the mixer when the
// speech channel is halted.
class SpeechStream final : public MixerStream {
  public:
    explicit SpeechStream(size_t chunkLimit) : chunkLimit_(chunkLimit) {}

    // Voice thread. Waits while the queue is full; false once the sentence has ended.
    bool push(std::vector<uint8_t> chunk) {
        std::unique_lock lock(mutex_);
        // Spent chunks are freed here, not on the audio thread.
        spent_.clear();
        // end() must wake this wait too: with a full queue and a halted channel no fill would come
        // to make room, and the voice thread would hang.
        room_.wait(lock, [this] { return ended_ || chunks_.size() < chunkLimit_; });
        if (ended_) {
            return false;
        }
        if (!chunk.empty()) {
            chunks_.push_back(std::move(chunk));
            peakChunks_ = std::max(peakChunks_, chunks_.size());
        }
        return true;
    }

    // Voice thread: nothing more will come.
    void finish(bool failed) {
        std::lock_guard lock(mutex_);
        rendered_ = true;
        failed_ = failed;
    }

    // Can run twice for one sentence, through halted() and then from StopSpeech, so it must stay
    // harmless to repeat. The offset goes back to 0 with the chunks it pointed into.
    void end() {
        {
            std::lock_guard lock(mutex_);
            ended_ = true;
            chunks_.clear();
            offset_ = 0;
        }
        room_.notify_all();
    }

    bool ended() const {
        std::lock_guard lock(mutex_);
        return ended_;
    }

    // Audio thread: the next len bytes of the sentence, silence where there is none yet; false
    // once the last of it has been given.
    bool fill(uint8_t* out, size_t len) override {
        size_t done = 0;
        bool freed = false;
        bool more = true;
        {
            std::lock_guard lock(mutex_);
            while (done < len && !chunks_.empty()) {
                const std::vector<uint8_t>& front = chunks_.front();
                // With 2048 bytes asked for and a 1500-byte chunk read up to 1000, this copies
                // 500, and the next round takes up to 1548 from the next chunk.
                const size_t count = std::min(len - done, front.size() - offset_);
                std::memcpy(out + done, front.data() + offset_, count);
                done += count;
                offset_ += count;
                if (offset_ == front.size()) {
                    spent_.push_back(std::move(chunks_.front()));
                    chunks_.pop_front();
                    offset_ = 0;
                    freed = true;
                }
            }
            sounding_ = sounding_ || done > 0;
            // An empty queue alone is no end: the voice may just be behind, and the channel must
            // go on with silence until finish() has been called.
            more = !ended_ && !(rendered_ && chunks_.empty());
        }
        std::memset(out + done, 0, len - done);
        if (freed) {
            room_.notify_one();
        }
        return more;
    }

    void halted() override { end(); }

    bool playedOut() const {
        std::lock_guard lock(mutex_);
        return ended_ || (rendered_ && chunks_.empty());
    }

    bool failed() const {
        std::lock_guard lock(mutex_);
        return failed_;
    }

    EspeakSpeechEngine::Progress progress() const {
        std::lock_guard lock(mutex_);
        return {sounding_, rendered_, peakChunks_};
    }

  private:
    const size_t chunkLimit_;
    mutable std::mutex mutex_;
    std::condition_variable room_;
    std::deque<std::vector<uint8_t>> chunks_;
    std::vector<std::vector<uint8_t>> spent_;
    size_t offset_ = 0;  // into the first chunk
    size_t peakChunks_ = 0;
    bool sounding_ = false;
    bool rendered_ = false;
    bool failed_ = false;
    bool ended_ = false;
};

namespace {

// A phrase this long is cut at a comma or blank, or else where it is: reading a long phrase
// would hold up the first sound, and the voice would run on without a pause anyway.
constexpr int kLongPhrase = 120;

// The ASCII full stop is left out, so a number such as 3.5 stays in one phrase.
bool endsSentence(QChar c) {
    return c == u'。' || c == u'．' || c == u'！' || c == u'？' || c == u'!' || c == u'?' ||
           c == u'\n';
}

bool endsClause(QChar c) { return c == u'、' || c == u'，' || c == u',' || c.isSpace(); }

// The sentence in the pieces it is read and rendered in, each ending with its punctuation.
QStringList phrasesOf(const QString& text) {
    QStringList phrases;
    qsizetype start = 0;
    qsizetype lastClause = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (endsClause(text[i])) {
            lastClause = i;
        }
        qsizetype end = -1;
        if (endsSentence(text[i])) {
            end = i + 1;
        } else if (i + 1 - start >= kLongPhrase) {
            // With the one comma at index 50, the limit is met at index 119 and the cut falls
            // after the comma: a phrase of 51 characters, the rest being scanned again from index
            // 51.
            end = lastClause >= start ? lastClause + 1 : i + 1;
        }
        if (end > 0) {
            phrases.append(text.mid(start, end - start));
            start = end;
            i = end - 1;
            lastClause = -1;
        }
    }
    if (start < text.size()) {
        phrases.append(text.mid(start));
    }
    return phrases;
}

// Voice thread: reads, renders and converts the sentence into stream, phrase by phrase.
void renderSentence(const QString& text, const KanaReader& reader, const ReadingTable& readings,
                    EspeakSynthesizer& synthesizer, const SpeechSettings& settings, int mixerRate,
                    int mixerChannels, SpeechStream& stream) {
    // One converter serves the whole sentence, so the resampling carries over from chunk to chunk
    // and is flushed just once, at the end.
    SDL_AudioStream* converter =
        SDL_NewAudioStream(AUDIO_S16SYS, 1, synthesizer.sampleRate(), AUDIO_S16SYS,
                           static_cast<Uint8>(mixerChannels), mixerRate);
    if (!converter) {
        stream.finish(true);
        return;
    }
    const auto passConverted = [&] {
        const int available = SDL_AudioStreamAvailable(converter);
        if (available <= 0) {
            return !stream.ended();
        }
        std::vector<uint8_t> chunk(static_cast<size_t>(available));
        const int got = SDL_AudioStreamGet(converter, chunk.data(), available);
        chunk.resize(got > 0 ? static_cast<size_t>(got) : 0);
        return stream.push(std::move(chunk));
    };
    // Starts true so that a text with nothing to read does not finish as failed.
    bool rendered = true;
    for (const QString& phrase : phrasesOf(text)) {
        if (stream.ended()) {
            break;
        }
        const QString reading = reader.readingOf(phrase, readings);
        // The synthesizer renders a moment of silence even for nothing.
        if (reading.trimmed().isEmpty()) {
            continue;
        }
        rendered = synthesizer.synthesizeInChunks(
            reading, settings, [&](const int16_t* samples, size_t count) {
                if (SDL_AudioStreamPut(converter, samples, static_cast<int>(count * 2)) != 0) {
                    return false;
                }
                return passConverted();
            });
        if (!rendered) {
            break;
        }
    }
    if (rendered && !stream.ended()) {
        // Without the flush, the samples the converter still holds back would be missing from the
        // end of the sentence.
        SDL_AudioStreamFlush(converter);
        passConverted();
    }
    SDL_FreeAudioStream(converter);
    // A stop makes push return false and so can cut the synthesis short as well; ended() keeps
    // that from being reported as a failure. Until finish is called, fill goes on asking for more,
    // even with an empty queue.
    stream.finish(!rendered && !stream.ended());
}

}  // namespace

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

void EspeakSpeechEngine::prepare() { EspeakSynthesizer::prepare(); }

// settings_ is loaded from the member settingsPath_, since the parameter has been moved from by
// then; settingsPath_ must therefore be declared before settings_.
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

// The voice thread's task may outlive the engine: it shares the reader, synthesizer and stream and
// captures no this pointer, so the sentence is ended here without waiting for the task.
EspeakSpeechEngine::~EspeakSpeechEngine() { StopSpeech(); }

void EspeakSpeechEngine::SpeakText(const QString& text) {
    StopSpeech();
    status_ = 0;
    if (text.trimmed().isEmpty()) {
        return;
    }
    auto stream = std::make_shared<SpeechStream>(kQueuedChunkLimit);
    // The stream goes on the channel before anything is rendered and gives silence until the first
    // chunk. play also reopens a closed device, so the rate and channel count read below are those
    // of the device now open.
    if (!mixer_->play(AudioMixer::kSpeechChannel, stream)) {
        status_ = -1;
        return;
    }
    stream_ = stream;
    EspeakSynthesizer::runOnVoiceThread([text, reader = reader_, readings = readings_,
                                         synthesizer = synthesizer_, settings = settings_,
                                         rate = mixer_->sampleRate(),
                                         channels = mixer_->channelCount(), stream] {
        if (!stream->ended()) {
            renderSentence(text, *reader, *readings, *synthesizer, settings, rate, channels,
                           *stream);
        }
    });
}

void EspeakSpeechEngine::StopSpeech() {
    mixer_->halt(AudioMixer::kSpeechChannel);
    if (stream_) {
        // The halt reaches the stream only through an effect still on the channel; ending it here
        // covers the other cases too.
        stream_->end();
        // Kept in status_, because SpeechStatus can no longer ask the stream once it is dropped.
        if (stream_->failed()) {
            status_ = -1;
        }
        stream_.reset();
    }
}

int32_t EspeakSpeechEngine::SpeechStatus() const {
    return stream_ && stream_->failed() ? -1 : status_;
}

bool EspeakSpeechEngine::isSpeaking() const {
    return stream_ && !stream_->playedOut() && mixer_->isPlaying(AudioMixer::kSpeechChannel);
}

EspeakSpeechEngine::Progress EspeakSpeechEngine::progress() const {
    return stream_ ? stream_->progress() : Progress{};
}

void EspeakSpeechEngine::ShowAdjustDialog(QWidget* owner, const QString& title) {
    if (!adjuster_) {
        return;
    }
    // No choice leaves the settings and their file as they were. A sentence already handed to the
    // voice thread keeps its own copy, so new settings are heard from the next SpeakText.
    if (std::optional<SpeechSettings> chosen = adjuster_(owner, title, settings_)) {
        settings_ = *chosen;
        saveSpeechSettings(settingsPath_, settings_);
    }
}

void EspeakSpeechEngine::SetReadings(ReadingTable readings) {
    // A new table replaces the old one rather than changing it, since the voice thread may still
    // be reading the old one through its own pointer.
    readings_ = std::make_shared<const ReadingTable>(std::move(readings));
}
