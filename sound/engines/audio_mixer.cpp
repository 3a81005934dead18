#include "sound/engines/audio_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <future>

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "sound/audio_tap.h"

namespace {

constexpr int kMixerChannels = 5;
// 11.6 ms at 44.1 kHz: a sound or sentence starts within one display frame of being asked for.
constexpr int kBufferFrames = 512;

std::weak_ptr<AudioMixer>& sharedMixer() {
    static std::weak_ptr<AudioMixer> mixer;
    return mixer;
}

// The device is opened by the UI thread, or by the opening thread before the UI thread takes
// its result, so plain variables do.
bool failedOpen = false;
int openAttemptCount = 0;

// The opening started by openInBackground, until an acquire takes it.
std::future<std::shared_ptr<AudioMixer>>& backgroundOpen() {
    static std::future<std::shared_ptr<AudioMixer>> pending;
    return pending;
}

// The device a capture keeps open.
std::shared_ptr<AudioMixer>& capturedMixer() {
    static std::shared_ptr<AudioMixer> mixer;
    return mixer;
}

void copyToTap(void* tap, Uint8* stream, int length) {
    static_cast<AudioTap*>(tap)->push(reinterpret_cast<const int16_t*>(stream),
                                      size_t(length) / sizeof(int16_t));
}

}  // namespace

QString findGeneralMidiSoundFont() {
    const QString fromEnvironment = qEnvironmentVariable("SDL_SOUNDFONTS");
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    const QStringList preferred{QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"),
                                QStringLiteral("/usr/share/sounds/sf3/default-GM.sf3"),
                                QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2")};
    for (const QString& path : preferred) {
        if (QFileInfo(path).isFile()) {
            return path;
        }
    }
    const QStringList folders{QStringLiteral("/usr/share/sounds/sf2"),
                              QStringLiteral("/usr/share/sounds/sf3"),
                              QStringLiteral("/usr/share/soundfonts")};
    for (const QString& folder : folders) {
        const QFileInfoList fonts = QDir(folder).entryInfoList(
            {QStringLiteral("*.sf2"), QStringLiteral("*.sf3")}, QDir::Files, QDir::Name);
        if (!fonts.isEmpty()) {
            return fonts.first().absoluteFilePath();
        }
    }
    return {};
}

std::shared_ptr<AudioMixer> AudioMixer::acquire() {
    if (backgroundOpen().valid()) {
        return backgroundOpen().get();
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
    if (!backgroundOpen().valid() && sharedMixer().expired() && !failedOpen) {
        backgroundOpen() = std::async(std::launch::async, [] {
            std::shared_ptr<AudioMixer> mixer = open();
            // SDL keeps per-thread data (its error text) that only it frees, and only for the
            // threads it made itself.
            SDL_TLSCleanup();
            return mixer;
        });
    }
    return {};
}

AudioMixer::BackgroundOpening::~BackgroundOpening() {
    if (backgroundOpen().valid()) {
        backgroundOpen().get();
    }
}

std::shared_ptr<AudioMixer> AudioMixer::open() {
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
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_MID);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        // SDL's audio stays initialised: quitting it waits for SDL's thread that watches for
        // new devices, which sleeps a tenth of a second at a time, and nothing here opens the
        // device again after a failure.
        Mix_Quit();
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kMixerChannels);
    // Reserved channels are never picked by "any free channel" playback.
    Mix_ReserveChannels(kMixerChannels);
    std::shared_ptr<AudioMixer> mixer(new AudioMixer(frequency, channels));
    sharedMixer() = mixer;
    failedOpen = false;
    return mixer;
}

bool AudioMixer::startCapture(AudioTap& tap) {
    std::shared_ptr<AudioMixer> mixer = acquire();
    if (!mixer) return false;
    tap.setFormat(mixer->sampleRate(), mixer->channelCount());
    // SDL_mixer holds the device's lock while it changes the hook, so the device's thread
    // sees either no hook or this one with its tap.
    Mix_SetPostMix(&copyToTap, &tap);
    capturedMixer() = std::move(mixer);
    return true;
}

void AudioMixer::stopCapture() {
    if (!capturedMixer()) return;
    Mix_SetPostMix(nullptr, nullptr);
    capturedMixer().reset();
}

int AudioMixer::openAttempts() { return openAttemptCount; }

void AudioMixer::forgetFailedOpen() { failedOpen = false; }

AudioMixer::AudioMixer(int sampleRate, int channelCount)
    : sampleRate_(sampleRate), channelCount_(channelCount) {}

AudioMixer::~AudioMixer() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioMixer::isPlaying(int channel) const { return Mix_Playing(channel) != 0; }

int AudioMixer::durationMs(uint32_t byteCount) const {
    const int64_t bytesPerSecond = int64_t(sampleRate_) * channelCount_ * 2;
    return bytesPerSecond > 0 ? static_cast<int>(int64_t(byteCount) * 1000 / bytesPerSecond) : 0;
}
