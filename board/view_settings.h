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

// view.ini in the user's configuration folder for this program.
QString defaultViewSettingsPath();

// The stored settings; defaults for a missing file or missing keys, a zoom out of range is
// brought into range.
ViewSettings loadViewSettings(const QString& path);

// False when the file could not be written or path names something other than a regular
// file.
bool saveViewSettings(const QString& path, const ViewSettings& settings);
