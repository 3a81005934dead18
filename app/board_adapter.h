#pragma once

#include "control/control_ports.h"

class ChimeiCtl_A;
class Form1;

// The fare board and its stop-name display as route setting and stepping reach them.
class BoardAdapter final : public BoardPort {
  public:
    BoardAdapter(Form1& board, ChimeiCtl_A& chimei) : board_(board), chimei_(chimei) {}

    void setFareValue(int cell, const DegitValue& value) override;
    void resetFare(int cell, bool lit) override;
    void setChimei(const QString& text) override;
    void redrawChimei() override;
    void stopClock() override;
    void resumeClock() override;

    // The stop name last sent to the display.
    const QString& chimei() const { return chimeiText_; }

  private:
    Form1& board_;
    ChimeiCtl_A& chimei_;
    QString chimeiText_;
};
