// Moving the options between the dialog's controls and the records of the settings file, and
// reading them for the rest of the system. The controls are the only store: every getter
// reads them afresh.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "board/widgets/s_degit.h"
#include "options/widgets/colour_button.h"
#include "options/widgets/frm_option.h"
#include "options/widgets/option_button.h"
#include "platform/widgets/control_values.h"

::DataDirInfo frmOption::DataDirInfo() const {
    // Text2[0] is the fare folder and Text2[1] the tape folder; putDataDirInfo writes the same two
    // boxes, so the indexes must change in both places together.
    return {.FareDataDir = Text2[0]->text(), .TapeDataDir = Text2[1]->text()};
}

::PanelInfo frmOption::PanelInfo() const {
    // The indexes do not follow the order of the fields. Each of the three states has its own pair
    // of Option3 buttons, built-in and user: 7 and 6 for off, 3 and 2 for on 1, 4 and 5 for on 2.
    // putPanelInfo repeats this mapping by hand, and a pair turned round on one side only would
    // swap the two choices at each load and save.
    return {
        .UseSeiriNumAuto = checkBoxValue(Check1),
        .SeiriNumColorOff = Command5[0]->backColor(),
        .SeiriNumColorOn1 = Command5[1]->backColor(),
        .SeiriNumColorOn2 = Command5[2]->backColor(),
        .SeiriNumStyle = listIndex(Combo2),
        .SeiriNumZeroPad = checkBoxValue(Check2),
        .PanelAuto = Option3[0]->value(),
        .PanelEach = Option3[1]->value(),
        .PanelOffBuiltin = Option3[7]->value(),
        .PanelOffUser = Option3[6]->value(),
        .PanelOn1Builtin = Option3[3]->value(),
        .PanelOn1User = Option3[2]->value(),
        .PanelOn2Builtin = Option3[4]->value(),
        .PanelOn2User = Option3[5]->value(),
        .PanelOffFile = txtSelectPanel[0]->text(),
        .PanelOn1File = txtSelectPanel[1]->text(),
        .PanelOn2File = txtSelectPanel[2]->text(),
    };
}

::DegitOptInfo frmOption::DegitOptInfo() const {
    // Two of the indexes break the pattern. Check3[4] is the from-zero flag of the order number,
    // not a fifth "use" box, and the column entry takes its column from Combo4[4] but its cell
    // from Combo4[3].
    return {
        .DegitBackColor = Command8[0]->backColor(),
        .DegitBaseForeColor = Command8[1]->backColor(),
        .DegitLitForeColor = Command8[2]->backColor(),
        .InfoOrderUse = checkBoxValue(Check3[0]),
        .InfoOrderCell = listIndex(Combo4[0]),
        .InfoOrderFromZero = checkBoxValue(Check3[4]),
        .InfoSeiriUse = checkBoxValue(Check3[1]),
        .InfoSeiriCell = listIndex(Combo4[1]),
        .InfoRouteUse = checkBoxValue(Check3[2]),
        .InfoRouteCell = listIndex(Combo4[2]),
        .InfoColUse = checkBoxValue(Check3[3]),
        .InfoColColumn = listIndex(Combo4[4]),
        .InfoColCell = listIndex(Combo4[3]),
    };
}

::ChimeiOptInfo frmOption::ChimeiOptInfo() const {
    // The colours are the background colours of the two buttons themselves; no other copy is
    // consulted.
    return {
        .ChimeiBackColor = Command9[0]->backColor(),
        .ChimeiForeColor = Command9[1]->backColor(),
        .ChimeiFontMode = listIndex(Combo3),
        .ChimeiFontBold = checkBoxValue(Check4),
    };
}

::SoundInfo frmOption::SoundInfo() const {
    // The path boxes are numbered apart from the fields: 0 and 1 are the route and reset sounds, 3
    // to 6 the tape sounds, 7 to 10 the step sounds. There is no box 2, so a loop over the array
    // has to skip it. Option2 serves two choices, buttons 0 and 1 for the step sound and 2 and 3
    // for the tape sound.
    return {
        .SndRouteSet = txtSelectSound[0]->text(),
        .SndReset = txtSelectSound[1]->text(),
        .SndStepAlways = Option2[0]->value(),
        .SndStepByColumn = Option2[1]->value(),
        .SndStepSync = Option6[0]->value(),
        .SndStepAsync = Option6[1]->value(),
        .SndStepFile = txtSelectSound[7]->text(),
        .SndStepColumn = listIndex(Combo1),
        .SndStepFile1 = txtSelectSound[8]->text(),
        .SndStepFile2 = txtSelectSound[9]->text(),
        .SndStepFile3 = txtSelectSound[10]->text(),
        .SndTapeAlways = Option2[2]->value(),
        .SndTapeByFlag = Option2[3]->value(),
        .SndTapeSync = Option7[0]->value(),
        .SndTapeAsync = Option7[1]->value(),
        .SndTapeFile = txtSelectSound[3]->text(),
        .SndTapeFile1 = txtSelectSound[4]->text(),
        .SndTapeFile2 = txtSelectSound[5]->text(),
        .SndTapeFile3 = txtSelectSound[6]->text(),
    };
}

