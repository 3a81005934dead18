#pragma once

#include <optional>

#include <QString>
#include <Qt>

// The panel's controls that keys press, whichever of the panel and the board has the focus.
enum class PanelKeyControl {
    KeypadKey,     // CommandButton1(index): 0 to 9, 10 系統, 11 区間
    Reset,         // the リセット of the input page in front
    StepForward,   // データ送り
    StepBack,      // データ戻し
    DisplayClear,  // 表示消去
    TapeNext,      // the announcements' 送り
    TapeBack,      // the announcements' 戻し
    TapeStop,      // ■
    Backlight,     // Option4(index): OFF, ON1, ON2
    LateNight,     // 深夜料金
};

struct PanelKeyAction {
    PanelKeyControl control;
    int index = 0;
    bool operator==(const PanelKeyAction&) const = default;
};

// The control a key presses, or none for a key the panel leaves to its controls. Shift, the
// keypad and the group switch do not count: + and * need Shift on many layouts, and the main
// row and the keypad press the same controls. With Ctrl, Alt or Meta held the key is not the
// panel's, so that the desktop's and Qt's own combinations keep working.
std::optional<PanelKeyAction> panelKeyAction(int key, Qt::KeyboardModifiers modifiers);

// The keys that press a control, as its tooltip names them: "→, +, Space, PageDown"; empty
// for a control no key presses.
QString panelKeyNames(PanelKeyAction action);
