#include <QApplication>
#include <QCommandLineParser>
#include <QDesktopServices>
#include <QUrl>

#include "app/first_run.h"
#include "app/program_system.h"
#include "app/remote_link.h"
#include "platform/widgets/japanese_face.h"
#include "platform/widgets/japanese_translations.h"
#include "settings/settings_file.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installJapaneseTranslations(app);
    preferJapaneseFace();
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

    ProgramSystem program({
        .settingsPath = settingsPath,
        .quit = [] { QCoreApplication::quit(); },
        .openFolder =
            [](const QString& folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); },
    });
    if (!program.system().claimSettingsFile()) return 0;
    if (!program.start()) {
        const QString samples = installedSampleFolder(QCoreApplication::applicationDirPath());
        if (!samples.isEmpty()) useSampleFolders(program.system().options(), samples);
    }
    RemoteLink remote(program.system());
    remote.start();
    return QApplication::exec();
}
