/*
 * Works out whether a window can still be grabbed, which screen it belongs to and where it must
 * move to fit there. Apart from the query for the attached screens, this is arithmetic on the
 * rectangles passed in.
 */
#include "platform/window_position.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>

namespace window_position {

bool titleBarReachable(const QRect& frame, const QList<QRect>& screens) {
    const QRect strip(frame.topLeft(),
                      QSize(frame.width(), std::min(frame.height(), kGrabStripHeight)));
    if (strip.isEmpty()) return false;
    // A strip 30 pixels wide needs all 30 on the screen, not 40.
    const int needWidth = std::min(strip.width(), kMinGrabWidth);
    const int needHeight = std::min(strip.height(), kMinGrabHeight);
    return std::any_of(screens.begin(), screens.end(), [&](const QRect& screen) {
        const QRect onScreen = strip.intersected(screen);
        return onScreen.width() >= needWidth && onScreen.height() >= needHeight;
    });
}

QRect screenAreaOf(const QRect& frame, const QList<QRect>& screens) {
    for (const QRect& screen : screens) {
        if (screen.contains(frame.topLeft())) return screen;
    }
    QRect best;
    qint64 bestOverlap = 0;
    for (const QRect& screen : screens) {
        const QRect overlap = frame.intersected(screen);
        const qint64 size = qint64(overlap.width()) * overlap.height();
        // An empty overlap counts 0 and never wins, so a frame on no screen leaves best empty. On
        // a tie the earlier screen stays.
        if (size > bestOverlap) {
            best = screen;
            bestOverlap = size;
        }
    }
    return best;
}

QPoint keptOnArea(const QRect& frame, const QRect& area) {
    if (area.isEmpty()) return frame.topLeft();
    const auto kept = [](int start, int length, int areaStart, int areaLength) {
        // On an area from 0 to 1920, a window 800 wide at 1500 moves to 1120. One 2000 wide at 100
        // would get -80 here, and the next line brings it to 0; at -50 it stays at -50.
        const int fitting = std::min(start, areaStart + areaLength - length);
        return std::max(fitting, std::min(start, areaStart));
    };
    return QPoint(kept(frame.x(), frame.width(), area.x(), area.width()),
                  kept(frame.y(), frame.height(), area.y(), area.height()));
}

QList<QRect> availableScreenAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        areas << screen->availableGeometry();
    }
    return areas;
}

}  // namespace window_position
