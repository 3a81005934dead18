#include "sound/engines/audio_mixer.h"

#include <atomic>
#include <cstring>
#include <optional>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>

#include "sound/engines/output_clock.h"
#include "sound/engines/sound_font.h"

struct AudioMixer::StreamSlot {
    AudioMixer* mixer;
    int channel;
    uint64_t generation;
    std::shared_ptr<MixerStream> stream;
    // Audio thread: the UI thread has been told of the end once.
    bool endTold = false;
};

#include "sound/audio_tap.h"

namespace {

// 11.6 ms at 44.1 kHz: a sound or sentence starts within one display frame of being asked for.
constexpr int kBufferFrames = 512;
// SDL's dummy device waits 5 ms after a buffer of 5.8 ms: the 0.8 ms between leave the clock
// room to wait in, and to make up a late buffer in (see OutputClock).
constexpr int kDummyBufferFrames = 256;

// Long enough that the carrier seldom wraps, so streams are asked for whole device buffers.
std::array<uint8_t, 16384> silence{};

std::weak_ptr<AudioMixer>& sharedMixer() {
    static std::weak_ptr<AudioMixer> mixer;
    return mixer;
}

// The mixer the audio thread tells of ended channels; set while its device may be open.
std::atomic<AudioMixer*> listening{nullptr};

// Found by the UI thread, or by the opening thread before the UI thread takes its result, so
// plain variables do.
bool failedOpen = false;
int openAttemptCount = 0;

// The opening started by openInBackground: its answer until an acquire takes it, and its
// thread, which may still be letting go of SDL's audio after a failure.
struct PendingOpening {
    std::future<bool> opened;
    std::thread thread;
};
PendingOpening& pending() {
    static PendingOpening opening;
    return opening;
}
// The format the opening thread found, read once its answer has been taken.
int pendingRate = 0;
int pendingChannels = 0;

void joinOpeningThread() {
    if (pending().thread.joinable()) {
        pending().thread.join();
    }
}

void closeDevice() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The device a capture keeps open.
std::shared_ptr<AudioMixer>& capturedMixer() {
    static std::shared_ptr<AudioMixer> mixer;
    return mixer;
}

// What the audio thread does after each buffer is mixed: the copy for a capture, and the
// wait that holds a device which would run ahead to the clock. Both are set while SDL_mixer
// holds the device's lock (Mix_SetPostMix), so the audio thread sees each whole.
struct AfterMix {
    AudioTap* tap = nullptr;
    std::optional<OutputClock> clock;
    int channels = 2;
};
AfterMix& afterMix() {
    static AfterMix hooks;
    return hooks;
}

void runAfterMix(void* hooks, Uint8* stream, int length) {
    auto* after = static_cast<AfterMix*>(hooks);
    const size_t samples = size_t(length) / sizeof(int16_t);
    if (after->tap) after->tap->push(reinterpret_cast<const int16_t*>(stream), samples);
    if (after->clock) after->clock->keepPace(samples / size_t(std::max(after->channels, 1)));
}

// Changes what runs after each buffer: the audio thread is out of the hook while it changes.
template <typename Change>
void changeAfterMix(Change change) {
    Mix_SetPostMix(nullptr, nullptr);
    change(afterMix());
    const AfterMix& after = afterMix();
    if (after.tap || after.clock) Mix_SetPostMix(&runAfterMix, &afterMix());
}

bool isDummyDevice() {
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver != nullptr && std::strcmp(driver, "dummy") == 0;
}

}  // namespace

std::shared_ptr<AudioMixer> AudioMixer::acquire() {
    if (pending().opened.valid()) {
        if (!pending().opened.get()) {
            return nullptr;
        }
        return adopt({pendingRate, pendingChannels});
    }
    if (auto mixer = sharedMixer().lock()) {
        return mixer;
    }
    if (failedOpen) {
        return nullptr;
    }
    return open();
}

