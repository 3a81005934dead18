#include "tools/stop_printer.h"

// Whatever the stop, the state is read afresh, so that the line shows the board as it is now.
void StopPrinter::stopShown(int, const QString&) { print_(); }
