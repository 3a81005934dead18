#include <QApplication>
#include <QCommandLineParser>
#include <QDesktopServices>
#include <QUrl>

#include "app/first_run.h"
#include "app/hakobe_system.h"
#include "app/once_shown.h"
#include "app/ui_pump.h"
#include "board/widgets/form1.h"
#include "control/widgets/frmctl.h"
#include "platform/widgets/japanese_translations.h"
#include "platform/widgets/qt_message_host.h"
#include "settings/settings_file.h"
#include "sound/audio_module.h"
#include "sound/module_sound_player.h"
#include "sound/speech_settings.h"
#include "sound/widgets/speech_adjust_dialog.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installJapaneseTranslations(app);
    // The control panel decides when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("運賃表示器シミュレーター"));
    parser.addHelpOption();
    const QCommandLineOption settingsOption(
        QStringLiteral("settings"),
        QStringLiteral("この設定ファイルを読み、終了時に書き込みます（既定は実行ファイルの横）。"),
        QStringLiteral("FILE"));
    parser.addOption(settingsOption);
    parser.process(app);
    const QString settingsPath =
        parser.isSet(settingsOption) ? parser.value(settingsOption) : applicationSettingsFilePath();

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
        .settingsPath = settingsPath,
        .quit = [] { QCoreApplication::quit(); },
        .openFolder =
            [](const QString& folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); },
    });
    // A box that belongs to no window in particular opens over the panel.
    messages.setFallbackOwner(&system.panel());
    if (!system.Form_Load()) {
        const QString samples = installedSampleFolder(QCoreApplication::applicationDirPath());
        if (!samples.isEmpty()) useSampleFolders(system.options(), samples);
    }
    finishStartingOnceShown(system, audio);
    return QApplication::exec();
}
