// What the panel's push buttons show in each state, which state wins where several hold, and
// the named controls' faces.

#include <gtest/gtest.h>

#include "control/panel_style.h"

namespace {

// Checks the panel's button colours and named fonts as plain values, with no widget created. Each
// row of the table pairs an object name and a state with the face expected for them; the first
// test turns the name into a kind with panelButtonKind(), passes that and the state to
// panelButtonFace(), and compares the result field by field. The second test asks panelNamedFont()
// for a font and looks at which of its attributes were set, not just at their values. The tests
// share only the constant table, so their order does not matter.
struct FaceCase {
    const char* what;
    // Empty for a button without a name of its own, which gets the ordinary colours.
    const char* objectName;
    // Written with designated initialisers, so a row names only what differs from the defaults; {}
    // means enabled with nothing else set. The designators have to follow the order in which the
    // members are declared.
    PanelButtonState state;
    // Expected: the gradient's ends, the text, the border and the corner radius.
    const char* top;
    // Equal to the top colour where the face is flat, as in the pressed and disabled rows of the
    // ordinary button.
    const char* bottom;
    const char* text;
    // Follows the state and not the kind: a disabled button gets #1a1c1f and a focused one
    // #c89a3a, whatever its face does.
    const char* border;
    int radius;
};

// The rows with several flags fix the precedence. On an ordinary button disabled beats checked and
// checked beats pressed; on displayClear checked beats disabled for the face, while the border
// still turns to the disabled colour. Colours are written in lower case with six digits, because
// QColor::name() gives them so and they are compared as text.
const FaceCase kFaceCases[] = {
    {"a button at rest", "", {}, "#4d545d", "#30353b", "#eef1f4", "#0e1013", 3},
    {"hovered is lighter", "", {.hovered = true}, "#5a626c", "#383e45", "#eef1f4", "#0e1013", 3},
    {"pressed under the mouse is flat and dark",
     "",
     {.hovered = true, .pressed = true},
     "#23272c",
     "#23272c",
     "#eef1f4",
     "#0e1013",
     3},
    {"checked stays amber hovered and pressed",
     "",
     {.hovered = true, .pressed = true, .checked = true},
     "#f0b53a",
     "#b97d12",
     "#1a1200",
     "#0e1013",
     3},
    {"disabled greys a checked one too",
     "",
     {.enabled = false, .checked = true},
     "#23262a",
     "#23262a",
     "#5f656c",
     "#1a1c1f",
     3},
    {"the focus shows in the border only",
     "",
     {.focused = true},
     "#4d545d",
     "#30353b",
     "#eef1f4",
     "#c89a3a",
     3},
    {"an announcement button is an ordinary one",
     "tapeButton",
     {.hovered = true},
     "#5a626c",
     "#383e45",
     "#eef1f4",
     "#0e1013",
     3},

    {"reset is red, hovered too",
     "resetButton",
     {.hovered = true},
     "#a53a2c",
     "#6d2118",
     "#eef1f4",
     "#0e1013",
     3},
    {"reset pressed is darker",
     "resetButton",
     {.hovered = true, .pressed = true},
     "#521a13",
     "#521a13",
     "#eef1f4",
     "#0e1013",
     3},
    {"reset disabled, pressed or not",
     "resetButton",
     {.enabled = false, .pressed = true},
     "#2a2120",
     "#2a2120",
     "#6a5a58",
     "#1a1c1f",
     3},

    {"step forward is blue",
     "stepForward",
     {.hovered = true},
     "#2f6e96",
     "#1c4663",
     "#eef1f4",
     "#0e1013",
     3},
    {"step forward pressed",
     "stepForward",
     {.pressed = true},
     "#163750",
     "#163750",
     "#eef1f4",
     "#0e1013",
     3},
    {"step forward disabled",
     "stepForward",
     {.enabled = false},
     "#1f262c",
     "#1f262c",
     "#56616b",
     "#1a1c1f",
     3},

    {"display clear off is an ordinary button",
     "displayClear",
     {},
     "#4d545d",
     "#30353b",
     "#eef1f4",
     "#0e1013",
     3},
    {"display clear on is red with white text",
     "displayClear",
     {.checked = true},
     "#c0392b",
     "#822519",
     "#ffffff",
     "#0e1013",
     3},
    {"display clear on stays red while disabled",
     "displayClear",
     {.enabled = false, .checked = true},
     "#c0392b",
     "#822519",
     "#ffffff",
     "#1a1c1f",
     3},
    {"display clear off and disabled",
     "displayClear",
     {.enabled = false},
     "#23262a",
     "#23262a",
     "#5f656c",
     "#1a1c1f",
     3},

    {"a backlight button is flat",
     "backlightButton",
     {},
     "#23272c",
     "#23272c",
     "#b8c0c8",
     "#0e1013",
     2},
    {"hovering, pressing or disabling a backlight button leaves its face",
     "backlightButton",
     {.enabled = false, .hovered = true, .pressed = true},
     "#23272c",
     "#23272c",
     "#b8c0c8",
     "#1a1c1f",
     2},
    {"the selected backlight button is green",
     "backlightButton",
     {.pressed = true, .checked = true},
     "#9be46a",
     "#5fae35",
     "#0c1a07",
     "#0e1013",
     2},
    {"the selected backlight button with the focus",
     "backlightButton",
     {.checked = true, .focused = true},
     "#9be46a",
     "#5fae35",
     "#0c1a07",
     "#c89a3a",
     2},
};

TEST(PanelStyleTest, ButtonsShowTheirStateInTheirOwnColours) {
    for (const FaceCase& c : kFaceCases) {
        SCOPED_TRACE(c.what);
        const PanelButtonFace face =
            panelButtonFace(panelButtonKind(QString::fromLatin1(c.objectName)), c.state);
        // EXPECT_EQ goes on after a mismatch, so one run reports every wrong field of every row.
        EXPECT_EQ(face.top.name().toStdString(), c.top);
        EXPECT_EQ(face.bottom.name().toStdString(), c.bottom);
        EXPECT_EQ(face.text.name().toStdString(), c.text);
        EXPECT_EQ(face.border.name().toStdString(), c.border);
        EXPECT_EQ(face.radius, c.radius);
    }
}

// A named control changes only the size and weight of the face it inherits, so that the panel
// writes in the application's font; the digit displays alone take a face of their own.
TEST(PanelStyleTest, NamedControlsChangeOnlyTheSizeAndWeightOfTheirFace) {
    struct FontCase {
        const char* objectName;
        int pixelSize;  // -1: the inherited size
        bool bold;
        const char* family;  // empty: the inherited face
    };
    // The expected values describe what is set on the font, so -1 and the empty family stand for
    // "not set here".
    const FontCase cases[] = {
        {"resetButton", -1, true, ""},     {"stepForward", -1, true, ""},
        {"pageTitle", -1, true, ""},       {"digitDisplay", 17, true, "IPAGothic"},
        {"digitDash", -1, true, ""},       {"scrollValue", -1, true, ""},
        {"backlightButton", -1, true, ""},
    };
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.objectName);
        const std::optional<QFont> font = panelNamedFont(QString::fromLatin1(c.objectName));
        // Must stop the test before the font is dereferenced below; an empty optional holds no
        // font to read.
        ASSERT_TRUE(font.has_value());
        // The resolve mask records what was set explicitly. Without it a default size could not be
        // told from a chosen one, since a QFont reports values for both.
        const bool sizeSet = font->resolveMask() & QFont::SizeResolved;
        EXPECT_EQ(sizeSet ? font->pixelSize() : -1, c.pixelSize);
        EXPECT_EQ(font->bold(), c.bold);
        // Either bit counts, as a family may be recorded as a single name or as a list.
        const bool familySet =
            font->resolveMask() & (QFont::FamilyResolved | QFont::FamiliesResolved);
        // Joined with commas, so a second family added to digitDisplay would fail against
        // "IPAGothic" alone.
        EXPECT_EQ(familySet ? font->families().join(',').toStdString() : "", c.family);
    }
    // The announcement buttons write as the panel does.
    EXPECT_FALSE(panelNamedFont(u"tapeButton").has_value());
    // This button has colours of its own when checked, yet no font of its own.
    EXPECT_FALSE(panelNamedFont(u"displayClear").has_value());
    EXPECT_FALSE(panelNamedFont(u"inputPage").has_value());
}

}  // namespace
