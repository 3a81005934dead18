#include "app/program_system.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "app/after_first_paint.h"
#include "board/board_icon.h"
#include "board/widgets/form1.h"
#include "control/widgets/frmctl.h"
#include "sound/speech_settings.h"
#include "sound/widgets/speech_adjust_dialog.h"

namespace {
// How long after the windows' first paint the audio module starts loading. The loading keeps
// another processor busy for some tens of milliseconds and slows the UI thread by about a
// third while it runs, so it waits until the windows' first events have been handled; a
// sound asked for before then loads the module at once.
constexpr int kAudioLoadingAfterPaintMs = 250;
// How long after start-up it starts at the latest, when the windows are not painted by then.
constexpr int kLatestAudioLoadingMs = 500;
}  // namespace

ProgramSystem::ProgramSystem(Exits exits, const QString& audioModulePath)
    : audio_(audioModulePath),
      sound_(audio_),
      system_({
          .sound = sound_,
          .createVoice =
              [this] {
                  return audio_.createSpeechEngine(defaultSpeechSettingsPath(), &adjustSpeech);
              },
          .whenVoiceReady =
              [this](QObject* context, std::function<void()> then) {
                  audio_.whenLoaded(context, std::move(then));
              },
          .messages = messages_,
          .pump = pump_,
          .settingsPath = std::move(exits.settingsPath),
          // A recording running when the program closes is finished before it ends.
          .quit =
              [this, quit = std::move(exits.quit)] {
                  recording_->finish();
                  if (quit) quit();
              },
          .openFolder = std::move(exits.openFolder),
      }) {
    // A box that belongs to no window in particular opens over the panel.
    messages_.setFallbackOwner(&system_.panel());
    recording_ = std::make_unique<BoardRecording>(
        BoardRecording::Parts{system_.board(), system_.panel(), &audio_, messages_});
}

bool ProgramSystem::start() {
    const bool loaded = system_.Form_Load();
    runAfterFirstPaint(
        {&system_.board(), &system_.panel()},
        [this] {
            QApplication::setWindowIcon(QIcon(QPixmap::fromImage(drawBoardIcon(256))));
            audio_.startLoading();
        },
        kAudioLoadingAfterPaintMs, kLatestAudioLoadingMs);
    return loaded;
}
