#pragma once

#include <optional>

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QStringView>

// The control panel's dark look apart from the widgets: its colours, its faces, its palettes
// and what a push button shows in each state. The panel's style (control/widgets/
// panel_widget_style.*) draws with them, and the panel hands the palettes and faces to its
// controls by their object names (control/widgets/panel_look.*).

namespace panel_colour {
inline constexpr QRgb kLabel = 0xd2d8de;
inline constexpr QRgb kLabelDisabled = 0x5f656c;
inline constexpr QRgb kTitle = 0x9fb6cc;
inline constexpr QRgb kGroupTitleDisabled = 0x6a7078;
// The rounded boxes: the input pages, the scroll frame, the preview area, the status line and
// the groups.
inline constexpr QRgb kBoxFill = 0x15181c;
inline constexpr QRgb kBoxBorder = 0x353b43;
// The amber digits of the keypad's displays and the scroll values.
inline constexpr QRgb kDigit = 0xffb43a;
inline constexpr QRgb kDigitDisabled = 0x6a5630;
inline constexpr QRgb kDigitField = 0x140d02;
inline constexpr QRgb kDigitFieldBorder = 0x4a3512;
// The digit lists; their selected item, like a checked button, is amber with dark text.
inline constexpr QRgb kListText = 0xcfd6dd;
inline constexpr QRgb kListTextDisabled = 0x50555b;
inline constexpr QRgb kListBase = 0x0b0d10;
inline constexpr QRgb kAmber = 0xf0b53a;
inline constexpr QRgb kOnAmber = 0x1a1200;
// The late-night check box's square.
inline constexpr QRgb kIndicatorBorder = 0x6b737d;
// The company list.
inline constexpr QRgb kComboText = 0xe6eaee;
inline constexpr QRgb kComboField = 0x23272c;
inline constexpr QRgb kComboArrow = 0x9da2a5;
inline constexpr QRgb kComboSelection = 0x2f6e96;
}  // namespace panel_colour

// The controls write in the application's font, which they inherit; these fonts change only
// what they set (a size, the weight, a family) and take the rest from the control's parent.
// The keypad's digits in a Japanese face.
QFont keypadDigitFont();
// The digit lists' smaller size.
QFont digitListFont();
// The size or weight of a control the panel names (resetButton, stepForward, pageTitle,
// digitDisplay, digitDash, scrollValue, backlightButton), or none for a name that writes as
// its parent does (tapeButton among them).
std::optional<QFont> panelNamedFont(QStringView objectName);

// The surface's palette, which every control on it inherits: the light captions, dimmed when
// disabled. The black behind them is the window's own.
QPalette panelSurfacePalette();
// The captions that differ, by the control's name: the page title in the title colour, the
// digit displays, the dash, the scroll values and the status line in amber. None for the other
// names.
std::optional<QPalette> panelNamedPalette(QStringView objectName);
// A group's title.
QPalette groupBoxPalette();
QPalette digitListPalette();
// The company list's field, and its drop-down list.
QPalette comboBoxPalette();
QPalette comboListPalette();

// The push buttons the panel draws in their own colours, by object name.
enum class PanelButtonKind { Plain, Reset, StepForward, DisplayClear, Backlight };
PanelButtonKind panelButtonKind(QStringView objectName);

struct PanelButtonState {
    bool enabled = true;
    bool hovered = false;
    bool pressed = false;
    bool checked = false;
    bool focused = false;
};

// What a push button shows: a vertical gradient from top to bottom (flat when they are the
// same), a 1 px border with rounded corners, and its text.
struct PanelButtonFace {
    QColor top;
    QColor bottom;
    QColor border;
    QColor text;
    int radius = 3;
};
PanelButtonFace panelButtonFace(PanelButtonKind kind, const PanelButtonState& state);
