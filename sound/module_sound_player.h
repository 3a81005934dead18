#pragma once

#include <memory>

#include "sound/sound_ports.h"

class AudioModule;

// The audio module's sound player, made at the first sound, so that nothing waits for the
// module before there is something to play. Plays nothing without the module.
class ModuleSoundPlayer final : public SoundPlayer {
  public:
    // The module must outlive the player.
    explicit ModuleSoundPlayer(AudioModule& module) : module_(module) {}

    void SndPlay(const QString& fileName, const QString& channel, int16_t sync,
                 int16_t waitMs) override;
    void SndCloseAll() override;
    // Handed on to the module's player, also when it is made later.
    void setProblemReport(ProblemReport* problems) override;
    bool anyPlaying() const override { return player_ && player_->anyPlaying(); }

  private:
    SoundPlayer* player();

    AudioModule& module_;
    ProblemReport* problems_ = nullptr;
    std::unique_ptr<SoundPlayer> player_;
    bool asked_ = false;
};
