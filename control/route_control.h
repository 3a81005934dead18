#pragma once

#include <cstdint>
#include <functional>

#include <QDateTime>
#include <QString>

#include "settings/settings_ports.h"

class BoardPort;
class FareTable;
class MessageHost;
class PanelPort;
class ProblemReport;
class SoundPlayer;
class UiPump;
class mdlS_Tape;

// The operator's work with a route: setting it (リセット), showing a stop, stepping through the
// stops with the data and announcement buttons, and clearing the display.
class RouteControl {
  public:
    struct Services {
        FareTable& fares;
        const OptionSource& options;  // read at the moment of use
        BoardPort& board;
        PanelPort& panel;
        SoundPlayer& sound;
        mdlS_Tape& tape;
        MessageHost& messages;
        // Failures met without a box; route setting clears them.
        ProblemReport& problems;
        UiPump& pump;
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    };

    explicit RouteControl(Services services);

    // Either リセット button: page 0 reads the digit lists, page 1 the keypad displays. A
    // failure is reported in a message box and ends the operation.
    void RouteSet(int page);
    // Shows row n of the fare table. Late-night doubling beyond 16 bits raises an overflow
    // RuntimeError at that cell, the cells before it already showing their new fares.
    void DispData(int16_t n);
    // データ戻し (0) and データ送り (1).
    void StepData(int direction);
    // 表示消去 pressed (true) or released.
    void Check1_Click(bool pressed);
    // The announcement buttons 戻し and 送り; the fares step along when the sentence asks.
    void cmdTapeBack_Click();
    void cmdTapeNext_Click();

    // The date taken at the last successful route setting, for the ticket.
    const QString& RouteSetDate() const { return RouteSetDate_; }
    // The date printed on a ticket now, by the date mode of the options.
    QString ticketDate() const;

  private:
    // Shows the stop at DataPos; an overflow error is reported as route setting reports one
    // and the program goes on.
    void showCurrentStop();
    void report(const QString& text);
    QString todayText() const;

    Services s_;
    QString RouteSetDate_;
    // Counts the stops shown and the display clears, so that what is done from inside a
    // stop's event pass wins over that stop's name.
    uint64_t displayChanges_ = 0;
};
