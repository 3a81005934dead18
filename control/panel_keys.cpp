/*
 * Ties keys to panel actions in one constant table that both functions scan: panelKeyAction goes
 * from a key to its action, panelKeyNames from an action back to its key names. A binding changed
 * in the table therefore changes the key's effect and the names given for the control together.
 */
#include "control/panel_keys.h"

#include <array>

#include <QStringList>

namespace {

struct KeyBinding {
    int key;
    // A binding written without an index gets index 0, and that value takes part when actions are
    // compared.
    PanelKeyAction action;
    // How the tooltip names the key; null for a second key of the same name (the keypad's
    // Enter beside Return).
    const char16_t* name;
};

using C = PanelKeyControl;

// In the order the tooltips name them.
constexpr std::array kBindings = {
    KeyBinding{Qt::Key_0, {C::KeypadKey, 0}, u"0"},
    KeyBinding{Qt::Key_1, {C::KeypadKey, 1}, u"1"},
    KeyBinding{Qt::Key_2, {C::KeypadKey, 2}, u"2"},
    KeyBinding{Qt::Key_3, {C::KeypadKey, 3}, u"3"},
    KeyBinding{Qt::Key_4, {C::KeypadKey, 4}, u"4"},
    KeyBinding{Qt::Key_5, {C::KeypadKey, 5}, u"5"},
    KeyBinding{Qt::Key_6, {C::KeypadKey, 6}, u"6"},
    KeyBinding{Qt::Key_7, {C::KeypadKey, 7}, u"7"},
    KeyBinding{Qt::Key_8, {C::KeypadKey, 8}, u"8"},
    KeyBinding{Qt::Key_9, {C::KeypadKey, 9}, u"9"},
    KeyBinding{Qt::Key_Slash, {C::KeypadKey, 10}, u"/"},
    KeyBinding{Qt::Key_Asterisk, {C::KeypadKey, 11}, u"*"},
    KeyBinding{Qt::Key_Return, {C::Reset}, u"Enter"},
    KeyBinding{Qt::Key_Enter, {C::Reset}, nullptr},
    KeyBinding{Qt::Key_Right, {C::StepForward}, u"→"},
    KeyBinding{Qt::Key_Plus, {C::StepForward}, u"+"},
    KeyBinding{Qt::Key_Space, {C::StepForward}, u"Space"},
    KeyBinding{Qt::Key_PageDown, {C::StepForward}, u"PageDown"},
    KeyBinding{Qt::Key_Left, {C::StepBack}, u"←"},
    KeyBinding{Qt::Key_Minus, {C::StepBack}, u"-"},
    KeyBinding{Qt::Key_PageUp, {C::StepBack}, u"PageUp"},
    KeyBinding{Qt::Key_Period, {C::DisplayClear}, u"."},
    KeyBinding{Qt::Key_Delete, {C::DisplayClear}, u"Delete"},
    KeyBinding{Qt::Key_N, {C::TapeNext}, u"N"},
    KeyBinding{Qt::Key_B, {C::TapeBack}, u"B"},
    KeyBinding{Qt::Key_Escape, {C::TapeStop}, u"Esc"},
    KeyBinding{Qt::Key_F1, {C::Backlight, 0}, u"F1"},
    KeyBinding{Qt::Key_F2, {C::Backlight, 1}, u"F2"},
    KeyBinding{Qt::Key_F3, {C::Backlight, 2}, u"F3"},
    KeyBinding{Qt::Key_L, {C::LateNight}, u"L"},
};

// Shift and the keypad flag are left out of this mask, so they never stop a key from matching.
constexpr Qt::KeyboardModifiers kForeignModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

}  // namespace

std::optional<PanelKeyAction> panelKeyAction(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & kForeignModifiers) {
        return std::nullopt;
    }
    for (const KeyBinding& binding : kBindings) {
        // The first match wins, so a key should stand in the table once: a second entry would
        // never act, yet its name would still be listed for its control.
        if (binding.key == key) {
            return binding.action;
        }
    }
    return std::nullopt;
}

QString panelKeyNames(PanelKeyAction action) {
    QStringList names;
    for (const KeyBinding& binding : kBindings) {
        // Control and index must both match: Backlight with index 1 collects only "F2". Reset
        // matches two bindings, but the one with the null name is passed over, so the result is
        // "Enter" alone.
        if (binding.action == action && binding.name != nullptr) {
            names << QString::fromUtf16(binding.name);
        }
    }
    return names.join(QStringLiteral(", "));
}
