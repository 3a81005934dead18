// Which key presses which control of the panel, and how the tooltips name the keys.

#include <optional>

#include <gtest/gtest.h>

#include "control/panel_keys.h"

namespace {

using C = PanelKeyControl;

// One key with its modifiers and the action expected from it. An empty action means the key is not
// the panel's and is left to whoever else wants it; what names the row in a failure.
struct KeyCase {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    std::optional<PanelKeyAction> action;
};

// The keypad's keys come with the keypad modifier, + and * on most layouts with Shift.
const KeyCase kKeyCases[] = {
    {"digit on the main row", Qt::Key_7, Qt::NoModifier, PanelKeyAction{C::KeypadKey, 7}},
    {"digit on the keypad", Qt::Key_0, Qt::KeypadModifier, PanelKeyAction{C::KeypadKey, 0}},
    {"route key", Qt::Key_Slash, Qt::KeypadModifier, PanelKeyAction{C::KeypadKey, 10}},
    {"section key with shift", Qt::Key_Asterisk, Qt::ShiftModifier,
     PanelKeyAction{C::KeypadKey, 11}},
    {"return", Qt::Key_Return, Qt::NoModifier, PanelKeyAction{C::Reset}},
    {"keypad enter", Qt::Key_Enter, Qt::KeypadModifier, PanelKeyAction{C::Reset}},
    {"right", Qt::Key_Right, Qt::NoModifier, PanelKeyAction{C::StepForward}},
    {"plus with shift", Qt::Key_Plus, Qt::ShiftModifier, PanelKeyAction{C::StepForward}},
    {"space", Qt::Key_Space, Qt::NoModifier, PanelKeyAction{C::StepForward}},
    {"page down", Qt::Key_PageDown, Qt::NoModifier, PanelKeyAction{C::StepForward}},
    {"left", Qt::Key_Left, Qt::NoModifier, PanelKeyAction{C::StepBack}},
    {"keypad minus", Qt::Key_Minus, Qt::KeypadModifier, PanelKeyAction{C::StepBack}},
    {"page up", Qt::Key_PageUp, Qt::NoModifier, PanelKeyAction{C::StepBack}},
    {"period", Qt::Key_Period, Qt::NoModifier, PanelKeyAction{C::DisplayClear}},
    {"delete", Qt::Key_Delete, Qt::NoModifier, PanelKeyAction{C::DisplayClear}},
    {"n", Qt::Key_N, Qt::NoModifier, PanelKeyAction{C::TapeNext}},
    {"capital n", Qt::Key_N, Qt::ShiftModifier, PanelKeyAction{C::TapeNext}},
    {"b", Qt::Key_B, Qt::NoModifier, PanelKeyAction{C::TapeBack}},
    {"escape", Qt::Key_Escape, Qt::NoModifier, PanelKeyAction{C::TapeStop}},
    {"f1", Qt::Key_F1, Qt::NoModifier, PanelKeyAction{C::Backlight, 0}},
    {"f2", Qt::Key_F2, Qt::NoModifier, PanelKeyAction{C::Backlight, 1}},
    {"f3", Qt::Key_F3, Qt::NoModifier, PanelKeyAction{C::Backlight, 2}},
    {"l", Qt::Key_L, Qt::NoModifier, PanelKeyAction{C::LateNight}},
    {"an unused letter", Qt::Key_A, Qt::NoModifier, std::nullopt},
    {"f4", Qt::Key_F4, Qt::NoModifier, std::nullopt},
    {"tab moves the focus", Qt::Key_Tab, Qt::NoModifier, std::nullopt},
    {"up", Qt::Key_Up, Qt::NoModifier, std::nullopt},
    {"ctrl and a digit", Qt::Key_1, Qt::ControlModifier, std::nullopt},
    {"alt and f1", Qt::Key_F1, Qt::AltModifier, std::nullopt},
    {"meta and l", Qt::Key_L, Qt::MetaModifier, std::nullopt},
    {"ctrl and shift and right", Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier,
     std::nullopt},
};

// Checks the mapping alone, without a window. Shift and the keypad modifier leave a key's meaning
// as it is, while Ctrl, Alt or Meta takes the key from the panel, even when Shift is held as well.
// The second value of an action picks one of several buttons: 0 to 9 for the digits, 10 for /, 11
// for *, and 0 to 2 for the backlight.
TEST(PanelKeysTest, KeysPressTheirControls) {
    for (const KeyCase& c : kKeyCases) {
        // All rows share one EXPECT line, so the trace is what tells which of them failed.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(panelKeyAction(c.key, c.modifiers), c.action);
    }
}

// Works in the opposite direction: from an action to the text for its tooltip. Names are joined
// with a comma and a space, and their order is part of what is checked, so reordering the keys of
// a control changes this test.
TEST(PanelKeysTest, ToolTipsNameEveryKeyOfAControlInOrder) {
    struct NameCase {
        PanelKeyAction action;
        const char* names;
    };
    // Controls with a single button leave the index out; KeypadKey and Backlight need it to tell
    // their buttons apart.
    const NameCase cases[] = {
        {{C::StepForward}, "→, +, Space, PageDown"},
        {{C::StepBack}, "←, -, PageUp"},
        // Return and the keypad's Enter are both Enter.
        {{C::Reset}, "Enter"},
        {{C::DisplayClear}, "., Delete"},
        {{C::KeypadKey, 4}, "4"},
        {{C::KeypadKey, 10}, "/"},
        {{C::KeypadKey, 11}, "*"},
        {{C::TapeStop}, "Esc"},
        {{C::Backlight, 2}, "F3"},
        {{C::LateNight}, "L"},
    };
    for (const NameCase& c : cases) {
        // As a std::string the result compares by content with the literal, and a failure prints
        // readable text.
        EXPECT_EQ(panelKeyNames(c.action).toStdString(), c.names);
    }
}

}  // namespace
