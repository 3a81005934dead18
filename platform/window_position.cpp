/*
 * Tests whether enough of a window's top strip lies on one screen to drag it, and supplies the
 * screen areas for that test.
 */
#include "platform/window_position.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>

namespace window_position {

bool titleBarReachable(const QRect& frame, const QList<QRect>& screens) {
    const QRect strip(frame.topLeft(),
                      QSize(frame.width(), std::min(frame.height(), kGrabStripHeight)));
    // A 0 × 0 frame would otherwise need 0 pixels and pass on every screen.
    if (strip.isEmpty()) return false;
    // A 300 × 200 frame has a 300 × 20 strip and needs 40 × 10 of it; a 30 × 8 frame needs all 30
    // × 8.
    const int needWidth = std::min(strip.width(), kMinGrabWidth);
    const int needHeight = std::min(strip.height(), kMinGrabHeight);
    return std::any_of(screens.begin(), screens.end(), [&](const QRect& screen) {
        const QRect onScreen = strip.intersected(screen);
        return onScreen.width() >= needWidth && onScreen.height() >= needHeight;
    });
}

QList<QRect> availableScreenAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        areas << screen->availableGeometry();
    }
    return areas;
}

}  // namespace window_position
