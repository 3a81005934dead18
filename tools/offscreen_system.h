#pragma once

#include <memory>

#include <QApplication>
#include <QString>

#include "app/hakobe_system.h"
#include "app/ui_pump.h"
#include "sound/sound_ports.h"
#include "tests/support/recording_message_host.h"

class AudioModule;

// The whole simulator as the executable starts it, drawn offscreen and without sound unless
// the environment asks for a display or a sound driver. Every message box is written down and
// answered with its default button.
class OffscreenSystem {
  public:
    enum class Sound {
        // The engines the tool links: enough to hear, nothing to record.
        Linked,
        // The audio module, loaded as the program loads it, whose mix can be captured.
        Module,
    };

    // settingsPath is read at start (a missing file is a first run) and written at the exit;
    // with Sound::Module, the module is loaded from audioModulePath.
    explicit OffscreenSystem(const QString& settingsPath, Sound sound = Sound::Linked,
                             const QString& audioModulePath = {});
    ~OffscreenSystem();

    HakobeSystem& system() { return *system_; }
    RecordingMessageHost& messages() { return messages_; }
    // The audio module with Sound::Module, nullptr otherwise.
    AudioModule* audioModule() { return audio_.get(); }
    // The texts of the boxes shown so far, from the first-th on.
    QStringList messageTexts(qsizetype first = 0) const;

  private:
    int argc_ = 1;
    char name_[12] = "hakobe-tool";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
    // First made and last gone: the player, the voice and the system use it.
    std::unique_ptr<AudioModule> audio_;
    std::unique_ptr<SoundPlayer> sound_;
    RecordingMessageHost messages_;
    QtUiPump pump_;
    std::unique_ptr<HakobeSystem> system_;
};
