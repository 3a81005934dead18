#pragma once

#include <QList>
#include <QString>

// What the board service asks of the running simulator: what the board and the panel show
// now. The program reads its windows in app/; the tests may hand in a fake.

// The board as a caller outside sees it.
struct BoardState {
    QString route;    // as typed, empty before the first route
    int section = 0;  // 0 before the first route
    int row = 0;      // the stop shown, 1 for the first; 0 before the first route
    QString stopName;
    QList<int> fares;   // the 40 cells as shown, -1 for a blank or a cell that shows no number
    QString backlight;  // "off", "on1", "on2"
    bool lateNight = false;
    bool cleared = false;
    bool announcementsAvailable = false;
    int announcementPosition = 0;

    bool operator==(const BoardState&) const = default;
};

class BoardStateSource {
  public:
    virtual ~BoardStateSource() = default;
    virtual BoardState boardState() const = 0;
};
