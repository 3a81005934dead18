#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include <QElapsedTimer>
#include <QString>

#include "sound/sound_channels.h"
#include "sound/sound_device.h"
#include "sound/sound_ports.h"

struct Mix_Chunk;
class AudioMixer;

// What a channel holds after a successful open: it stays open after the sound has ended,
// until the next open on the channel or SndCloseAll.
struct OpenSound {
    QString fileName;
    SoundDevice device = SoundDevice::None;
    int lengthMs = 0;
};

// The sound player over SDL_mixer. Files are decoded whole when opened (WAV, MP3, and MIDI
// through the General MIDI sound font, its inaudible tail cut off). Without an audio device
// it plays nothing. The device is asked for at the first sound, so that making the player
// costs nothing at start-up.
class SdlSoundPlayer final : public SoundPlayer {
  public:
    SdlSoundPlayer();
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void SndPlay(const QString& fileName, const QString& channel, int16_t sync,
                 int16_t waitMs) override;
    void SndCloseAll() override;
    void setProblemReport(ProblemReport* problems) override { problems_ = problems; }
    bool anyPlaying() const override;

    bool hasAudioDevice() { return mixer() != nullptr; }
    std::optional<OpenSound> openSound(const QString& channel) const;
    bool isPlaying(const QString& channel) const;

  private:
    struct Channel {
        Mix_Chunk* chunk = nullptr;
        OpenSound sound;
        QElapsedTimer started;
        // Counts opens and closes, so that a wait can tell its sound was replaced meanwhile.
        uint64_t generation = 0;
    };

    void close(int index);
    void waitForEnd(int index);
    AudioMixer* mixer();
    void report(const QString& channel, const QString& fileName, const QString& reason);

    std::shared_ptr<AudioMixer> mixer_;
    bool mixerAsked_ = false;
    ProblemReport* problems_ = nullptr;
    std::array<Channel, kSoundChannels.size()> channels_;
};