AudioMixer::BackgroundOpening AudioMixer::openInBackground() {
    if (!pending().opened.valid() && sharedMixer().expired() && !failedOpen) {
        joinOpeningThread();
        std::promise<bool> answer;
        pending().opened = answer.get_future();
        pending().thread = std::thread([answer = std::move(answer)]() mutable {
            Format format;
            const bool opened = openDevice(&format);
            pendingRate = format.sampleRate;
            pendingChannels = format.channelCount;
            answer.set_value(opened);
            // Letting go of SDL's audio after a failure waits for its device watching to
            // notice, up to a tenth of a second: after the answer, so that nobody waits for it.
            if (!opened) {
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
            // SDL keeps per-thread data (its error text) that only it frees, and only for the
            // threads it made itself.
            SDL_TLSCleanup();
        });
    }
    return {};
}

AudioMixer::BackgroundOpening::~BackgroundOpening() {
    if (pending().opened.valid() && pending().opened.get()) {
        closeDevice();
    }
    joinOpeningThread();
}

std::shared_ptr<AudioMixer> AudioMixer::open() {
    joinOpeningThread();
    Format format;
    if (!openDevice(&format)) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return adopt(format);
}

std::shared_ptr<AudioMixer> AudioMixer::adopt(Format format) {
    std::shared_ptr<AudioMixer> mixer(new AudioMixer(format));
    sharedMixer() = mixer;
    return mixer;
}

bool AudioMixer::openDevice(Format* format) {
    ++openAttemptCount;
    // Set back once the device is open.
    failedOpen = true;
    // The sound font must be known before the MIDI decoder first starts.
    const QByteArray soundFont = findGeneralMidiSoundFont().toUtf8();
    if (!soundFont.isEmpty()) {
        Mix_SetSoundFonts(soundFont.constData());
    }
    // SDL would otherwise turn SIGINT and SIGTERM into events nobody reads, and the program
    // could then not be ended from outside.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_MID);
    const bool dummy = isDummyDevice();
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, dummy ? kDummyBufferFrames : kBufferFrames) != 0) {
        Mix_Quit();
        return false;
    }
    Uint16 sampleFormat = 0;
    Mix_QuerySpec(&format->sampleRate, &sampleFormat, &format->channelCount);
    Mix_AllocateChannels(kChannelCount);
    // Reserved channels are never picked by "any free channel" playback.
    Mix_ReserveChannels(kChannelCount);
    Mix_ChannelFinished(&AudioMixer::channelEnded);
    // The dummy device waits a whole number of milliseconds after each buffer, the buffer's
    // length rounded down, and would take its sound faster than it is heard.
    changeAfterMix([&](AfterMix& after) {
        after.channels = format->channelCount;
        after.clock.reset();
        if (dummy && format->sampleRate > 0) {
            after.clock.emplace(format->sampleRate, kDummyBufferFrames * 1000 / format->sampleRate);
        }
    });
    failedOpen = false;
    return true;
}

bool AudioMixer::startCapture(AudioTap& tap) {
    std::shared_ptr<AudioMixer> mixer = acquire();
    // The device stays open for the whole capture, silence included, so that the recording's
    // sound runs on with its pictures; the idle close waits for the capture's end.
    if (!mixer || !mixer->ensureOpen()) return false;
    tap.setFormat(mixer->sampleRate(), mixer->channelCount());
    changeAfterMix([&](AfterMix& after) { after.tap = &tap; });
    capturedMixer() = std::move(mixer);
    return true;
}

void AudioMixer::stopCapture() {
    const std::shared_ptr<AudioMixer> mixer = std::move(capturedMixer());
    if (!mixer) return;
    changeAfterMix([](AfterMix& after) { after.tap = nullptr; });
    capturedMixer().reset();
    mixer->idleClose_.start();
}

int AudioMixer::openAttempts() { return openAttemptCount; }

void AudioMixer::forgetFailedOpen() { failedOpen = false; }

AudioMixer::AudioMixer(Format format) : format_(format) {
    idleClose_.setSingleShot(true);
    idleClose_.setInterval(kIdleCloseMs);
    QObject::connect(&idleClose_, &QTimer::timeout, [this] { closeIfIdle(); });
    listening = this;
    // Until the first sound, the device was opened only to know it is there.
    idleClose_.start();
}

AudioMixer::~AudioMixer() {
    listening = nullptr;
    settle();
    if (open_) {
        Mix_HaltChannel(-1);
        closeDevice();
    }
    if (carrier_) {
        Mix_FreeChunk(carrier_);
    }
}

