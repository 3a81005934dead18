#include "sound/module_sound_player.h"

#include "sound/audio_module.h"
#include "sound/ui_wait.h"

void ModuleSoundPlayer::SndPlay(const QString& fileName, const QString& channel, int16_t sync,
                                int16_t waitMs) {
    if (SoundPlayer* sound = player()) {
        // The module's own waits are not counted on this side of it.
        const UiWaitScope waiting;
        sound->SndPlay(fileName, channel, sync, waitMs);
    }
}

void ModuleSoundPlayer::SndCloseAll() {
    // No player was made, so nothing was ever opened.
    if (player_) player_->SndCloseAll();
}

void ModuleSoundPlayer::setProblemReport(ProblemReport* problems) {
    problems_ = problems;
    if (player_) player_->setProblemReport(problems);
}

SoundPlayer* ModuleSoundPlayer::player() {
    if (!asked_) {
        asked_ = true;
        if (const AudioEngines* engines = module_.engines()) {
            player_ = engines->createSoundPlayer();
            if (player_) player_->setProblemReport(problems_);
        }
    }
    return player_.get();
}
