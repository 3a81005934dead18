#pragma once

#include <QStringList>

// Exit codes shared by every subcommand.
namespace exitcode {
constexpr int Processed = 0;   // the input was read and taken
constexpr int Unreadable = 1;  // an input file could not be read, or what it holds was refused
constexpr int Usage = 2;       // the command line was wrong; a usage text went to stderr
}  // namespace exitcode

// A subcommand receives the words after its name.
using CommandHandler = int (*)(const QStringList& args);

// Each subcommand file registers itself with a static instance:
//   static const CommandRegistration reg{"fare", "fare dump FILE [FILE...] [--section N]",
//   runFare};
struct CommandRegistration {
    CommandRegistration(const char* name, const char* usage, CommandHandler handler);
};

// Prints "usage: hakobe-tool <usage>" for one subcommand and returns exitcode::Usage.
int usageError(const char* usage, const QString& problem = {});
