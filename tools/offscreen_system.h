#pragma once

#include <memory>

#include <QApplication>
#include <QString>

#include "app/hakobe_system.h"
#include "app/ui_pump.h"
#include "sound/engines/sdl_sound_player.h"
#include "tests/support/recording_message_host.h"

// The whole simulator as the executable starts it, drawn offscreen and without sound unless
// the environment asks for a display or a sound driver. Every message box is written down and
// answered with its default button.
class OffscreenSystem {
  public:
    // settingsPath is read at start (a missing file is a first run) and written at the exit.
    explicit OffscreenSystem(const QString& settingsPath);

    HakobeSystem& system() { return *system_; }
    RecordingMessageHost& messages() { return messages_; }
    // The texts of the boxes shown so far, from the first-th on.
    QStringList messageTexts(qsizetype first = 0) const;

  private:
    int argc_ = 1;
    char name_[12] = "hakobe-tool";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
    SdlSoundPlayer sound_;
    RecordingMessageHost messages_;
    QtUiPump pump_;
    std::unique_ptr<HakobeSystem> system_;
};
