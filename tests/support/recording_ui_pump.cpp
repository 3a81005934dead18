#include "tests/support/recording_ui_pump.h"

#include <utility>

#include <QCoreApplication>

void RecordingUiPump::letEventsRun() {
    log << QStringLiteral("events");
    if (journal) *journal << QStringLiteral("events");
    // Taken out first: an event handled here may let events run again, and must not run twice.
    const QList<std::function<void()>> events = std::exchange(posted_, {});
    for (const auto& event : events) event();
    QCoreApplication::processEvents();
}

void RecordingUiPump::block(int ms) {
    log << QStringLiteral("block %1").arg(ms);
    if (journal) *journal << QStringLiteral("block %1").arg(ms);
    if (onBlock) onBlock(ms);
}
