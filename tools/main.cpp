/*
 * Starts the tool: it finds the command named by the first argument and hands it the remaining
 * words, returning the handler's result as the exit code. Commands enter the registry through
 * static CommandRegistration objects, whose constructors run before main, so main names none of
 * them. Help and version are answered here, ahead of the lookup.
 */
#include <cstdio>
#include <map>
#include <string>

#include <QStringList>

#include "tools/command.h"
#include "tools/offscreen_platform.h"

namespace {

// Only the pointer to the usage text is kept, so the text must last for the whole run, as a string
// literal does.
struct Command {
    const char* usage;
    CommandHandler handler;
};

// The map is created on first call, since registrations in other files may run before this file's
// own statics are set up. Being sorted by name, it lists the commands in the same order however
// they were registered.
std::map<std::string, Command>& registry() {
    static std::map<std::string, Command> commands;
    return commands;
}

void printUsage(std::FILE* out) {
    std::fputs("使い方（usage）:\n", out);
    for (const auto& [name, command] : registry()) {
        std::fprintf(out, "  hakobe-tool %s\n", command.usage);
    }
    std::fputs(
        "  hakobe-tool --help | help [COMMAND]\n"
        "  hakobe-tool --version\n"
        "\n"
        "運賃表示器シミュレーターのデータを読み書きし、画面を描き、音を鳴らす道具です。\n"
        "表示も QT_QPA_PLATFORM もいりません。詳しくは hakobe-tool(1)。\n"
        "Reads and writes the simulator's data, draws its windows and plays its sounds,\n"
        "with no display needed. See hakobe-tool(1).\n"
        "\n"
        "終了コード（exit codes）: 0 処理した（processed）、1 入力が読めない・受け付けられない\n"
        "(an input could not be read or was refused)、2 使い方の誤り（usage error）\n",
        out);
}

int unknownCommand(const char* name) {
    std::fprintf(stderr, "hakobe-tool: unknown command '%s'\n", name);
    printUsage(stderr);
    return exitcode::Usage;
}

// Asked for, the usage goes to standard output and is no error.
int help(int argc, char** argv) {
    if (argc == 2) {
        printUsage(stdout);
        return exitcode::Processed;
    }
    if (argc > 3) {
        return usageError("help [COMMAND]", QStringLiteral("one command only"));
    }
    // "help fare" and "--help fare" both arrive with the command's name in argv[2].
    const auto it = registry().find(argv[2]);
    if (it == registry().end()) {
        return unknownCommand(argv[2]);
    }
    std::printf("usage: hakobe-tool %s\n", it->second.usage);
    return exitcode::Processed;
}

}  // namespace

CommandRegistration::CommandRegistration(const char* name, const char* usage,
                                         CommandHandler handler) {
    // emplace leaves an existing entry alone, so of two registrations under one name the first to
    // run stays.
    registry().emplace(name, Command{usage, handler});
}

int usageError(const char* usage, const QString& problem) {
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "hakobe-tool: %s\n", problem.toLocal8Bit().constData());
    }
    std::fprintf(stderr, "usage: hakobe-tool %s\n", usage);
    return exitcode::Usage;
}

int main(int argc, char** argv) {
    dropOffscreenPlatformNotes();
    if (argc < 2) {
        printUsage(stderr);
        return exitcode::Usage;
    }
    const std::string name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        return help(argc, argv);
    }
    if (name == "--version" || name == "-v") {
        std::fputs("hakobe-tool " HAKOBE_VERSION
                   "\n"
                   "運賃表示器シミュレーターの道具（the fare display board simulator's tool）\n",
                   stdout);
        return exitcode::Processed;
    }
    auto it = registry().find(name);
    if (it == registry().end()) {
        return unknownCommand(argv[1]);
    }
    // The command's own name is left out: "hakobe-tool fare dump a.hy3" passes "dump" and "a.hy3".
    QStringList args;
    for (int i = 2; i < argc; ++i) {
        args.append(QString::fromLocal8Bit(argv[i]));
    }
    return it->second.handler(args);
}
