#pragma once

#include <array>
#include <cstdint>

#include <QImage>
#include <QString>
#include <QStringList>

#include "control/control_ports.h"

// A control panel whose inputs the test sets and which writes down what it is asked to do,
// in order.
class RecordingPanelPort final : public PanelPort {
  public:
    QString routeInput(int page) const override { return route.at(page); }
    QString sectionInput(int page) const override { return section.at(page); }
    // The page then reads as what it was handed.
    void showRouteInput(int page, const QString& shownRoute, const QString& shownSection) override {
        record(QStringLiteral("showRouteInput %1 %2-%3").arg(page).arg(shownRoute, shownSection));
        route.at(page) = shownRoute;
        section.at(page) = shownSection;
    }
    bool lateNight() const override { return lateNightOn; }
    int16_t companyIndex() const override { return company; }

    void enableStepping() override {
        record(QStringLiteral("enableStepping"));
        steppingEnabled = true;
    }
    void lockInput() override {
        record(QStringLiteral("lockInput"));
        inputLocked = true;
    }
    void unlockInput(bool tapeGroupEnabled) override {
        record(QStringLiteral("unlockInput tape %1").arg(tapeGroupEnabled ? "on" : "off"));
        inputLocked = false;
    }
    void clearPreview() override { record(QStringLiteral("clearPreview")); }
    void showPreview(const QImage& ticket) override {
        record(QStringLiteral("showPreview %1x%2").arg(ticket.width()).arg(ticket.height()));
    }

    // Route and section texts of page 0 (lists) and page 1 (keypad).
    std::array<QString, 2> route;
    std::array<QString, 2> section;
    bool lateNightOn = false;
    int16_t company = -1;

    // "enableStepping", "lockInput", "unlockInput tape on|off", "clearPreview",
    // "showPreview <w>x<h>", "showRouteInput <page> <route>-<section>".
    QStringList log;
    bool steppingEnabled = false;
    bool inputLocked = false;
    // When set, every call is written here too, to see its order among other fakes' calls.
    QStringList* journal = nullptr;

  private:
    void record(const QString& call) {
        log << call;
        if (journal) *journal << call;
    }
};
