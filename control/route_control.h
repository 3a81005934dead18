#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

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
// The fare data file route setting reads for a route number as the panel's keypad gives it,
// in the fare folder of the options.
QString routeFarePath(const QString& fareFolder, const QString& routeText);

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
    // failure is reported in a message box and ends the operation; when the file did not load,
    // the board goes on with the route it shows, and the page and the route values go back to
    // it (blank before the first route).
    void RouteSet(int page);
    // Shows row n of the fare table. Late-night doubling beyond 16 bits raises an overflow
    // RuntimeError at that cell, the cells before it already showing their new fares.
    void DispData(int16_t n);
    // データ戻し (0) and データ送り (1).
    void StepData(int direction);
    // 表示消去 pressed (true) or released.
    void Check1_Click(bool pressed);
    // The stop on the board shown again as the options and the late-night switch are now,
    // without the step sound. A name the same as the one shown is drawn again where it stands,
    // so that its scroll goes on. Nothing before the first route, during the lamp test or
    // while the display is cleared.
    void ShowStopAgain();
    // The announcement buttons 戻し and 送り; the fares step along when the sentence asks.
    void cmdTapeBack_Click();
    void cmdTapeNext_Click();

    // A route has been set successfully since the start.
    bool routeShown() const { return shownRoute_.has_value(); }

    // Told after each stop is shown, its row (1 for the first) and name on the board, so that
    // what watches the board from outside hears of it without polling.
    void setStopShownListener(std::function<void(int16_t row, const QString& name)> listener) {
        stopShown_ = std::move(listener);
    }

    // The date taken at the last successful route setting, for the ticket.
    const QString& RouteSetDate() const { return RouteSetDate_; }
    // The date printed on a ticket now, by the date mode of the options.
    QString ticketDate() const;

  private:
    // The route the board shows, as its last successful setting entered it.
    struct ShownRoute {
        QString routeText;
        int16_t startSection = 0;
    };
    // Whether a row's name replaces the one shown, its scroll starting again, or is only
    // drawn again where it stands when it is the same.
    enum class NameShown { Again, InPlace };

    void showRow(int16_t n, NameShown name);
    // After a file that did not load: the route values and the page go back to what the
    // board shows.
    void returnToShownRoute(int page);
    void showChimei(const QString& text);
    // Shows the stop at DataPos; an overflow error is reported as route setting reports one
    // and the program goes on.
    void showCurrentStop();
    void report(const QString& text);
    QString todayText() const;

    Services s_;
    QString RouteSetDate_;
    std::optional<ShownRoute> shownRoute_;
    // The stop name last sent to the board.
    QString shownChimei_;
    bool cleared_ = false;
    bool lampTest_ = false;
    // Counts the stops shown and the display clears, so that what is done from inside a
    // stop's event pass wins over that stop's name.
    uint64_t displayChanges_ = 0;
    std::function<void(int16_t, const QString&)> stopShown_;
};
