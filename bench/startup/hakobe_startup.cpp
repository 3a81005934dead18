// The simulator's start-up as its main does it, up to both windows shown and painted once,
// then the program ends: what an operator waits for before the board can be used. No settings
// file is read, so that nothing asks a question.
#include <QApplication>
#include <QWindow>

#include "app/hakobe_system.h"
#include "app/once_shown.h"
#include "app/ui_pump.h"
#include "bench/startup/shown_clock.h"
#include "board/widgets/form1.h"
#include "control/widgets/frmctl.h"
#include "platform/widgets/japanese_translations.h"
#include "platform/widgets/qt_message_host.h"
#include "sound/audio_module.h"
#include "sound/module_sound_player.h"
#include "sound/speech_settings.h"
#include "sound/widgets/speech_adjust_dialog.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installJapaneseTranslations(app);
    QApplication::setQuitOnLastWindowClosed(false);

    // The sound and speech libraries are loaded, the sound drivers probed and the voice data
    // read once the windows are shown (or at the first sound before that).
    AudioModule audio(AudioModule::installedPath());
    ModuleSoundPlayer sound(audio);
    QtMessageHost messages;
    QtUiPump pump;
    HakobeSystem system({
        .sound = sound,
        .createVoice =
            [&audio] {
                return audio.createSpeechEngine(defaultSpeechSettingsPath(), &adjustSpeech);
            },
        .whenVoiceReady =
            [&audio](QObject* context, std::function<void()> then) {
                audio.whenLoaded(context, std::move(then));
            },
        .messages = messages,
        .pump = pump,
        .settingsPath = {},
        .quit = {},
        .openFolder = {},
    });
    messages.setFallbackOwner(&system.panel());
    system.Form_Load();
    finishStartingOnceShown(system, audio);
    QWindow* board = system.board().windowHandle();
    QWindow* panel = system.panel().windowHandle();
    while (!board->isExposed() || !panel->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    QCoreApplication::processEvents();
    printShownClock();
    return 0;
}
