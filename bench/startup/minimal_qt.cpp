// The yardstick for the simulator's start-up: a bare Qt Widgets program that shows two windows,
// one with a label and one with a button, lets them paint once and quits, exactly as
// hakobe_startup does.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include "bench/startup/shown_clock.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel board(QStringLiteral("運賃"));
    board.resize(631, 284);
    QPushButton panel(QStringLiteral("リセット"));
    panel.resize(400, 300);
    panel.show();
    board.show();
    while (!board.windowHandle()->isExposed() || !panel.windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    QCoreApplication::processEvents();
    printShownClock();
    // Kept open, with nothing to do, when asked: the yardstick for an idle program's wake-ups
    // and memory.
    if (QCoreApplication::arguments().contains(QStringLiteral("--stay"))) {
        return QApplication::exec();
    }
    return 0;
}
