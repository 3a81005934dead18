#include "sound/sdl_sound_player.h"

#include <algorithm>

#include <SDL_mixer.h>

#include <QFile>
#include <QFileInfo>

#include "sound/audio_mixer.h"
#include "sound/ui_wait.h"

namespace {

constexpr int kEndPollMs = 10;
// A device that stops pulling samples must not hold the caller for ever.
constexpr int kEndGraceMs = 2000;

}  // namespace

SdlSoundPlayer::SdlSoundPlayer() : mixer_(AudioMixer::acquire()) {}

SdlSoundPlayer::~SdlSoundPlayer() { SndCloseAll(); }

void SdlSoundPlayer::SndPlay(const QString& fileName, const QString& channel, int16_t sync,
                             int16_t waitMs) {
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile()) {
        return;
    }
    const std::optional<int> index = soundChannelIndex(channel);
    if (!index) {
        return;
    }
    close(*index);
    const SoundDevice device = soundDeviceFor(fileName);
    if (device == SoundDevice::None || !mixer_) {
        return;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(QFile::encodeName(fileName).constData());
    if (!chunk) {
        return;
    }
    Channel& slot = channels_[*index];
    slot.chunk = chunk;
    slot.sound = OpenSound{fileName, device, mixer_->durationMs(chunk->alen)};
    if (Mix_PlayChannel(*index, chunk, 0) < 0) {
        return;
    }
    slot.started.start();
    if (sync != 0) {
        waitForEnd(*index);
        // A negative wait would be a near-endless sleep; it is taken as none.
        waitFor(std::max<int>(waitMs, 0));
    }
}

void SdlSoundPlayer::waitForEnd(int index) {
    const Channel& slot = channels_[index];
    const uint64_t generation = slot.generation;
    const int lengthMs = slot.sound.lengthMs;
    // The mixer lets go of a sound up to one buffer before the device has played it out, so
    // the sound's own length is waited for as well.
    waitUntil(
        [&, generation, lengthMs] {
            if (slot.generation != generation) {
                return true;
            }
            const qint64 elapsed = slot.started.elapsed();
            if (elapsed >= lengthMs + kEndGraceMs) {
                return true;
            }
            return elapsed >= lengthMs && !Mix_Playing(index);
        },
        kEndPollMs);
}

void SdlSoundPlayer::SndCloseAll() {
    for (int i = 0; i < static_cast<int>(channels_.size()); ++i) {
        close(i);
    }
}

void SdlSoundPlayer::close(int index) {
    Channel& slot = channels_[index];
    ++slot.generation;
    if (!slot.chunk) {
        return;
    }
    Mix_HaltChannel(index);
    Mix_FreeChunk(slot.chunk);
    slot.chunk = nullptr;
    slot.sound = OpenSound{};
}

std::optional<OpenSound> SdlSoundPlayer::openSound(const QString& channel) const {
    const std::optional<int> index = soundChannelIndex(channel);
    if (!index || !channels_[*index].chunk) {
        return std::nullopt;
    }
    return channels_[*index].sound;
}

bool SdlSoundPlayer::isPlaying(const QString& channel) const {
    const std::optional<int> index = soundChannelIndex(channel);
    return index && channels_[*index].chunk && Mix_Playing(*index) != 0;
}
