#pragma once

#include <QWidget>

#include "editor/board_stop.h"

class ChimeiCtl_A;
class Form1;
class QCheckBox;
class QComboBox;
class QLabel;

// The fare board beside the stops table: the simulator's own board drawing with its stop-name
// strip, showing one stop as the stop display sends it (boardStop), ×1 or ×2. It only shows;
// clicks and drags on it do nothing.
class BoardView final : public QWidget {
    Q_OBJECT

  public:
    explicit BoardView(QWidget* parent = nullptr);

    void showStop(const BoardStop& stop);
    // No stop selected: the cells blank, the strip empty.
    void showNothing();

    // The simulator's board as its options have set it up: the cells' zero, fill and shift
    // rules and colours, the ticket numbers' style, colour and visibility, the panel picture,
    // the strip's colours, font and scrolling, so that a stop shows here as it would there.
    void takeLookOf(const Form1& board, const ChimeiCtl_A& chimei);

    bool lateNight() const;
    void setLateNight(bool on);
    // ×1 or ×2.
    void setZoom(int zoom);
    Form1& board() { return *board_; }
    ChimeiCtl_A& chimei() { return *chimei_; }

  signals:
    void lateNightToggled(bool on);

  private:
    void zoomChosen(int index);

    Form1* board_;
    ChimeiCtl_A* chimei_;
    QCheckBox* lateNight_;
    QComboBox* zoom_;
    QLabel* error_;
};
