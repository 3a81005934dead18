/*
 * Puts the board and the panel at opposite corners of the screen's free area.
 */
#include "app/window_placement.h"

#include <QGuiApplication>
#include <QScreen>

#include "board/widgets/form1.h"
#include "control/widgets/frmctl.h"

void placeWindowsAtStart(Form1& board, frmCtl& panel) {
    QScreen* screen = board.screen() ? board.screen() : QGuiApplication::primaryScreen();
    // Without a screen, the panel's corner goes to (1023, 767).
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    board.move(area.topLeft());
    panel.placeFrame(area.bottomRight(), Qt::BottomRightCorner);
}
