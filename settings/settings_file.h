#pragma once

#include <QString>

#include "settings/settings_format.h"
#include "settings/settings_records.h"

// The settings file beside the executable, read once at start-up and written once at exit.

// <folder>/<base name>.in4; a folder that already ends in a separator gets no second one.
QString settingsFilePath(const QString& folder, const QString& executableBaseName);

// The settings file of the running program (needs the application object): beside the
// executable, or in the user's configuration folder when the executable's folder cannot be
// written (an installed program).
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
