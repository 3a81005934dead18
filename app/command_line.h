#pragma once

#include <QString>
#include <QStringList>

// The program's command line. --help, --version and --print-settings-path are answered before
// any application object exists, so that they need no display.
struct CommandLine {
    enum class Request { Run, Help, Version, PrintSettingsPath, Error };
    Request request = Request::Run;
    // --settings FILE as given; empty: the program's own settings file.
    QString settingsPath;
    // Error: what was wrong, in Japanese with the English beside it.
    QString error;
};

// `arguments` as the program got them, its own name first. Options Qt takes for itself
// (-platform and the like) make an Error here; the program then parses again what the
// application object leaves over.
CommandLine parseCommandLine(const QStringList& arguments);

QString commandLineHelp();
QString commandLineVersion();

// The settings file the program uses (needs the application object): --settings made absolute,
// or its own.
QString settingsPathOf(const CommandLine& line);
