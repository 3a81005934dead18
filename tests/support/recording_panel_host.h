/*
 * Lets a test check what panel code asks of its host without a real board or sound. Commands only
 * append to one shared list, so the order between different kinds of call can be compared as well.
 * The two questions get canned replies: fixed file names from soundPath, a preset flag from
 * requestExit.
 */
#pragma once

#include <QString>
#include <QStringList>

#include "control/control_ports.h"

// A panel host that writes down every call as one line of text, in order.
class RecordingPanelHost : public PanelHost {
  public:
    QStringList calls;
    // What requestExit returns; false until a test sets it.
    bool exitAnswer = false;

    // The calls that start with the prefix.
    QStringList callsStartingWith(const QString& prefix) const {
        // A plain, case-sensitive prefix match: "tape" gathers tapeBack, tapeNext, tapeStop and
        // tapeAdjust together, in call order.
        QStringList found;
        for (const QString& call : calls) {
            if (call.startsWith(prefix)) {
                found << call;
            }
        }
        return found;
    }

    void setBoardCaption(const QString& caption) override { calls << "setBoardCaption " + caption; }
    void startAnnouncements() override { calls << "startAnnouncements"; }
    // Const, so it cannot add to calls; a lookup leaves no line. Any option other than Reset gets
    // routeset.wav.
    QString soundPath(SoundOption option) const override {
        return option == SoundOption::Reset ? "reset.wav" : "routeset.wav";
    }
    void playSound(const QString& path, const QString& channel, bool synchronous,
                   int32_t waitMs) override {
        // The flag is written as a number: reset.wav on channel x, synchronous, with a wait of 0
        // reads "playSound reset.wav x 1 0".
        calls << QStringLiteral("playSound %1 %2 %3 %4")
                     .arg(path, channel)
                     .arg(synchronous)
                     .arg(waitMs);
    }
    void setScroll(int16_t speed, int32_t wait) override {
        calls << QStringLiteral("setScroll %1 %2").arg(speed).arg(wait);
    }
    void setRouteFromPage(int page) override {
        calls << QStringLiteral("setRouteFromPage %1").arg(page);
    }
    void stepStops(int direction) override {
        calls << QStringLiteral("stepStops %1").arg(direction);
    }
    void displayClear(bool pressed) override {
        calls << QStringLiteral("displayClear %1").arg(pressed);
    }
    void lateNightSwitched() override { calls << "lateNightSwitched"; }
    void companyChosen() override { calls << "companyChosen"; }
    void tapeBack() override { calls << "tapeBack"; }
    void tapeNext() override { calls << "tapeNext"; }
    void tapeStop() override { calls << "tapeStop"; }
    void tapeAdjust() override { calls << "tapeAdjust"; }
    void backlight(int16_t index) override { calls << QStringLiteral("backlight %1").arg(index); }
    void openOptions() override { calls << "openOptions"; }
    void setBoardEnabled(bool enabled) override {
        calls << QStringLiteral("setBoardEnabled %1").arg(enabled);
    }
    // Counted apart from the calls: every mouse press and key on the panel reports it.
    void operatorPressing() override { ++operatorPresses; }
    int operatorPresses = 0;
    bool requestExit() override {
        // Written down whichever answer follows, so a refused exit shows up too.
        calls << "requestExit";
        return exitAnswer;
    }
};
