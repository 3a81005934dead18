#include "sound/engines/sdl_sound_player.h"

#include <algorithm>
#include <cstdlib>

#include <SDL_mixer.h>

#include <QFile>
#include <QFileInfo>

#include "platform/plain_file.h"
#include "platform/platform_ports.h"
#include "platform/problem_text.h"
#include "sound/engines/audio_mixer.h"
#include "sound/ui_wait.h"

namespace {

constexpr int kEndPollMs = 10;
// -60 dBFS: below it the release of a MIDI note is no longer heard.
constexpr int kAudibleLevel = 33;
// A device that stops pulling samples must not hold the caller for ever.
constexpr int kEndGraceMs = 2000;

// The MIDI decoder renders every voice until it has died out completely, seconds after the
// last note, so the rendering is cut after its last audible sample: a synchronous play then
// waits for the notes and their audible release only. The chunk is in the mixer's 16-bit
// format; frameBytes keeps the cut on a whole frame.
void trimInaudibleTail(Mix_Chunk& chunk, int frameBytes) {
    const auto* samples = reinterpret_cast<const int16_t*>(chunk.abuf);
    size_t end = chunk.alen / sizeof(int16_t);
    while (end > 0 && std::abs(samples[end - 1]) < kAudibleLevel) {
        --end;
    }
    const size_t bytes = end * sizeof(int16_t);
    const size_t frame = static_cast<size_t>(std::max(frameBytes, 1));
    chunk.alen = static_cast<Uint32>((bytes + frame - 1) / frame * frame);
}

}  // namespace

SdlSoundPlayer::SdlSoundPlayer() = default;

AudioMixer* SdlSoundPlayer::mixer() {
    if (!mixerAsked_) {
        mixer_ = AudioMixer::acquire();
        mixerAsked_ = true;
    }
    return mixer_.get();
}

SdlSoundPlayer::~SdlSoundPlayer() { SndCloseAll(); }

void SdlSoundPlayer::SndPlay(const QString& fileName, const QString& channel, int16_t sync,
                             int16_t waitMs) {
    // No file chosen: no sound is wanted.
    if (fileName.isEmpty()) {
        return;
    }
    if (const QString reason = notAPlainFile(QFileInfo(fileName)); !reason.isEmpty()) {
        report(channel, fileName, reason);
        return;
    }
    const std::optional<int> index = soundChannelIndex(channel);
    if (!index) {
        return;
    }
    close(*index);
    const SoundDevice device = soundDeviceFor(fileName);
    if (device == SoundDevice::None) {
        report(channel, fileName,
               QStringLiteral("名前が .wav、.mp3、.mid のどれでも終わっていません"));
        return;
    }
    if (!mixer()) {
        report(channel, fileName, QStringLiteral("音声の出力装置を開けません"));
        return;
    }
    Mix_Chunk* chunk = mixer_->load(QFile::encodeName(fileName));
    if (!chunk) {
        report(channel, fileName, QStringLiteral("中身を WAV・MP3・MIDI として読めません"));
        return;
    }
    if (device == SoundDevice::Sequencer) {
        trimInaudibleTail(*chunk, mixer_->channelCount() * 2);
    }
    Channel& slot = channels_[*index];
    slot.chunk = chunk;
    slot.sound = OpenSound{fileName, device, mixer_->durationMs(chunk->alen)};
    if (!mixer_->play(*index, chunk)) {
        report(channel, fileName, QStringLiteral("再生を始められません"));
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
            return elapsed >= lengthMs && !mixer_->isPlaying(index);
        },
        kEndPollMs);
}

void SdlSoundPlayer::report(const QString& channel, const QString& fileName,
                            const QString& reason) {
    if (!problems_) return;
    problems_->reportProblem(
        problemText(QStringLiteral("音を鳴らせません（%1）").arg(channel), fileName, reason));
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
    mixer_->halt(index);
    mixer_->free(slot.chunk);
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

bool SdlSoundPlayer::anyPlaying() const {
    for (const char* channel : kSoundChannels) {
        if (isPlaying(QLatin1String(channel))) return true;
    }
    return false;
}

bool SdlSoundPlayer::isPlaying(const QString& channel) const {
    const std::optional<int> index = soundChannelIndex(channel);
    return index && channels_[*index].chunk && mixer_->isPlaying(*index);
}
