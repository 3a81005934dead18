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

// The screen a frame is on, of the given available areas: the one holding its top-left corner
// (which stays put while the window grows or shrinks), else the one holding most of it; an
// empty rectangle when it is on none.
QRect screenAreaOf(const QRect& frame, const QList<QRect>& screens);

// Where a frame that has grown goes so that it lies wholly on `area`: moved left and up just
// so far, never right or down. A frame bigger than the area keeps its left or top edge on the
// area's (or where it was, when that was further left or up), so that the title bar stays in
// reach.
QPoint keptOnArea(const QRect& frame, const QRect& area);

}  // namespace window_position
