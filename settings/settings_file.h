#pragma once

#include <QString>

#include "settings/settings_format.h"
#include "settings/settings_records.h"

// The settings file beside the executable, read once at start-up and written once at exit.

// <folder>/<base name>.in4; a folder that already ends in a separator gets no second one.
QString settingsFilePath(const QString& folder, const QString& executableBaseName);

// The file whose presence beside the executable keeps the settings there: the build writes
// one beside the program it builds, and people who carry the simulator around in a folder of
// its own put one there. An installed program has none, so it never writes under its prefix,
// whoever runs it.
inline constexpr char kPortableMarkerName[] = "hakobe.portable";

// The settings file of the running program (needs the application object): beside the
// executable when the portable marker is there, otherwise in the user's configuration folder
// (QStandardPaths::AppConfigLocation).
QString applicationSettingsFilePath();

// The same choice for an executable in `folder`; `configFolder` is the user's.
QString chooseSettingsFilePath(const QString& folder, const QString& executableBaseName,
                               const QString& configFolder);

// Reads the file into `settings`, which holds the defaults for whatever the file does not
// reach. Throws RuntimeError: err::FileNotFound when there is no such file (start-up then
// goes on quietly with the defaults), err::InvalidFileFormat with nothing read for a file that
// is not a settings file (settingsFault), other numbers for files that cannot be read.
SettingsReadStatus loadSettingsFile(const QString& path, StoredSettings& settings);

// Writes the file so that a failure, including a text that cannot be stored, leaves the old
// file whole. Throws RuntimeError (UnencodableTextError for such a text).
void saveSettingsFile(const QString& path, const StoredSettings& settings);
