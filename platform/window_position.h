#pragma once

#include <QList>
#include <QRect>

// Window positions are those of the frame: the outer top-left corner, title bar included, as
// the window manager places it.
namespace window_position {

// The part of a window that must lie on a screen for the window to be dragged back: the top
// strip of its frame, where the title bar is (the borderless board is dragged there by its
// background), so many pixels high, and at least so much of it on one screen.
constexpr int kGrabStripHeight = 20;
constexpr int kMinGrabWidth = 40;
constexpr int kMinGrabHeight = 10;

// Whether one of the screens (their available areas) holds at least kMinGrabWidth ×
// kMinGrabHeight pixels of the frame's top strip, or all of the strip when the window is
// smaller than that. Several screens together do not count: the pointer must find a piece
// big enough to grab on one of them.
bool titleBarReachable(const QRect& frame, const QList<QRect>& screens);

// The available areas of all screens now attached, desktop bars left out.
QList<QRect> availableScreenAreas();

}  // namespace window_position
