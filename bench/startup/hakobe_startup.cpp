// The simulator's start-up as its main does it, up to both windows shown and painted once,
// then the program ends: what an operator waits for before the board can be used. No settings
// file is read, so that nothing asks a question.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QWindow>

#include "app/hakobe_system.h"
#include "app/ui_pump.h"
#include "bench/startup/shown_clock.h"
#include "board/board_icon.h"
#include "board/widgets/form1.h"
#include "control/widgets/frmctl.h"
#include "platform/widgets/japanese_translations.h"
#include "platform/widgets/qt_message_host.h"
#include "sound/audio_mixer.h"
#include "sound/espeak_speech_engine.h"
#include "sound/sdl_sound_player.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installJapaneseTranslations(app);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(drawBoardIcon(256))));
    QApplication::setQuitOnLastWindowClosed(false);

    // The sound drivers are probed and the voice data read while the windows are made.
    const AudioMixer::BackgroundOpening audioOpening = AudioMixer::openInBackground();
    EspeakSpeechEngine::prepare();
    SdlSoundPlayer sound;
    QtMessageHost messages;
    QtUiPump pump;
    HakobeSystem system({
        .sound = sound,
        .createVoice = &HakobeSystem::createEspeakVoice,
        .messages = messages,
        .pump = pump,
        .settingsPath = {},
        .quit = {},
        .openFolder = {},
    });
    messages.setFallbackOwner(&system.panel());
    system.Form_Load();
    QWindow* board = system.board().windowHandle();
    QWindow* panel = system.panel().windowHandle();
    while (!board->isExposed() || !panel->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    QCoreApplication::processEvents();
    printShownClock();
    return 0;
}
