/*
 * Passes fare, stop-name and clock requests from the control logic on to the board's widgets,
 * keeping a copy of the last stop name sent.
 */
#include "app/board_adapter.h"

#include <QTimer>

#include "board/widgets/form1.h"
#include "board/widgets/s_degit.h"
#include "stopname/widgets/chimei_ctl_a.h"

void BoardAdapter::setFareValue(int cell, const DegitValue& value) {
    board_.Degit.at(cell)->setValue(value);
}

void BoardAdapter::resetFare(int cell, bool lit) { board_.Degit.at(cell)->ResetDegit(lit); }

void BoardAdapter::setChimei(const QString& text) {
    chimeiText_ = text;
    chimei_.SetChimei(text);
}

void BoardAdapter::redrawChimei() { chimei_.RedrawChimei(); }

void BoardAdapter::stopClock() {
    board_.Timer1->stop();
    board_.TimeDegit[0]->setValue(QString());
    board_.TimeDegit[1]->setValue(QString());
}

// The clock cells are hidden in this board model, so the clock stays stopped.
void BoardAdapter::resumeClock() {
    // isHidden() tells whether the cell itself was hidden; it does not turn true merely because
    // the board's window is not shown yet.
    if (!board_.TimeDegit[0]->isHidden()) {
        board_.Timer1->start();
    }
}
