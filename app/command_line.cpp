/*
 * Turns the argument list into one request with its settings path or error text, and supplies the
 * help and version texts. parseCommandLine() only reports what was asked; printing and exiting are
 * left to the caller. settingsPathOf() later turns the parsed line into the file to use.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include "settings/settings_file.h"

namespace {

// Qt's own help and version options would print Qt's English lines among ours, so the
// parser knows them as plain options and the texts are written here.
const QCommandLineOption kHelp(QStringList{QStringLiteral("h"), QStringLiteral("help")});
const QCommandLineOption kVersion(QStringList{QStringLiteral("v"), QStringLiteral("version")});
const QCommandLineOption kPrintSettingsPath(QStringLiteral("print-settings-path"));
// The value name FILE is what makes the parser expect a value after this option.
const QCommandLineOption kSettings(QStringLiteral("settings"), QString(), QStringLiteral("FILE"));

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOptions({kHelp, kVersion, kPrintSettingsPath, kSettings});
    // parse() neither prints nor exits on an error, unlike process(), so the result is kept and
    // weighed below, after help and version.
    const bool parsed = parser.parse(arguments);
    CommandLine line;
    // Filled whatever the request turns out to be, and empty when the option was not given.
    line.settingsPath = parser.value(kSettings);
    // A request for help is answered even beside words the parser does not know.
    if (parser.isSet(kHelp)) {
        line.request = CommandLine::Request::Help;
    } else if (parser.isSet(kVersion)) {
        // Help is tested first, so "--help --version" gives the help.
        line.request = CommandLine::Request::Version;
    } else if (!parsed) {
        line.request = CommandLine::Request::Error;
        // A bare "--settings" at the end leaves no unknown name and gets the first text; "--foo"
        // is unknown and is listed in the second.
        line.error = parser.unknownOptionNames().isEmpty()
                         ? QStringLiteral("オプションの値がありません（an option lacks its value）")
                         : QStringLiteral("知らないオプションです（unknown option）: %1")
                               .arg(parser.unknownOptionNames().join(QStringLiteral(", ")));
    } else if (!parser.positionalArguments().isEmpty()) {
        // Tested before --print-settings-path, so that option with a stray word beside it is an
        // error and prints no path.
        line.request = CommandLine::Request::Error;
        line.error = QStringLiteral("余分な引数です（unexpected argument）: %1")
                         .arg(parser.positionalArguments().join(QLatin1Char(' ')));
    } else if (parser.isSet(kPrintSettingsPath)) {
        line.request = CommandLine::Request::PrintSettingsPath;
    }
    // With none of the cases met, the request keeps its default, Run.
    return line;
}

// The locations described are fixed text, not taken from applicationSettingsFilePath(), so a
// change there must be repeated here in both languages.
QString commandLineHelp() {
    return QStringLiteral(
        "使い方（usage）: hakobe [--settings FILE]\n"
        "運賃表示器シミュレーター（fare display board simulator of a Japanese route bus）\n"
        "\n"
        "  --settings FILE        この設定ファイルを読み、終了時に書き込みます。\n"
        "                         Reads this settings file, and writes it at exit.\n"
        "  --print-settings-path  使う設定ファイルの場所を表示して終わります。\n"
        "                         Prints the path of the settings file in use, and exits.\n"
        "  -h, --help             この説明を表示して終わります。\n"
        "                         Prints this help, and exits.\n"
        "  -v, --version          版を表示して終わります。\n"
        "                         Prints the version, and exits.\n"
        "\n"
        "設定ファイル（the settings file）:\n"
        "  --settings がなければ、利用者の設定フォルダーの hakobe.in4 です\n"
        "  （~/.config/hakobe/hakobe.in4、XDG_CONFIG_HOME があればその下）。root が実行しても\n"
        "  同じです。ビルドしたフォルダーの実行ファイルと、横に hakobe.portable という\n"
        "  ファイルを置いたフォルダーの実行ファイルだけは、実行ファイルの横の hakobe.in4 を\n"
        "  使います。\n"
        "  Without --settings: hakobe.in4 in the user's configuration folder\n"
        "  (~/.config/hakobe/hakobe.in4, or under XDG_CONFIG_HOME when set), root included.\n"
        "  Only a program run from its build folder, or from a folder holding a file named\n"
        "  hakobe.portable beside the executable, uses hakobe.in4 beside the executable.\n");
}

QString commandLineVersion() {
    // HAKOBE_VERSION must be defined as a quoted string, since it is joined to its neighbours as a
    // literal.
    return QStringLiteral("hakobe " HAKOBE_VERSION
                          "\n"
                          "運賃表示器シミュレーター（fare display board simulator）\n");
}

QString settingsPathOf(const CommandLine& line) {
    if (line.settingsPath.isEmpty()) return applicationSettingsFilePath();
    // A relative path is resolved against the current folder at the time of the call: "my.in4"
    // given in /home/user becomes /home/user/my.in4. The file need not exist.
    return QFileInfo(line.settingsPath).absoluteFilePath();
}
