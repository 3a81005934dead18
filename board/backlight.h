#pragma once

#include <cstdint>

#include <QString>

#include "settings/settings_records.h"

// What pressing OFF (0), ON1 (1) or ON2 (2) asks for: the labels' colour and which picture
// goes behind the board.
struct BacklightChoice {
    enum class Picture { Unchanged, Builtin, UserFile };
    uint32_t labelColor = 0;
    Picture picture = Picture::Unchanged;
    int builtinIndex = 0;
    QString userFile;
};

// Only PanelEach and each state's user choice of the panel options matter: the built-in
// choices are their opposites.
BacklightChoice chooseBacklight(int index, const PanelInfo& options);

// Whether a search for the path finds a normal file: no folders, no hidden files; "*" and
// "?" in the file name match as wildcards. An empty path names no file.
bool FileExists(const QString& path);

// The text of the backlight's error box for an error number, naming the state (0 OFF, 1 ON1,
// 2 ON2) whose picture failed and, for a user's picture, its file.
QString backlightErrorText(int number, int index, const QString& file);
