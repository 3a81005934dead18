#pragma once

#include <optional>

#include <QString>
#include <Qt>

#include "control/control_ports.h"

// The panel's controls that keys press, whichever of the panel and the board has the focus.
using PanelKeyControl = OperatorControl;
using PanelKeyAction = PanelPress;

// The control a key presses, or none for a key the panel leaves to its controls. Shift, the
// keypad and the group switch do not count: + and * need Shift on many layouts, and the main
// row and the keypad press the same controls. With Ctrl, Alt or Meta held the key is not the
// panel's, so that the desktop's and Qt's own combinations keep working.
std::optional<PanelKeyAction> panelKeyAction(int key, Qt::KeyboardModifiers modifiers);

// The keys that press a control, as its tooltip names them: "→, +, Space, PageDown"; empty
// for a control no key presses.
QString panelKeyNames(PanelKeyAction action);
