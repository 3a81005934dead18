#include "tests/support/recording_ui_pump.h"

#include <QCoreApplication>

void RecordingUiPump::letEventsRun() {
    log << QStringLiteral("events");
    QCoreApplication::processEvents();
}

void RecordingUiPump::block(int ms) {
    log << QStringLiteral("block %1").arg(ms);
    if (onBlock) onBlock(ms);
}
