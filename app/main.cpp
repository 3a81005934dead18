/*
 * Turns the command line into either one printed answer with an exit code or a running simulator.
 * The words are parsed before any application object exists, and a line that fails is parsed again
 * once QApplication has taken out its own. After that come the translations and the font, then the
 * system, which must get its claim on the settings file before it starts, and last the remote
 * link, which refers to that system.
 */
#include <cstdio>

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#include "app/command_line.h"
#include "app/first_run.h"
#include "app/program_system.h"
#include "app/remote_link.h"
#include "platform/widgets/japanese_face.h"
#include "platform/widgets/japanese_translations.h"

namespace {

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

int print(std::FILE* out, const QString& text, int exitCode) {
    std::fputs(text.toUtf8().constData(), out);
    return exitCode;
}

// Answers what needs no window; -1 when the program is to run.
int answerAlone(const CommandLine& line) {
    switch (line.request) {
        case CommandLine::Request::Help:
            return print(stdout, commandLineHelp(), 0);
        case CommandLine::Request::Version:
            return print(stdout, commandLineVersion(), 0);
        case CommandLine::Request::Error:
            return print(stderr,
                         QStringLiteral("hakobe: %1\nhakobe --help で使い方を表示します "
                                        "(prints the usage).\n")
                             .arg(line.error),
                         2);
        // Takes in PrintSettingsPath as well as a normal run; main answers that one itself, with
        // an application object in place.
        default:
            return -1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Before any application object: these must work without a display.
    const CommandLine early = parseCommandLine(argumentsOf(argc, argv));
    if (early.request == CommandLine::Request::Help ||
        early.request == CommandLine::Request::Version) {
        return answerAlone(early);
    }
    if (early.request == CommandLine::Request::PrintSettingsPath) {
        const QCoreApplication core(argc, argv);
        return print(stdout, settingsPathOf(early) + QLatin1Char('\n'), 0);
    }

    QApplication app(argc, argv);
    // Words Qt took for itself are gone now; what is left is ours.
    const CommandLine line = early.request == CommandLine::Request::Error
                                 ? parseCommandLine(QCoreApplication::arguments())
                                 : early;
    // Exit code 0 is an answer too, so only -1 goes on; an error that is still there after the
    // second parse ends the program with 2.
    if (const int answered = answerAlone(line); answered >= 0) return answered;
    // Reached only when the first parse failed and the second asks for the path; a first parse
    // that asked for it has returned above.
    if (line.request == CommandLine::Request::PrintSettingsPath) {
        return print(stdout, settingsPathOf(line) + QLatin1Char('\n'), 0);
    }
    installJapaneseTranslations(app);
    preferJapaneseFace();
    // The control panel decides when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);

    ProgramSystem program({
        .settingsPath = settingsPathOf(line),
        .quit = [] { QCoreApplication::quit(); },
        .openFolder =
            [](const QString& folder) {
                return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
            },
    });
    // A refused claim ends the program with exit code 0 before start has run.
    if (!program.system().claimSettingsFile()) return 0;
    // False means that no settings file was read. The sample folders are set only then, so that
    // they do not replace folders the operator has saved.
    if (!program.start()) {
        const QString samples = installedSampleFolder(QCoreApplication::applicationDirPath());
        if (!samples.isEmpty()) useSampleFolders(program.system().options(), samples);
    }
    // Declared after program and so destroyed before it: its destructor still calls into program's
    // system to take its listeners off.
    RemoteLink remote(program.system());
    remote.start();
    return QApplication::exec();
}
