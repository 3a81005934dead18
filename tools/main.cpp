/*
 * Hands the command line to the commands that other source files register. Those files define a
 * CommandRegistration at namespace scope, whose constructor puts name, usage and handler into the
 * registry; main looks up the first argument, passes on the words after it and returns the
 * handler's result as the exit code.
 */
#include <cstdio>
#include <map>
#include <string>

#include <QStringList>

#include "tools/command.h"

namespace {

struct Command {
    const char* usage;
    CommandHandler handler;
};

// A local static is built on first use, so registrations can run in whatever order the source
// files are initialised.
std::map<std::string, Command>& registry() {
    static std::map<std::string, Command> commands;
    return commands;
}

int printUsage() {
    std::fputs("usage:\n", stderr);
    for (const auto& [name, command] : registry()) {
        std::fprintf(stderr, "  hakobe-tool %s\n", command.usage);
    }
    return exitcode::Usage;
}

}  // namespace

CommandRegistration::CommandRegistration(const char* name, const char* usage,
                                         CommandHandler handler) {
    // emplace keeps the entry already there if a name is registered twice.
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
    if (argc < 2) {
        return printUsage();
    }
    auto it = registry().find(argv[1]);
    if (it == registry().end()) {
        std::fprintf(stderr, "hakobe-tool: unknown command '%s'\n", argv[1]);
        return printUsage();
    }
    QStringList args;
    for (int i = 2; i < argc; ++i) {
        args.append(QString::fromLocal8Bit(argv[i]));
    }
    return it->second.handler(args);
}
