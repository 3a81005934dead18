// SetProp and OK against the real board, stop-name display and control panel: the label
// numbering, visibility and colour, the cell and clock colours, the stop-name options and
// the backlight's picture.

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "board/seiri_labels.h"
#include "board/widgets/s_degit.h"
#include "options/widgets/colour_button.h"
#include "tests/options/option_dialog_rig.h"

using namespace Qt::StringLiterals;

namespace {

// Worked out here rather than through the code under test.
uint32_t labelColour(const Form1& board, int k) {
    // A label draws its text in the palette's WindowText role, so the colour is read back from
    // there.
    const QColor c = board.lblSeiriNum[k]->palette().color(QPalette::WindowText);
    // Packs the channels with red in the low byte, as the options store them: red 0xA1 alone gives
    // 0x0000A1, blue 0xC3 alone gives 0xC30000.
    return uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16;
}

// One flat colour fills the picture, so a single pixel read from the board tells which picture it
// shows.
QImage solid(QColor colour) {
    QImage picture(631, 284, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// The label colours of the three backlight states, each its own.
OptionInfo labelOptions() {
    // Each colour uses another channel, so taking the wrong state's colour, or swapping red and
    // blue for OFF or ON2, changes the result.
    OptionInfo info;
    info.PanelInfo.UseSeiriNumAuto = 1;
    info.PanelInfo.SeiriNumColorOff = 0x0000A1;
    info.PanelInfo.SeiriNumColorOn1 = 0x00B200;
    info.PanelInfo.SeiriNumColorOn2 = 0xC30000;
    return info;
}

}  // namespace

// Each test builds its own BoardRig, so no widget state passes from one row to the next. The
// SetProp tests load options with SetOptionInfo, make sure the widgets hold other values, and only
// then call SetProp; without that middle step a SetProp that did nothing could pass. The last test
// goes through the dialog's own controls and its OK button instead.
class SetPropTest : public QObject {
    Q_OBJECT
  private slots:
    void labelsFollowTheNumberingOptions_data();
    void labelsFollowTheNumberingOptions();
    void backlightStateChoosesLabelColourAndPicture_data();
    void backlightStateChoosesLabelColourAndPicture();
    void cellsAndClockTakeTheDigitColours();
    void stopNameTakesItsOptions_data();
    void stopNameTakesItsOptions();
    void okHidesTheDialogAndApplies();
};

// Only check value 0 hides the labels; the greyed value 2 shows them just as 1 does. The unchecked
// row still carries a style and zero padding, because hidden labels must receive both.
void SetPropTest::labelsFollowTheNumberingOptions_data() {
    QTest::addColumn<int>("check1");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("zeroPad");
    QTest::addColumn<bool>("shown");
    QTest::newRow("unchecked") << 0 << 3 << 1 << false;
    QTest::newRow("checked") << 1 << 0 << 0 << true;
    QTest::newRow("checked, last style, zero pad") << 1 << 11 << 1 << true;
    QTest::newRow("greyed") << 2 << 6 << 0 << true;
}

void SetPropTest::labelsFollowTheNumberingOptions() {
    QFETCH(int, check1);
    QFETCH(int, style);
    QFETCH(int, zeroPad);
    QFETCH(bool, shown);
    BoardRig rig;
    OptionInfo options = labelOptions();
    options.PanelInfo.UseSeiriNumAuto = Check16(check1);
    options.PanelInfo.SeiriNumStyle = Index16(style);
    options.PanelInfo.SeiriNumZeroPad = Check16(zeroPad);
    rig.dialog.SetOptionInfo(options);
    // Selects ON1, the state whose label colour is 0x00B200, which is what each label is compared
    // with below.
    rig.panel.Option4[1]->setChecked(true);
    // Puts each label in the opposite visibility, and then all in black, so that the checks below
    // pass only if SetProp changed them. The labels are numbered from 1 to 40.
    for (int k = 1; k <= 40; ++k) {
        rig.board.lblSeiriNum[k]->setVisible(!shown);
    }
    rig.board.setSeiriNumColor(0x000000);

    rig.dialog.SetProp();
    SeiriLabelCaptions expected;
    // The expected captions come from the numbering function itself, so this test shows that
    // SetProp hands over the style and padding correctly; it does not check the wording.
    applySeirikenNumStyle(expected, Index16(style), Check16(zeroPad));
    for (int k = 1; k <= 40; ++k) {
        // isVisibleTo tells whether the label would show if the board did; isVisible would be
        // false for each label of a board that is not on screen.
        QCOMPARE(rig.board.lblSeiriNum[k]->isVisibleTo(&rig.board), shown);
        // Hidden labels are numbered and coloured all the same.
        QCOMPARE(rig.board.lblSeiriNum[k]->text(), expected.captions[k]);
        QCOMPARE(labelColour(rig.board, k), 0x00B200u);
    }
    QCOMPARE(rig.board.lblSeiriNum[1]->font().family(), expected.firstFace);
    QCOMPARE(rig.messages.shown.size(), 0);
}

// Makes six rows, each of the three states with a built-in and a user picture. Built-in pictures
// are dark and user pictures bright, so showing ON1's built-in picture in place of the user's
// gives dark green where green is expected.
void SetPropTest::backlightStateChoosesLabelColourAndPicture_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("userPictures");
    QTest::addColumn<uint>("labels");
    QTest::addColumn<QColor>("picture");
    const uint colours[] = {0x0000A1, 0x00B200, 0xC30000};
    const QColor builtin[] = {Qt::darkRed, Qt::darkGreen, Qt::darkBlue};
    const QColor user[] = {Qt::red, Qt::green, Qt::blue};
    const char* names[] = {"OFF", "ON1", "ON2"};
    for (int state = 0; state < 3; ++state) {
        QTest::addRow("%s built-in", names[state])
            << state << false << colours[state] << builtin[state];
        QTest::addRow("%s user picture", names[state])
            << state << true << colours[state] << user[state];
    }
}

void SetPropTest::backlightStateChoosesLabelColourAndPicture() {
    QFETCH(int, state);
    QFETCH(bool, userPictures);
    QFETCH(uint, labels);
    QFETCH(QColor, picture);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    BoardRig rig;
    // The built-in pictures are held in state order, OFF, ON1, ON2, the same order as the buttons
    // in Option4.
    rig.board.imgRes = {solid(Qt::darkRed), solid(Qt::darkGreen), solid(Qt::darkBlue)};
    OptionInfo options = labelOptions();
    PanelInfo& panel = options.PanelInfo;
    if (userPictures) {
        // The user's files are set up by turning the automatic choice off, the separate choice on,
        // and, for each state, the built-in flag off and the user flag on. On is stored as -1
        // here, not 1.
        panel.PanelAuto = 0;
        panel.PanelEach = -1;
        panel.PanelOffBuiltin = panel.PanelOn1Builtin = panel.PanelOn2Builtin = 0;
        panel.PanelOffUser = panel.PanelOn1User = panel.PanelOn2User = -1;
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
        QString* files[] = {&panel.PanelOffFile, &panel.PanelOn1File, &panel.PanelOn2File};
        // The files live in the temporary directory, which is declared before the rig and so is
        // removed after it; the board can load them for as long as the rig exists.
        for (int i = 0; i < 3; ++i) {
            *files[i] = dir.filePath(u"panel%1.bmp"_s.arg(i));
            QVERIFY(solid(colours[i]).save(*files[i], "BMP"));
        }
    }
    rig.dialog.SetOptionInfo(options);
    // Loading shows the options at once; SetProp must show them again for the state now.
    rig.panel.Option4[state]->setChecked(true);
    // Grey and white are expected in no row, so a picture or label colour that SetProp left alone
    // fails the checks.
    rig.board.setPicture(solid(Qt::gray));
    rig.board.setSeiriNumColor(0xFFFFFF);

    rig.dialog.SetProp();
    for (int k = 1; k <= 40; ++k) QCOMPARE(labelColour(rig.board, k), labels);
    QCOMPARE(rig.board.Picture().pixelColor(10, 10), picture);
    QCOMPARE(rig.messages.shown.size(), 0);
}

void SetPropTest::cellsAndClockTakeTheDigitColours() {
    BoardRig rig;
    OptionInfo options;
    options.DegitOptInfo.DegitBackColor = 0x203040;
    options.DegitOptInfo.DegitBaseForeColor = 0x506070;
    options.DegitOptInfo.DegitLitForeColor = 0x8090A0;
    rig.dialog.SetOptionInfo(options);
    // Element 0 of Degit is skipped because the cells count from 1. TimeDegit is taken whole, and
    // the two together must come to 42.
    std::vector<S_Degit*> cells(rig.board.Degit.begin() + 1, rig.board.Degit.end());
    cells.insert(cells.end(), rig.board.TimeDegit.begin(), rig.board.TimeDegit.end());
    QCOMPARE(cells.size(), std::size_t(42));
    // Loading the options must not have coloured the cells already, or the checks after SetProp
    // would prove nothing.
    for (S_Degit* cell : cells) QVERIFY(cell->BackColor() != 0x203040u);

    rig.dialog.SetProp();
    for (S_Degit* cell : cells) {
        QCOMPARE(cell->BackColor(), 0x203040u);
        QCOMPARE(cell->BaseForeColor(), 0x506070u);
        QCOMPARE(cell->DegitForeColor(), 0x8090A0u);
    }
    // The clock is drawn in them at once.
    QCOMPARE(rig.board.TimeDegit[1]->surface().pixelColor(0, 0), QColor(0x40, 0x30, 0x20));
}

// Bold needs check value 1 exactly: the greyed value 2 gives normal weight, unlike the numbering
// check, where greyed counts as on. Font mode -1, for no choice, must reach the display unchanged.
void SetPropTest::stopNameTakesItsOptions_data() {
    QTest::addColumn<int>("fontMode");
    QTest::addColumn<int>("check4");
    QTest::addColumn<bool>("bold");
    QTest::newRow("no font chosen, not bold") << -1 << 0 << false;
    QTest::newRow("mincho, bold") << 1 << 1 << true;
    QTest::newRow("last mode, greyed") << 4 << 2 << false;
}

void SetPropTest::stopNameTakesItsOptions() {
    QFETCH(int, fontMode);
    QFETCH(int, check4);
    QFETCH(bool, bold);
    BoardRig rig;
    OptionInfo options;
    options.ChimeiOptInfo = {.ChimeiBackColor = 0x102030,
                             .ChimeiForeColor = 0x405060,
                             .ChimeiFontMode = Index16(fontMode),
                             .ChimeiFontBold = Check16(check4)};
    rig.dialog.SetOptionInfo(options);
    // Mode 2 is in none of the rows and the weight is the opposite of the expected one, so both
    // have to be changed by SetProp.
    rig.chimei->SetFontMode(2);
    rig.chimei->SetFontBold(!bold);

    rig.dialog.SetProp();
    QCOMPARE(rig.chimei->BackColor(), 0x102030u);
    QCOMPARE(rig.chimei->ForeColor(), 0x405060u);
    QCOMPARE(rig.chimei->FontMode(), int16_t(fontMode));
    QCOMPARE(rig.chimei->FontBold(), bold);
}

void SetPropTest::okHidesTheDialogAndApplies() {
    BoardRig rig;
    frmOption& d = rig.dialog;
    d.show();
    // The clicks below are sent to real widgets, so the dialog has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QTest::mouseClick(d.Option1[3], Qt::LeftButton);
    d.Combo3->setCurrentIndex(2);
    clickBox(d.Check4);
    // The colours are set on the buttons directly, without a colour chooser; OK reads them from
    // there. Command9[0] ends up as the stop name's background and Command8[2] as the lit digit
    // colour.
    d.Command9[0]->setBackColor(0x010101);
    d.Command8[2]->setBackColor(0x020202);
    // Nothing reaches the board before OK.
    QVERIFY(rig.chimei->BackColor() != 0x010101u);
    QVERIFY(rig.board.Degit[5]->DegitForeColor() != 0x020202u);

    QTest::mouseClick(d.Command4, Qt::LeftButton);
    // OK must both close the dialog and apply the choices, with no message shown on the way.
    QVERIFY(!d.isVisible());
    QCOMPARE(rig.chimei->BackColor(), 0x010101u);
    QCOMPARE(rig.chimei->FontMode(), int16_t{2});
    QVERIFY(rig.chimei->FontBold());
    QCOMPARE(rig.board.Degit[5]->DegitForeColor(), 0x020202u);
    QCOMPARE(rig.messages.shown.size(), 0);
}

QTEST_MAIN(SetPropTest)
#include "set_prop_test.moc"
