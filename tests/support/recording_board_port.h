#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <variant>

#include <QString>
#include <QStringList>

#include "board/degit_value.h"
#include "control/control_ports.h"

// A fare board that writes down every call, in order, and keeps what each fare cell and the
// stop-name display were last given, so that a test reads the board as the operator would.
class RecordingBoardPort final : public BoardPort {
  public:
    // A value as its cell was handed it: a 16-bit number plainly, a wider one marked, a text in
    // quotes so that the route number's "00123" never passes for the number 123.
    static QString describe(const DegitValue& value) {
        if (const auto* text = std::get_if<QString>(&value)) return u'"' + *text + u'"';
        if (std::holds_alternative<int16_t>(value)) return valueText(value);
        return QStringLiteral("wide:") + valueText(value);
    }

    void setFareValue(int cell, const DegitValue& value) override {
        record(QStringLiteral("setFareValue %1 %2").arg(cell).arg(describe(value)));
        at(cell) = describe(value);
    }
    void resetFare(int cell, bool lit) override {
        record(QStringLiteral("resetFare %1 %2").arg(cell).arg(lit ? "lit" : "dark"));
        at(cell) = lit ? QStringLiteral("lit") : QStringLiteral("dark");
    }
    void setChimei(const QString& text) override {
        record(QStringLiteral("setChimei ") + text);
        chimeis << text;
    }
    void redrawChimei() override { record(QStringLiteral("redrawChimei")); }
    void stopClock() override {
        record(QStringLiteral("stopClock"));
        clockRunning = false;
    }
    void resumeClock() override {
        record(QStringLiteral("resumeClock"));
        clockRunning = true;
    }

    // Forgets the calls so far; the cells keep what they show.
    void clearLog() {
        log.clear();
        chimeis.clear();
    }

    // Every call as one line ("setFareValue 3 420", "resetFare 1 lit", "setChimei 系統設定",
    // "redrawChimei", "stopClock", "resumeClock").
    QStringList log;
    // The stop names sent, in order.
    QStringList chimeis;
    // cells[i] is what fare cell i was last given: a value as describe() writes it, "lit" or
    // "dark" after a reset, empty while untouched. cells[0] is never a cell.
    std::array<QString, 41> cells{};
    bool clockRunning = true;
    // When set, every call is written here too, to see its order among other fakes' calls.
    QStringList* journal = nullptr;

  private:
    // The real board has cells 1 to 40 only and refuses any other number, so this one does too.
    QString& at(int cell) {
        if (cell < 1 || cell > 40) throw std::out_of_range("no fare cell " + std::to_string(cell));
        return cells[cell];
    }

    void record(const QString& call) {
        log << call;
        if (journal) *journal << call;
    }
};
