#pragma once

#include <cstdint>

#include <QString>

// The panel options the backlight switch reads, under the names the settings keep them.
// Only PanelEach and each state's user choice matter: the built-in choices are their
// opposites.
struct BacklightOptions {
    bool PanelEach = false;
    bool PanelOffUser = false;
    bool PanelOn1User = false;
    bool PanelOn2User = false;
    QString PanelOffFile;
    QString PanelOn1File;
    QString PanelOn2File;
    uint32_t SeiriNumColorOff = 0x008000;
    uint32_t SeiriNumColorOn1 = 0x00C000;
    uint32_t SeiriNumColorOn2 = 0x00C000;
};

// What pressing OFF (0), ON1 (1) or ON2 (2) asks for: the labels' colour and which picture
// goes behind the board.
struct BacklightChoice {
    enum class Picture { Unchanged, Builtin, UserFile };
    uint32_t labelColor = 0;
    Picture picture = Picture::Unchanged;
    int builtinIndex = 0;
    QString userFile;
};

BacklightChoice chooseBacklight(int index, const BacklightOptions& options);

// Whether a search for the path finds a normal file: no folders, no hidden files; "*" and
// "?" in the file name match as wildcards. An empty path names no file.
bool FileExists(const QString& path);

// The text of the backlight's error box for an error number.
QString backlightErrorText(int number);
