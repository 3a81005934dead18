#pragma once

#include <functional>
#include <set>

#include <QString>
#include <QStringList>

#include "control/control_ports.h"
#include "control/operator_actions.h"

// The panel's controls as a list of presses ("press TapeNext 0"), every control enabled unless
// the test disables it; a press of a disabled control is written down as refused, so that a
// test sees the rule was kept by the caller and not by the fake. Also the operator's context.
class RecordingPanelControls final : public PanelControls, public OperatorContext {
  public:
    bool controlEnabled(PanelPress press) const override {
        return !disabled.contains(static_cast<int>(press.control));
    }
    void pressControl(PanelPress press) override {
        if (!controlEnabled(press)) {
            calls << QStringLiteral("refused %1").arg(name(press));
            return;
        }
        calls << QStringLiteral("press %1").arg(name(press));
        if (press.control == OperatorControl::LateNight) night = !night;
        if (press.control == OperatorControl::InputPage) page = press.index;
        if (onPress) onPress(press);
    }
    bool controlOn(PanelPress press) const override {
        return press.control == OperatorControl::LateNight && night;
    }
    int frontInputPage() const override { return page; }

    bool waitInProgress() const override { return waiting; }
    bool routeShown() const override { return routeSet; }

    static QString name(PanelPress press) {
        static const char* const names[] = {
            "KeypadKey",   "Reset",      "StepForward", "StepBack",  "DisplayClear",
            "TapeNext",    "TapeBack",   "TapeStop",    "Backlight", "LateNight",
            "ScrollSpeed", "ScrollWait", "Options",     "InputPage"};
        return QStringLiteral("%1 %2")
            .arg(QLatin1String(names[static_cast<int>(press.control)]))
            .arg(press.index);
    }

    QStringList calls;
    std::set<int> disabled;
    bool night = false;
    int page = 1;
    bool waiting = false;
    bool routeSet = true;
    // Runs after each press, for a test that moves its world along.
    std::function<void(PanelPress)> onPress;
};
