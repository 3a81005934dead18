#pragma once

#include <functional>
#include <memory>

#include <QString>

#include "app/board_recording.h"
#include "app/hakobe_system.h"
#include "app/ui_pump.h"
#include "platform/widgets/qt_message_host.h"
#include "sound/audio_module.h"
#include "sound/module_sound_player.h"

// The simulator with the program's own outside world: the audio module's sound player and
// voice, the real message boxes and waits. The program and its start-up benchmark start it
// alike, so that the benchmark measures the program's own start.
class ProgramSystem {
  public:
    struct Exits {
        // The settings file read at start and written at the confirmed exit; empty: none.
        QString settingsPath;
        std::function<void()> quit;
        // False when nothing could open it.
        std::function<bool(const QString& folder)> openFolder;
    };
    explicit ProgramSystem(Exits exits,
                           const QString& audioModulePath = AudioModule::installedPath());

    // The start-up sequence (HakobeSystem::Form_Load), then, a quarter of a second after both
    // windows are painted, what can wait until then: the window icon and the loading of the
    // audio module, after which the voice is made. True when a settings file was read.
    bool start();

    HakobeSystem& system() { return system_; }
    BoardRecording& recording() { return *recording_; }

  private:
    // First made and last gone: the player, the voice and the system use it.
    AudioModule audio_;
    ModuleSoundPlayer sound_;
    QtMessageHost messages_;
    QtUiPump pump_;
    HakobeSystem system_;
    // Gone first, so a recording still running at the end is finished while all it records is
    // there.
    std::unique_ptr<BoardRecording> recording_;
};
