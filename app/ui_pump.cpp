/*
 * Carries out the route logic's waits on the UI thread.
 */
#include "app/ui_pump.h"

#include <QCoreApplication>

#include "sound/ui_wait.h"

// Handles what is pending and returns without waiting for more.
void QtUiPump::letEventsRun() { QCoreApplication::processEvents(); }

void QtUiPump::block(int ms) { waitFor(ms); }
