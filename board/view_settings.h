#pragma once

#include <QString>

// How big the board is shown on the screen, chosen in its context menu and kept for the next
// start. Apart from the settings file, whose layout is fixed.
struct ViewSettings {
    static constexpr int kMinZoom = 1, kMaxZoom = 4;

    int zoom = kMinZoom;  // whole times the board's own 631 x 284 pixels
    bool ledDots = true;  // round LED dots on the stop-name strip, from zoom 2 on

    // The same settings with the zoom brought into its range.
    ViewSettings clamped() const;

    bool operator==(const ViewSettings&) const = default;
};

// view.ini in the user's configuration folder for this program: where all set-ups kept their
// view settings together before each had its own, and where a board on its own keeps them.
QString defaultViewSettingsPath();

// Where the set-up whose settings file is `settingsPath` keeps its view settings: beside that
// file as <base name>.view.ini when its folder can be written; else in `userFolder`/views as
// <base name>-<the first 8 hexadecimal digits of the SHA-1 of the settings file's absolute
// path>.view.ini, so that set-ups of one name in different folders keep theirs apart.
QString chooseViewSettingsPath(const QString& settingsPath, const QString& userFolder);
// The same with the program's folder in the user's configuration folder (that of view.ini).
QString viewSettingsPathFor(const QString& settingsPath);

// The stored settings; defaults for a missing file or missing keys, a zoom out of range is
// brought into range.
ViewSettings loadViewSettings(const QString& path);
// Those at `path`, or while there is no file there yet those at `earlierPath`, where they were
// kept before: they carry over until the first save to `path`.
ViewSettings loadViewSettings(const QString& path, const QString& earlierPath);

// False when the file could not be written.
bool saveViewSettings(const QString& path, const ViewSettings& settings);
