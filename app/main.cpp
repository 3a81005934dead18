#include <QApplication>

#include "app/hakobe_system.h"
#include "app/ui_pump.h"
#include "platform/widgets/qt_message_host.h"
#include "settings/settings_file.h"
#include "sound/sdl_sound_player.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The control panel decides when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);

    SdlSoundPlayer sound;
    QtMessageHost messages;
    QtUiPump pump;
    HakobeSystem system({
        .sound = sound,
        .createVoice = &HakobeSystem::createEspeakVoice,
        .messages = messages,
        .pump = pump,
        .settingsPath = applicationSettingsFilePath(),
        .quit = [] { QCoreApplication::quit(); },
    });
    system.Form_Load();
    return QApplication::exec();
}