::SeiriPrevInfo frmOption::SeiriPrevInfo() const {
    // The three date modes are kept as separate button states, not as one number. The fixed date
    // is taken from the caption of Label10 as plain text, with no check here that it is a date.
    return {
        .UseSeiriPrev = checkBoxValue(chkUseSeiriPrev),
        .SeiriPlgPath = txtSeiriPlgDir->text(),
        .DateModePrint = Option4[0]->value(),
        .DateModeKeep = Option4[1]->value(),
        .DateModeFixed = Option4[2]->value(),
        .FixedDate = Label10->text(),
    };
}

// Inside the class a name such as DataDirInfo means the getter, which hides the struct of the same
// name; that is why the struct is written with a leading :: elsewhere. A field left out of a
// getter would come back with its default and be saved that way, so a new field needs a line in
// its getter and one in the matching put function.
OptionInfo frmOption::GetOptionInfo() const {
    return {
        .DataDirInfo = DataDirInfo(),
        .PanelInfo = PanelInfo(),
        .DegitOptInfo = DegitOptInfo(),
        .ChimeiOptInfo = ChimeiOptInfo(),
        .SoundInfo = SoundInfo(),
        .SeiriPrevInfo = SeiriPrevInfo(),
    };
}

namespace {

// The groups in the order a user's clicks would follow: a box set here raises its handler,
// which enables or shows the controls that depend on it.

void putDataDirInfo(frmOption& d, const ::DataDirInfo& dirs) {
    // A changed text raises textChanged, which connectWarnings ties to the path checks; while the
    // dialog is hidden those handlers do nothing, so loading reads no folder or picture through
    // them.
    d.Text2[0]->setText(dirs.FareDataDir);
    d.Text2[1]->setText(dirs.TapeDataDir);
}

// Writes the stored state of the panel page button by button, without choosing a selection when a
// record has none.
void putPanelInfo(frmOption& d, const ::PanelInfo& panel) {
    setCheckBoxValue(d.Check1, panel.UseSeiriNumAuto);
    d.Command5[0]->setBackColor(panel.SeiriNumColorOff);
    d.Command5[1]->setBackColor(panel.SeiriNumColorOn1);
    d.Command5[2]->setBackColor(panel.SeiriNumColorOn2);
    setListIndex(d.Combo2, panel.SeiriNumStyle);
    setCheckBoxValue(d.Check2, panel.SeiriNumZeroPad);
    // Setting a button clears the others of its group, while clearing one touches only itself.
    // With -1 then 0 the first stays selected; with 0 and 0 neither is; if two buttons of one
    // group are both stored as -1, the one written later wins.
    d.Option3[0]->setValue(panel.PanelAuto);
    d.Option3[1]->setValue(panel.PanelEach);
    d.Option3[7]->setValue(panel.PanelOffBuiltin);
    d.Option3[6]->setValue(panel.PanelOffUser);
    d.Option3[3]->setValue(panel.PanelOn1Builtin);
    d.Option3[2]->setValue(panel.PanelOn1User);
    d.Option3[4]->setValue(panel.PanelOn2Builtin);
    d.Option3[5]->setValue(panel.PanelOn2User);
    d.txtSelectPanel[0]->setText(panel.PanelOffFile);
    d.txtSelectPanel[1]->setText(panel.PanelOn1File);
    d.txtSelectPanel[2]->setText(panel.PanelOn2File);
}

void putDegitOptInfo(frmOption& d, const ::DegitOptInfo& degit) {
    d.Command8[0]->setBackColor(degit.DegitBackColor);
    d.Command8[1]->setBackColor(degit.DegitBaseForeColor);
    d.Command8[2]->setBackColor(degit.DegitLitForeColor);
    setCheckBoxValue(d.Check3[0], degit.InfoOrderUse);
    setListIndex(d.Combo4[0], degit.InfoOrderCell);
    setCheckBoxValue(d.Check3[4], degit.InfoOrderFromZero);
    setCheckBoxValue(d.Check3[1], degit.InfoSeiriUse);
    setListIndex(d.Combo4[1], degit.InfoSeiriCell);
    setCheckBoxValue(d.Check3[2], degit.InfoRouteUse);
    setListIndex(d.Combo4[2], degit.InfoRouteCell);
    setCheckBoxValue(d.Check3[3], degit.InfoColUse);
    // Crossed as in the getter: the column goes to list 4 and the cell to list 3.
    setListIndex(d.Combo4[4], degit.InfoColColumn);
    setListIndex(d.Combo4[3], degit.InfoColCell);
    // S_Degit1 takes its colours from the buttons, not from the record, so these lines must stay
    // below the three that colour the buttons, or it would show the previous colours.
    d.S_Degit1->setBackColor(d.Command8[0]->backColor());
    d.S_Degit1->setBaseForeColor(d.Command8[1]->backColor());
    d.S_Degit1->setDegitForeColor(d.Command8[2]->backColor());
}

// Only the dialog changes here. During LoadIni the stop-name display gets the two colours
// separately, from applyStoredCells.
void putChimeiOptInfo(frmOption& d, const ::ChimeiOptInfo& chimei) {
    d.Command9[0]->setBackColor(chimei.ChimeiBackColor);
    d.Command9[1]->setBackColor(chimei.ChimeiForeColor);
    setListIndex(d.Combo3, chimei.ChimeiFontMode);
    setCheckBoxValue(d.Check4, chimei.ChimeiFontBold);
}

void putSoundInfo(frmOption& d, const ::SoundInfo& sound) {
    d.txtSelectSound[0]->setText(sound.SndRouteSet);
    d.txtSelectSound[1]->setText(sound.SndReset);
    // The sync pair goes in before the always/by-column pair, the reverse of the getter, and the
    // tape half below does likewise. Handlers run in the order of these calls, so it is not free
    // to be sorted.
    d.Option6[0]->setValue(sound.SndStepSync);
    d.Option6[1]->setValue(sound.SndStepAsync);
    d.Option2[0]->setValue(sound.SndStepAlways);
    d.Option2[1]->setValue(sound.SndStepByColumn);
    d.txtSelectSound[7]->setText(sound.SndStepFile);
    setListIndex(d.Combo1, sound.SndStepColumn);
    d.txtSelectSound[8]->setText(sound.SndStepFile1);
    d.txtSelectSound[9]->setText(sound.SndStepFile2);
    d.txtSelectSound[10]->setText(sound.SndStepFile3);
    d.Option7[0]->setValue(sound.SndTapeSync);
    d.Option7[1]->setValue(sound.SndTapeAsync);
    d.Option2[2]->setValue(sound.SndTapeAlways);
    d.Option2[3]->setValue(sound.SndTapeByFlag);
    d.txtSelectSound[3]->setText(sound.SndTapeFile);
    d.txtSelectSound[4]->setText(sound.SndTapeFile1);
    d.txtSelectSound[5]->setText(sound.SndTapeFile2);
    d.txtSelectSound[6]->setText(sound.SndTapeFile3);
}

// Fills in the plug-in's path as text only; handing it to SetPlgin is left to SetOptionInfo.
void putSeiriPrevInfo(frmOption& d, const ::SeiriPrevInfo& prev) {
    setCheckBoxValue(d.chkUseSeiriPrev, prev.UseSeiriPrev);
    d.txtSeiriPlgDir->setText(prev.SeiriPlgPath);
    d.Option4[0]->setValue(prev.DateModePrint);
    d.Option4[1]->setValue(prev.DateModeKeep);
    d.Option4[2]->setValue(prev.DateModeFixed);
    d.Label10->setText(prev.FixedDate);
}

}  // namespace

