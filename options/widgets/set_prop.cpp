// Applying the options that belong to the board's look. Each step reads the controls afresh.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "board/widgets/backlight_switch.h"
#include "board/widgets/form1.h"
#include "board/widgets/mdl_k47_000.h"
#include "board/widgets/s_degit.h"
#include "control/widgets/frmctl.h"
#include "options/widgets/colour_button.h"
#include "options/widgets/frm_option.h"
#include "platform/widgets/control_values.h"
#include "stopname/widgets/chimei_ctl_a.h"

namespace {

// The order of the three buttons matters: background, base foreground, lit foreground.
void setCellColours(S_Degit* cell, const std::array<ColourButton*, 3>& colours) {
    cell->setBackColor(colours[0]->backColor());
    cell->setBaseForeColor(colours[1]->backColor());
    cell->setDegitForeColor(colours[2]->backColor());
}

}  // namespace

// Pushes the dialog's present choices to the board, the clock and the stop-name display. The
// board, panel and display pointers are used here without a test, so they must be set before the
// call; only reapplyBacklight copes with a missing board or panel.
void frmOption::SetProp() {
    Form1& board = *board_;
    const bool labelsShown = Check1->checkState() != Qt::Unchecked;
    // Labels and cells are numbered 1 to 40 here; element 0 is not used.
    for (int i = 1; i <= 40; ++i) {
        board.lblSeiriNum[i]->setVisible(labelsShown);
    }

    mdlK47_000::SeirikenNumSet(board, listIndex(Combo2), checkBoxValue(Check2), services_.messages);

    // The three tests are independent, so the last selected button decides, and with none selected
    // the colour stays 0.
    Colour32 labelColour = 0;
    if (panel_->Option4[0]->isChecked()) labelColour = Command5[0]->backColor();
    if (panel_->Option4[1]->isChecked()) labelColour = Command5[1]->backColor();
    if (panel_->Option4[2]->isChecked()) labelColour = Command5[2]->backColor();
    board.setSeiriNumColor(labelColour);

    for (int i = 1; i <= 40; ++i) {
        setCellColours(board.Degit[i], Command8);
    }
    for (S_Degit* clock : board.TimeDegit) {
        setCellColours(clock, Command8);
    }

    chimei_->SetBackColor(Command9[0]->backColor());
    chimei_->SetForeColor(Command9[1]->backColor());
    chimei_->SetFontMode(listIndex(Combo3));
    // Only the value 1 turns bold on; any other value turns it off.
    chimei_->SetFontBold(checkBoxValue(Check4) == 1);

    reapplyBacklight();
}

void frmOption::reapplyBacklight() {
    // Settings may be loaded before the board is attached; the board takes them at SetProp.
    if (!board_ || !panel_) {
        return;
    }
    // Takes the backlight state from the panel at this moment, so a repeated call follows the
    // switch as it stands.
    Option4_Click(*board_, panel_->backlightState(), PanelInfo(), services_.messages);
}