// Audio thread, or the thread that halted the channel.
void AudioMixer::channelEnded(int) {
    if (AudioMixer* mixer = listening) {
        QMetaObject::invokeMethod(
            &mixer->idleClose_, [mixer] { mixer->idleClose_.start(); }, Qt::QueuedConnection);
    }
}

void AudioMixer::fillStream(int, void* out, int len, void* udata) {
    auto* slot = static_cast<StreamSlot*>(udata);
    const bool more = slot->stream->fill(static_cast<uint8_t*>(out), static_cast<size_t>(len));
    if (!more && !slot->endTold) {
        slot->endTold = true;
        QMetaObject::invokeMethod(
            &slot->mixer->idleClose_,
            [mixer = slot->mixer, channel = slot->channel, generation = slot->generation] {
                mixer->endStream(channel, generation);
            },
            Qt::QueuedConnection);
    }
}

void AudioMixer::streamHalted(int, void* udata) {
    static_cast<StreamSlot*>(udata)->stream->halted();
}

void AudioMixer::endStream(int channel, uint64_t generation) {
    if (streams_[channel] && streams_[channel]->generation == generation) {
        halt(channel);
    }
}

void AudioMixer::settle() {
    if (closing_.valid()) {
        closing_.get();
    }
}

bool AudioMixer::ensureOpen() {
    settle();
    if (!open_) {
        Format format;
        if (!openDevice(&format)) {
            // The device has gone since it was found; the next sound tries again.
            failedOpen = false;
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        format_ = format;
        open_ = true;
        listening = this;
    }
    idleClose_.start();
    return true;
}

void AudioMixer::closeIfIdle() {
    if (!open_ || Mix_Playing(-1) != 0 || capturedMixer()) {
        return;
    }
    open_ = false;
    // Closing waits for SDL's audio thread to end and, with ALSA, for its device watching
    // (up to a tenth of a second), so it runs beside the UI thread; whatever touches the
    // mixer next waits for it.
    closing_ = std::async(std::launch::async, [] {
        closeDevice();
        SDL_TLSCleanup();
    });
}

Mix_Chunk* AudioMixer::load(const QByteArray& fileName) {
    return ensureOpen() ? Mix_LoadWAV(fileName.constData()) : nullptr;
}

bool AudioMixer::play(int channel, Mix_Chunk* chunk) {
    return ensureOpen() && Mix_PlayChannel(channel, chunk, 0) >= 0;
}

bool AudioMixer::play(int channel, std::shared_ptr<MixerStream> stream) {
    if (!ensureOpen()) {
        return false;
    }
    halt(channel);
    if (!carrier_) {
        carrier_ = Mix_QuickLoad_RAW(silence.data(), static_cast<Uint32>(silence.size()));
    }
    auto slot = std::make_unique<StreamSlot>(
        StreamSlot{this, channel, ++streamGeneration_, std::move(stream)});
    if (!carrier_ || Mix_PlayChannel(channel, carrier_, -1) < 0 ||
        Mix_RegisterEffect(channel, &AudioMixer::fillStream, &AudioMixer::streamHalted,
                           slot.get()) == 0) {
        Mix_HaltChannel(channel);
        return false;
    }
    streams_[channel] = std::move(slot);
    return true;
}

void AudioMixer::halt(int channel) {
    settle();
    if (open_) {
        // Waits for the audio thread to be out of the channel, so nothing sounds after it.
        Mix_HaltChannel(channel);
    }
    // The halt has taken the stream's effect off the channel.
    streams_[channel].reset();
}

void AudioMixer::free(Mix_Chunk* chunk) {
    settle();
    Mix_FreeChunk(chunk);
}

bool AudioMixer::isPlaying(int channel) const { return open_ && Mix_Playing(channel) != 0; }

int AudioMixer::durationMs(uint32_t byteCount) const {
    const int64_t bytesPerSecond = int64_t(format_.sampleRate) * format_.channelCount * 2;
    return bytesPerSecond > 0 ? static_cast<int>(int64_t(byteCount) * 1000 / bytesPerSecond) : 0;
}