// The loading path: besides filling the controls it brings the backlight and the plug-in into line
// with them. Both steps work from control values, so each must come after the group it depends on.
void frmOption::SetOptionInfo(const OptionInfo& info) {
    putDataDirInfo(*this, info.DataDirInfo);
    putPanelInfo(*this, info.PanelInfo);
    // The loaded panel pictures and label colours show at once.
    reapplyBacklight();
    putDegitOptInfo(*this, info.DegitOptInfo);
    putChimeiOptInfo(*this, info.ChimeiOptInfo);
    putSoundInfo(*this, info.SoundInfo);
    putSeiriPrevInfo(*this, info.SeiriPrevInfo);
    // A stored plug-in that is gone or no longer valid is passed over silently.
    QString plugin = txtSeiriPlgDir->text();
    // The path is read back from the box, so putSeiriPrevInfo has to have run first.
    SetPlgin(plugin);
}

// Fills the same six groups in the same order as SetOptionInfo, but does not itself call
// reapplyBacklight or SetPlgin. A new group has to be added to both functions and to
// GetOptionInfo.
void frmOption::putOptionInfo(const OptionInfo& info) {
    putDataDirInfo(*this, info.DataDirInfo);
    putPanelInfo(*this, info.PanelInfo);
    putDegitOptInfo(*this, info.DegitOptInfo);
    putChimeiOptInfo(*this, info.ChimeiOptInfo);
    putSoundInfo(*this, info.SoundInfo);
    putSeiriPrevInfo(*this, info.SeiriPrevInfo);
}
