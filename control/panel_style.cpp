#include "control/panel_style.h"

#include <QStringList>

namespace {

// Fonts that set only what they are given, the control taking the rest from its parent.
QFont boldFont() {
    QFont font;
    font.setBold(true);
    return font;
}

QFont sizedFont(int pixelSize, bool bold) {
    QFont font;
    font.setPixelSize(pixelSize);
    if (bold) {
        font.setBold(true);
    }
    return font;
}

// One colour in every state of the window.
void setAllGroups(QPalette& palette, QPalette::ColorRole role, QColor colour) {
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, role, colour);
    }
}

// One colour while enabled, whether the window is active or not, and another when disabled.
void setEnabledAndDisabled(QPalette& palette, QPalette::ColorRole role, QColor enabled,
                           QColor disabled) {
    setAllGroups(palette, role, enabled);
    palette.setColor(QPalette::Disabled, role, disabled);
}

QPalette captionPalette(QColor enabled, QColor disabled) {
    QPalette palette;
    setEnabledAndDisabled(palette, QPalette::WindowText, enabled, disabled);
    return palette;
}

struct Fill {
    QColor top;
    QColor bottom;
};

Fill flat(QRgb colour) { return {colour, colour}; }

}  // namespace

QFont keypadDigitFont() {
    QFont font;
    // One family: a second one would make Qt ask fontconfig for the face's fallback faces when
    // the keys are first drawn, a few tenths of a millisecond, for digits the face has.
    font.setFamilies({QStringLiteral("IPAPGothic")});
    font.setPixelSize(14);
    font.setBold(true);
    return font;
}

QFont digitListFont() { return sizedFont(11, false); }

std::optional<QFont> panelNamedFont(QStringView objectName) {
    // The buttons and the dash between the displays write in the panel's one size, plain or
    // bold: every other size of a face costs a face of its own, and one with Japanese text its
    // Japanese fallback face too, some tenths of a millisecond each, when the panel is first
    // painted.
    if (objectName == u"resetButton" || objectName == u"pageTitle" ||
        objectName == u"scrollValue" || objectName == u"stepForward" ||
        objectName == u"backlightButton" || objectName == u"digitDash") {
        return boldFont();
    }
    if (objectName == u"digitDisplay") {
        // The fixed-width face, so that the digits stand in columns as they are typed.
        QFont font = sizedFont(17, true);
        font.setFamilies({QStringLiteral("IPAGothic")});
        return font;
    }
    return std::nullopt;
}

QPalette panelSurfacePalette() {
    return captionPalette(panel_colour::kLabel, panel_colour::kLabelDisabled);
}

std::optional<QPalette> panelNamedPalette(QStringView objectName) {
    if (objectName == u"pageTitle") {
        // The list page's title keeps its colour while the page is locked.
        return captionPalette(panel_colour::kTitle, panel_colour::kTitle);
    }
    if (objectName == u"digitDisplay") {
        QPalette palette = captionPalette(panel_colour::kDigit, panel_colour::kDigitDisabled);
        // The display's field.
        setAllGroups(palette, QPalette::Window, panel_colour::kDigitField);
        return palette;
    }
    if (objectName == u"digitDash" || objectName == u"scrollValue") {
        return captionPalette(panel_colour::kDigit, panel_colour::kDigitDisabled);
    }
    if (objectName == u"statusLine") {
        // A problem stands out from the light captions in the panel's amber.
        return captionPalette(panel_colour::kAmber, panel_colour::kDigitDisabled);
    }
    return std::nullopt;
}

QPalette groupBoxPalette() {
    return captionPalette(panel_colour::kTitle, panel_colour::kGroupTitleDisabled);
}

QPalette digitListPalette() {
    QPalette palette;
    setAllGroups(palette, QPalette::Base, panel_colour::kListBase);
    setEnabledAndDisabled(palette, QPalette::Text, panel_colour::kListText,
                          panel_colour::kListTextDisabled);
    // The selected digit stays amber while the list is locked.
    setAllGroups(palette, QPalette::Highlight, panel_colour::kAmber);
    setAllGroups(palette, QPalette::HighlightedText, panel_colour::kOnAmber);
    return palette;
}

