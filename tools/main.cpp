#include <cstdio>
#include <map>
#include <string>

#include <QStringList>

#include "tools/command.h"
#include "tools/offscreen_platform.h"

namespace {

struct Command {
    const char* usage;
    CommandHandler handler;
};

std::map<std::string, Command>& registry() {
    static std::map<std::string, Command> commands;
    return commands;
}

void printUsage(std::FILE* out) {
    std::fputs("usage:\n", out);
    for (const auto& [name, command] : registry()) {
        std::fprintf(out, "  hakobe-tool %s\n", command.usage);
    }
    std::fputs("  hakobe-tool --help | help [COMMAND]\n", out);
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
    auto it = registry().find(name);
    if (it == registry().end()) {
        return unknownCommand(argv[1]);
    }
    QStringList args;
    for (int i = 2; i < argc; ++i) {
        args.append(QString::fromLocal8Bit(argv[i]));
    }
    return it->second.handler(args);
}