QPalette comboBoxPalette() {
    QPalette palette;
    setAllGroups(palette, QPalette::Button, panel_colour::kComboField);
    setAllGroups(palette, QPalette::ButtonText, panel_colour::kComboText);
    // The drop-down list is a window of its own that takes the box's palette; its frame is
    // drawn from the window colour, which stays the application's, as a menu's does, rather
    // than the panel's black.
    setAllGroups(palette, QPalette::Window, QPalette().color(QPalette::Window));
    return palette;
}

QPalette comboListPalette() {
    QPalette palette = comboBoxPalette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base}) {
        setAllGroups(palette, role, panel_colour::kComboField);
    }
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text}) {
        setAllGroups(palette, role, panel_colour::kComboText);
    }
    setAllGroups(palette, QPalette::Highlight, panel_colour::kComboSelection);
    return palette;
}

PanelButtonKind panelButtonKind(QStringView objectName) {
    if (objectName == u"resetButton") {
        return PanelButtonKind::Reset;
    }
    if (objectName == u"stepForward") {
        return PanelButtonKind::StepForward;
    }
    if (objectName == u"displayClear") {
        return PanelButtonKind::DisplayClear;
    }
    if (objectName == u"backlightButton") {
        return PanelButtonKind::Backlight;
    }
    return PanelButtonKind::Plain;
}

PanelButtonFace panelButtonFace(PanelButtonKind kind, const PanelButtonState& state) {
    // Every button first, a later state winning over an earlier one: hovered, pressed,
    // checked, disabled; the focus shows in the border only.
    Fill fill{0x4d545d, 0x30353b};
    QColor text = QRgb(0xeef1f4);
    QColor border = QRgb(0x0e1013);
    int radius = 3;
    if (state.hovered) {
        fill = {0x5a626c, 0x383e45};
    }
    if (state.pressed) {
        fill = flat(0x23272c);
    }
    if (state.checked) {
        text = QRgb(panel_colour::kOnAmber);
        fill = {panel_colour::kAmber, 0xb97d12};
    }
    if (!state.enabled) {
        text = QRgb(panel_colour::kLabelDisabled);
        fill = flat(0x23262a);
        border = QRgb(0x1a1c1f);
    }
    if (state.focused) {
        border = QRgb(0xc89a3a);
    }

    // The named buttons' own colours win over all of that where they have one.
    switch (kind) {
        case PanelButtonKind::Plain:
            break;
        case PanelButtonKind::Reset:
            // Red in every state, darker pressed; hovering changes nothing.
            fill = state.pressed ? flat(0x521a13) : Fill{0xa53a2c, 0x6d2118};
            if (!state.enabled) {
                text = QRgb(0x6a5a58);
                fill = flat(0x2a2120);
            }
            break;
        case PanelButtonKind::StepForward:
            fill = state.pressed ? flat(0x163750) : Fill{0x2f6e96, 0x1c4663};
            if (!state.enabled) {
                text = QRgb(0x56616b);
                fill = flat(0x1f262c);
            }
            break;
        case PanelButtonKind::DisplayClear:
            // Switched on it is red, also while it cannot be used.
            if (state.checked) {
                text = Qt::white;
                fill = {0xc0392b, 0x822519};
            }
            break;
        case PanelButtonKind::Backlight:
            // Flat and unchanged by hovering, pressing or being disabled; the selected one is
            // green.
            text = QRgb(0xb8c0c8);
            fill = flat(0x23272c);
            radius = 2;
            if (state.checked) {
                text = QRgb(0x0c1a07);
                fill = {0x9be46a, 0x5fae35};
            }
            break;
    }
    return {fill.top, fill.bottom, border, text, radius};
}
