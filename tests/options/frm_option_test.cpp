// The options dialog's own behaviour: its initial state, the handlers its controls raise, the
// option-button groups, the transfer to and from the settings records, its pages as drawn,
// and キャンセル in each of its ways putting every control back.

#include <functional>
#include <optional>
#include <vector>

#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "board/widgets/s_degit.h"
#include "options/option_texts.h"
#include "options/widgets/colour_button.h"
#include "platform/runtime_error.h"
#include "tests/options/option_dialog_rig.h"

// Lets a whole record be a column of test data. The macro specializes a template in Qt's
// namespace, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(OptionInfo)

namespace {

// Counts from 1 while list indexes count from 0: numbers(40) fills indexes 0 to 39, so 40 is the
// first index out of range.
QStringList numbers(int last) {
    QStringList texts;
    for (int n = 1; n <= last; ++n) texts << QString::number(n);
    return texts;
}

QStringList items(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
    return texts;
}

// isVisible() is true only when all the ancestors are shown as well, so the dialog must be on
// screen before this can hold.
bool shownAndEnabled(const QWidget* widget) { return widget->isVisible() && widget->isEnabled(); }
// Not the opposite of shownAndEnabled: a control that is shown but disabled, or hidden but
// enabled, fails both.
bool hiddenAndDisabled(const QWidget* widget) {
    return !widget->isVisible() && !widget->isEnabled();
}

// The controls that the information check boxes enable, in a fixed order.
std::vector<QWidget*> infoDependents(const frmOption& d) {
    // The rows of infoBoxesEnableTheirLists_data and the list in loadedStatesFollowTheBoxes give
    // their states in this same order, so a change here has to be made there too.
    return {d.Combo4[0], d.Combo4[1], d.Combo4[2], d.Combo4[3], d.Combo4[4], d.Check3[4]};
}

// isEnabled() is also false when a parent is disabled, so this gives the state the user meets, not
// just the control's own flag.
QList<bool> enabledStates(const std::vector<QWidget*>& widgets) {
    QList<bool> states;
    for (const QWidget* widget : widgets) states << widget->isEnabled();
    return states;
}

// A record whose boxes are all checked (or all clear) and whose panel frames are all shown
// (or hidden).
OptionInfo boxesAll(bool on) {
    OptionInfo info;
    // Check boxes are stored as 1 or 0 but option buttons as -1 or 0, hence the different values
    // for the panel pair below.
    const Check16 value = on ? 1 : 0;
    info.PanelInfo.UseSeiriNumAuto = value;
    // Exactly one of the pair is set in either case. The frames for each state go with PanelEach,
    // so "on" means each and not automatic.
    info.PanelInfo.PanelAuto = on ? 0 : -1;
    info.PanelInfo.PanelEach = on ? -1 : 0;
    DegitOptInfo& degit = info.DegitOptInfo;
    degit.InfoOrderUse = degit.InfoSeiriUse = degit.InfoRouteUse = degit.InfoColUse = value;
    info.SeiriPrevInfo.UseSeiriPrev = value;
    return info;
}

// Gives neighbouring boxes opposite states, so a box wired to its neighbour's list would be
// noticed. With firstOn the order, ticket, route and column boxes are 1, 0, 1, 0 and the preview
// is 2; without it they are 0, 1, 0, 1 and the preview is 0. The label box and the panel pair stay
// as boxesAll set them.
OptionInfo boxesMixed(bool firstOn) {
    OptionInfo info = boxesAll(firstOn);
    const Check16 other = firstOn ? 0 : 1;
    info.DegitOptInfo.InfoSeiriUse = other;
    info.DegitOptInfo.InfoColUse = other;
    info.SeiriPrevInfo.UseSeiriPrev = firstOn ? 2 : 0;  // greyed counts as checked
    return info;
}

// The least size that shows a control whole. A push button asks for more than its caption
// needs (a width of 80 for any caption), so there only the caption inside its bevel counts.
QSize neededSize(const QWidget* widget) {
    const auto* button = qobject_cast<const QPushButton*>(widget);
    // For a plain container the hint can be an invalid size, which the caller must test for before
    // comparing.
    if (!button || button->text().isEmpty()) return widget->minimumSizeHint();
    QStyleOptionButton option;
    // Takes over the button's state, font and palette, so the style measures for this very button.
    option.initFrom(button);
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    // TextShowMnemonic leaves the & of a shortcut out of the width, as it isn't drawn. The frame
    // is counted on both sides: a frame of 2 pixels adds 4 to the width and 4 to the height.
    return button->fontMetrics().size(Qt::TextShowMnemonic, button->text()) +
           QSize(2 * frame, 2 * frame);
}

QString captionOf(const QWidget* widget) {
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) return frame->title();
    // A widget without a text property gives an invalid variant and so an empty caption; that is
    // enough for a failure message, which also carries the class name.
    return widget->property("text").toString();
}

// The controls the check boxes and option buttons enable or show, and their states, also
// while the dialog is hidden.
std::vector<QWidget*> dependents(const frmOption& d) {
    // The frames are added to the lists, so one comparison covers what the boxes enable and what
    // they show.
    std::vector<QWidget*> all = infoDependents(d);
    all.insert(all.end(), {d.Frame3, d.Frame6[0], d.Frame6[1], d.Frame6[2], d.Frame10, d.Frame7});
    return all;
}

QStringList dependentStates(const frmOption& d) {
    QStringList states;
    for (const QWidget* widget : dependents(d)) {
        states << QStringLiteral("%1 %2 %3")
                      .arg(QLatin1String(widget->metaObject()->className()))
                      .arg(widget->isEnabled() ? "enabled" : "disabled")
                      .arg(widget->isVisibleTo(&d) ? "shown" : "hidden");
    }
    return states;
}

enum class WayOut { CancelButton, Escape, EscapeFromABox, Close, CloseEvent };

// Ends the dialog in one of the ways that count as a cancel. A QVERIFY that fails in here records
// the failure but returns only from this function, so the calling test goes on to its own checks.
void leave(frmOption& d, WayOut way) {
    switch (way) {
        case WayOut::CancelButton:
            QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
            break;
        case WayOut::Escape:
            QTest::keyClick(&d, Qt::Key_Escape);
            break;
        case WayOut::EscapeFromABox:
            // The key reaches the dialog only as the box passes it on.
            d.Text2[0]->setFocus();
            QTest::keyClick(d.Text2[0], Qt::Key_Escape);
            break;
        case WayOut::Close:
            // close() returns false when the dialog refuses, which would leave it open for the
            // checks that follow.
            QVERIFY(d.close());
            break;
        case WayOut::CloseEvent: {
            // As the window system sends it for the close box and Alt+F4.
            QCloseEvent request;
            // Sending the event, unlike close(), does not hide the widget by itself. The dialog
            // therefore has to hide itself while handling the event, and the caller checks that it
            // did.
            QApplication::sendEvent(&d, &request);
            QVERIFY(request.isAccepted());
            break;
        }
    }
}

using Edit = void (*)(OptionInfo&);
// Reads one field of a record as text, to compare what the controls hold.
using Probe = QString (*)(const OptionInfo&);

}  // namespace

// These types live in the anonymous namespace, so the macros can come only after it is closed.
// Without them QFETCH could not carry a way out or a function pointer.
Q_DECLARE_METATYPE(WayOut)
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(Probe)

class FrmOptionTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs the slots in this order and finds the rows of a test by its name with _data
    // added, so renaming one of a pair leaves the test without its data.
    void initialState();
    void everyWayOutButOkPutsTheControlsBack_data();
    void everyWayOutButOkPutsTheControlsBack();
    void pageButtonsBringTheirPageToTheFront_data();
    void pageButtonsBringTheirPageToTheFront();
    void check1InvertsLabelFrameOnEachChange_data();
    void check1InvertsLabelFrameOnEachChange();
    void infoBoxesEnableTheirLists_data();
    void infoBoxesEnableTheirLists();
    void panelChoiceShowsTheEachStateFrames_data();
    void panelChoiceShowsTheEachStateFrames();
    void soundSwitchRaisesItsFrame();
    void previewBoxShowsItsFrames_data();
    void previewBoxShowsItsFrames();
    void command11ClearsThePlugin();
    void optionButtonGroupRule();
    void dialogGroupsAreTheirOwn_data();
    void dialogGroupsAreTheirOwn();
    void roundTripOfARichRecord();
    void loadedStatesFollowTheBoxes_data();
    void loadedStatesFollowTheBoxes();
    void badStoredValueRaisesAndKeepsWhatWasSet_data();
    void badStoredValueRaisesAndKeepsWhatWasSet();
    void pagesShowEveryControlWhole_data();
    void pagesShowEveryControlWhole();
};

void FrmOptionTest::initialState() {
    DialogRig rig;
    frmOption& d = rig.dialog;
    // Shown first, because in a hidden dialog isVisible() is false for every control and half of
    // hiddenAndDisabled would hold without meaning anything.
    d.show();
    QCOMPARE(d.windowTitle(), QStringLiteral("オプション"));
    // A close box and nothing else on the title bar.
    QVERIFY(d.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Without this flag Qt may add the default title bar buttons whatever the other hints say.
    QVERIFY(d.windowFlags() & Qt::CustomizeWindowHint);
    QCOMPARE(d.Command4->text(), QStringLiteral("OK"));
    QVERIFY(d.Command4->isDefault());
    QCOMPARE(d.cmdCancel->text(), QStringLiteral("キャンセル"));

    QVERIFY(d.Option1[0]->isChecked());
    QCOMPARE(frontFrame(d.Frame1), 0);

    QCOMPARE(d.Check1->checkState(), Qt::Unchecked);
    QVERIFY(!d.Frame3->isEnabled());
    QCOMPARE(d.Command5[0]->backColor(), 0x008000u);
    QCOMPARE(d.Command5[1]->backColor(), 0x00C000u);
    QCOMPARE(d.Command5[2]->backColor(), 0xC0FFC0u);
    QCOMPARE(items(d.Combo2), seiriNumStyleItems());
    // The list is compared with its source above; the fixed number also catches an entry added to
    // or dropped from that source.
    QCOMPARE(d.Combo2->count(), 12);
    QCOMPARE(d.Combo2->currentIndex(), 0);

    QVERIFY(d.Option3[0]->isChecked());
    QVERIFY(!d.Option3[1]->isChecked());
    for (QGroupBox* frame : d.Frame6) QVERIFY(hiddenAndDisabled(frame));
    // The three pictures OFF, ON1 and ON2 each have a pair of buttons: 7 with 6, 3 with 2 and 4
    // with 5. The order within a pair varies, so the numbers can't be computed from one another.
    for (int builtin : {7, 3, 4}) QVERIFY(d.Option3[builtin]->isChecked());
    for (int user : {6, 2, 5}) QVERIFY(!d.Option3[user]->isChecked());

    QCOMPARE(d.Command8[0]->backColor(), 0x808080u);
    QCOMPARE(d.Command8[1]->backColor(), 0x969696u);
    QCOMPARE(d.Command8[2]->backColor(), 0x72D2F8u);
    for (QComboBox* list : d.Combo4) QVERIFY(!list->isEnabled());
    QVERIFY(!d.Check3[4]->isEnabled());
    for (int i = 0; i <= 3; ++i) {
        // The lists are filled and stand on their first entry even while disabled, so checking a
        // box makes a usable list available at once.
        QCOMPARE(items(d.Combo4[i]), numbers(40));
        QCOMPARE(d.Combo4[i]->currentIndex(), 0);
    }
    for (QComboBox* list : {d.Combo4[4], d.Combo1}) {
        QCOMPARE(items(list), numbers(150));
        QCOMPARE(list->currentIndex(), 0);
    }

    QCOMPARE(d.Combo3->count(), 5);
    // This list starts with nothing selected, unlike the number lists, so -1 is a value the
    // settings record has to carry.
    QCOMPARE(d.Combo3->currentIndex(), -1);

    QVERIFY(d.Option5[1]->isChecked());
    QVERIFY(!d.Option5[0]->isChecked());
    // Option5(1) is selected and Frame2(1) is in front: the button and its frame share an index.
    QCOMPARE(frontFrame(d.Frame2), 1);
    QVERIFY(d.Option6[1]->isChecked() && !d.Option6[0]->isChecked());
    QVERIFY(d.Option2[0]->isChecked() && !d.Option2[1]->isChecked());
    QVERIFY(d.Option7[0]->isChecked() && !d.Option7[1]->isChecked());
    QVERIFY(d.Option2[2]->isChecked() && !d.Option2[3]->isChecked());
    QVERIFY(d.Option4[0]->isChecked() && !d.Option4[1]->isChecked() && !d.Option4[2]->isChecked());
    QVERIFY(hiddenAndDisabled(d.Frame10));
    QVERIFY(hiddenAndDisabled(d.Frame7));
    QCOMPARE(d.Label10->text(), QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
}

void FrmOptionTest::everyWayOutButOkPutsTheControlsBack_data() {
    QTest::addColumn<WayOut>("way");
    QTest::newRow("キャンセル") << WayOut::CancelButton;
    QTest::newRow("Escape") << WayOut::Escape;
    QTest::newRow("Escape from a box") << WayOut::EscapeFromABox;
    QTest::newRow("close") << WayOut::Close;
    QTest::newRow("close request") << WayOut::CloseEvent;
}

// Whatever the dialog held when it was shown comes back: every option, the controls its boxes
// enable (also from a greyed box or a group with none selected, which the boxes' handlers
// alone would not restore), the custom colours and the plug-in's lists. The page chosen stays.
// OK after that keeps the edits, and a later cancel goes back to what OK left.
void FrmOptionTest::everyWayOutButOkPutsTheControlsBack() {
    QFETCH(WayOut, way);
    // boxesAll(false) selects PanelAuto and leaves PanelEach at 0. Clearing PanelAuto as well
    // leaves that group with no button selected, a state no click can produce.
    OptionInfo greyed = boxesAll(false);
    greyed.PanelInfo.UseSeiriNumAuto = 2;
    greyed.PanelInfo.PanelAuto = 0;
    greyed.SeiriPrevInfo.UseSeiriPrev = 2;
    // An empty optional means that no record is loaded, so the defaults the dialog was built with
    // have to come back too.
    const std::pair<const char*, std::optional<OptionInfo>> starts[] = {
        {"the dialog's own", std::nullopt},
        {"all checked", boxesAll(true)},
        {"greyed, no panel choice", greyed},
    };
    for (const auto& [name, start] : starts) {
        qInfo("from %s", name);
        BoardRig rig;
        frmOption& d = rig.dialog;
        if (start) d.SetOptionInfo(*start);
        // The colours, lines and comment are not part of OptionInfo, so the dialog has to keep
        // them apart from the record. They are set before show() because that is the state a
        // cancel returns to.
        rig.custColors[3] = 0x0000FF;
        d.List1->addItems({QStringLiteral("幅"), QStringLiteral("高さ")});
        d.txtPlginComment->setPlainText(QStringLiteral("特記事項"));
        d.show();
        // Waits until the window is really up, since the focus and key events sent later depend on
        // it.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Copies of everything are taken after show() and before the first edit. Comparing texts
        // lets a failure name the field.
        const QStringList shownOptions = fieldTexts(d.GetOptionInfo());
        const QStringList shownStates = dependentStates(d);
        const CustColors shownColours = rig.custColors;
        const uint32_t boardColour = rig.board.Degit[1]->BackColor();

        QTest::mouseClick(d.Option1[4], Qt::LeftButton);
        // Check1's handler flips Frame3 at each change instead of reading the box, so real clicks
        // are used to run it before the cancel. A restore that set only the box could leave the
        // frame the wrong way round.
        clickBox(d.Check1);
        clickBox(d.Check1);
        // Loads a record that differs from the dialog's own in nearly every field, so most fields
        // have something to undo.
        d.SetOptionInfo(richOptions());
        rig.custColors[3] = 0x00FF00;
        d.List1->clear();
        d.txtPlginComment->clear();
        // Guards the test itself: had the edits changed nothing, the comparisons after leaving
        // would pass without any restore.
        QVERIFY(fieldTexts(d.GetOptionInfo()) != shownOptions);
        leave(d, way);

        QVERIFY(!d.isVisible());
        QCOMPARE(fieldTexts(d.GetOptionInfo()), shownOptions);
        // The dialog is hidden by now, which is why these states are measured relative to it.
        QCOMPARE(dependentStates(d), shownStates);
        QVERIFY(rig.custColors == shownColours);
        QCOMPARE(d.List1->count(), 2);
        QCOMPARE(d.txtPlginComment->toPlainText(), QStringLiteral("特記事項"));
        // A cancel must not let the loaded digit colour reach the board; the OK below is what
        // carries it there.
        QCOMPARE(rig.board.Degit[1]->BackColor(), boardColour);
        QVERIFY(d.Option1[4]->isChecked());
        QVERIFY(rig.messages.shown.isEmpty());

        // Showing the dialog again starts a new round, in which the rich record is accepted
        // instead of given up.
        d.show();
        d.SetOptionInfo(richOptions());
        QTest::mouseClick(d.Command4, Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(fieldTexts(d.GetOptionInfo()), fieldTexts(richOptions()));
        QCOMPARE(rig.board.Degit[1]->BackColor(), richOptions().DegitOptInfo.DegitBackColor);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // A single edit is enough here. The state to come back to is the one OK left, not the one
        // from the first time the dialog was shown.
        d.Text2[1]->setText(QStringLiteral("/elsewhere"));
        leave(d, way);
        QCOMPARE(fieldTexts(d.GetOptionInfo()), fieldTexts(richOptions()));
    }
}

void FrmOptionTest::pageButtonsBringTheirPageToTheFront_data() {
    QTest::addColumn<int>("page");
    for (int page = 0; page < 6; ++page) QTest::addRow("page %d", page) << page;
}

void FrmOptionTest::pageButtonsBringTheirPageToTheFront() {
    QFETCH(int, page);
    BoardRig rig;
    frmOption& d = rig.dialog;
    d.show();
    // From another page first, so that page 0 is chosen rather than left in front.
    QTest::mouseClick(d.Option1[(page + 3) % 6], Qt::LeftButton);
    QCOMPARE(frontFrame(d.Frame1), (page + 3) % 6);

    QTest::mouseClick(d.Option1[page], Qt::LeftButton);
    QCOMPARE(frontFrame(d.Frame1), page);
    // The six page buttons form one group, so choosing a page must release the one before it.
    for (int i = 0; i < 6; ++i) QCOMPARE(d.Option1[i]->isChecked(), i == page);
    // A click on the page in front keeps it (a push-style page button never unselects).
    QTest::mouseClick(d.Option1[page], Qt::LeftButton);
    QVERIFY(d.Option1[page]->isChecked());

    // The dialog comes back on the page last chosen.
    QTest::mouseClick(d.Command4, Qt::LeftButton);
    QVERIFY(!d.isVisible());
    d.show();
    QCOMPARE(frontFrame(d.Frame1), page);
    QVERIFY(d.Option1[page]->isChecked());
}

void FrmOptionTest::check1InvertsLabelFrameOnEachChange_data() {
    // What counts is the number of changes, not the last state: one change enables the frame and a
    // second disables it again. So {1, 2} ends disabled although the box isn't clear, while {1, 1}
    // ends enabled because setting the same state again raises no change.
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("checked") << QList<int>{1} << true;
    QTest::newRow("checked, cleared") << QList<int>{1, 0} << false;
    QTest::newRow("greyed") << QList<int>{2} << true;
    QTest::newRow("checked, greyed") << QList<int>{1, 2} << false;
    QTest::newRow("checked twice") << QList<int>{1, 1} << true;
}

void FrmOptionTest::check1InvertsLabelFrameOnEachChange() {
    QFETCH(QList<int>, states);
    QFETCH(bool, enabled);
    DialogRig rig;
    for (int state : states) rig.dialog.Check1->setCheckState(Qt::CheckState(state));
    // Frame3 starts disabled, so the result is "enabled" after an odd number of changes.
    QCOMPARE(rig.dialog.Frame3->isEnabled(), enabled);
}

void FrmOptionTest::infoBoxesEnableTheirLists_data() {
    // Enabled after the box is checked: Combo4(0..4), Check3(4).
    QTest::addColumn<int>("box");
    QTest::addColumn<QList<bool>>("enabled");
    // The order box governs two controls that are not next to each other, its list and the "from
    // zero" box, so both ends of the row are true.
    QTest::newRow("order") << 0 << QList<bool>{true, false, false, false, false, true};
    QTest::newRow("ticket number") << 1 << QList<bool>{false, true, false, false, false, false};
    QTest::newRow("route") << 2 << QList<bool>{false, false, true, false, false, false};
    // One box for two lists: the column entry needs both a cell and a column number.
    QTest::newRow("column") << 3 << QList<bool>{false, false, false, true, true, false};
    // Check3(4) is itself one of the dependents and governs nothing. It can be set from code
    // although it is disabled here.
    QTest::newRow("from zero") << 4 << QList<bool>{false, false, false, false, false, false};
}

void FrmOptionTest::infoBoxesEnableTheirLists() {
    QFETCH(int, box);
    QFETCH(QList<bool>, enabled);
    DialogRig rig;
    frmOption& d = rig.dialog;
    const std::vector<QWidget*> dependents = infoDependents(d);
    const QList<bool> before = enabledStates(dependents);
    // All six must start disabled, or the comparison after clearing the box would accept a wrong
    // start.
    QCOMPARE(before, QList<bool>(6, false));

    d.Check3[box]->setChecked(true);
    QCOMPARE(enabledStates(dependents), enabled);
    // Clearing has to undo exactly what checking did, including for the boxes with two dependents.
    d.Check3[box]->setChecked(false);
    QCOMPARE(enabledStates(dependents), before);
}

void FrmOptionTest::panelChoiceShowsTheEachStateFrames_data() {
    // Each step selects Option3(step), or clears Option3(0) alone when -1.
    QTest::addColumn<QList<int>>("steps");
    // By these rows the frames show once any button is selected while Option3(0) is clear. Under
    // {6} Option3(0) is still selected, so they stay hidden; under {-1, 2} it was cleared, so
    // choosing a picture shows them although Option3(1) was not selected.
    QTest::addColumn<bool>("shown");
    QTest::newRow("each") << QList<int>{1} << true;
    QTest::newRow("each, then automatic") << QList<int>{1, 0} << false;
    QTest::newRow("a user picture under automatic") << QList<int>{6} << false;
    QTest::newRow("a user picture under each") << QList<int>{1, 6} << true;
    QTest::newRow("automatic cleared, then a picture") << QList<int>{-1, 2} << true;
}

void FrmOptionTest::panelChoiceShowsTheEachStateFrames() {
    QFETCH(QList<int>, steps);
    QFETCH(bool, shown);
    DialogRig rig;
    frmOption& d = rig.dialog;
    d.show();
    QTest::mouseClick(d.Option1[1], Qt::LeftButton);
    // Written while the frames are hidden, so the check at the end covers both showing and hiding.
    d.txtSelectPanel[1]->setText(QStringLiteral("on1.bmp"));
    for (int step : steps) {
        if (step < 0) {
            // setValue(0) clears this button and selects no other, which leaves the pair with none
            // selected; a click couldn't do that.
            d.Option3[0]->setValue(0);
        } else {
            d.Option3[step]->setChecked(true);
        }
    }
    for (QGroupBox* frame : d.Frame6) {
        QCOMPARE(frame->isVisible(), shown);
        QCOMPARE(frame->isEnabled(), shown);
    }
    // Hiding keeps what the frames hold.
    QCOMPARE(d.txtSelectPanel[1]->text(), QStringLiteral("on1.bmp"));
    // Choosing the user picture must release the built-in one of the same pair even while the
    // frames are hidden.
    if (steps.contains(6)) {
        QVERIFY(d.Option3[6]->isChecked());
        QVERIFY(!d.Option3[7]->isChecked());
    }
}

void FrmOptionTest::soundSwitchRaisesItsFrame() {
    DialogRig rig;
    frmOption& d = rig.dialog;
    d.show();
    QTest::mouseClick(d.Option1[4], Qt::LeftButton);
    // Frame 1 is in front at the start, so frame 0 is asked for first; the other way round the
    // first click would change nothing.
    clickOption(d.Option5[0]);
    QCOMPARE(frontFrame(d.Frame2), 0);
    QVERIFY(!d.Option5[1]->isChecked());
    clickOption(d.Option5[1]);
    QCOMPARE(frontFrame(d.Frame2), 1);
    QVERIFY(!d.Option5[0]->isChecked());
}

void FrmOptionTest::previewBoxShowsItsFrames_data() {
    // Unlike Check1, the preview box decides by its state: anything but 0 shows the frames, so {1,
    // 2} ends shown although the box changed twice.
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<bool>("shown");
    QTest::newRow("checked") << QList<int>{1} << true;
    QTest::newRow("greyed") << QList<int>{2} << true;
    QTest::newRow("checked, greyed") << QList<int>{1, 2} << true;
    QTest::newRow("checked, cleared") << QList<int>{1, 0} << false;
    QTest::newRow("greyed, cleared") << QList<int>{2, 0} << false;
}

void FrmOptionTest::previewBoxShowsItsFrames() {
    QFETCH(QList<int>, states);
    QFETCH(bool, shown);
    DialogRig rig;
    frmOption& d = rig.dialog;
    d.show();
    for (int state : states) d.chkUseSeiriPrev->setCheckState(Qt::CheckState(state));
    // Frame10 and Frame7 are separate frames under one box, so each is checked for both visibility
    // and enabling.
    for (QWidget* frame : {d.Frame10, d.Frame7}) {
        QCOMPARE(frame->isVisible(), shown);
        QCOMPARE(frame->isEnabled(), shown);
    }
}

void FrmOptionTest::command11ClearsThePlugin() {
    DialogRig rig;
    frmOption& d = rig.dialog;
    d.show();
    QTest::mouseClick(d.Option1[5], Qt::LeftButton);
    clickBox(d.chkUseSeiriPrev);
    // Checked before the click, because a disabled button ignores the mouse and the failure would
    // then look like a button that doesn't clear.
    QVERIFY(shownAndEnabled(d.Command11));
    // Path, lines and comment are put in by hand; the clearing needs no plug-in file behind them.
    d.txtSeiriPlgDir->setText(QStringLiteral("/plugins/p.4SP"));
    d.List1->addItems({QStringLiteral("幅"), QStringLiteral("高さ")});
    d.txtPlginComment->setPlainText(QStringLiteral("特記事項"));

    QTest::mouseClick(d.Command11, Qt::LeftButton);
    QCOMPARE(d.txtSeiriPlgDir->text(), QString());
    QCOMPARE(d.List1->count(), 0);
    QCOMPARE(d.txtPlginComment->toPlainText(), QString());
}

void FrmOptionTest::optionButtonGroupRule() {
    // Owns the buttons created below and deletes them when it goes out of scope, so the raw
    // pointers need no delete.
    QWidget parent;
    std::array<OptionButton*, 3> b{};
    for (auto& button : b) button = new OptionButton(QStringLiteral("option"), &parent);
    // The group is formed by this call and not by the shared parent. That is what lets several
    // groups stand in one frame of the dialog.
    OptionButton::group({b[0], b[1], b[2]});
    auto selected = [&b] {
        return QList<bool>{b[0]->isChecked(), b[1]->isChecked(), b[2]->isChecked()};
    };
    parent.show();

    b[1]->setChecked(true);
    QCOMPARE(selected(), (QList<bool>{false, true, false}));
    clickOption(b[2]);
    QCOMPARE(selected(), (QList<bool>{false, false, true}));
    // A click on the selected one keeps it selected.
    clickOption(b[2]);
    QCOMPARE(selected(), (QList<bool>{false, false, true}));
    // A selected button reads as -1 and a clear one as 0, the form in which the settings records
    // hold them.
    QCOMPARE(b[2]->value(), Bool16{-1});
    QCOMPARE(b[0]->value(), Bool16{0});

    // Clearing one clears only that one: the group may stand with none selected.
    b[0]->setValue(0);
    QCOMPARE(selected(), (QList<bool>{false, false, true}));
    b[2]->setValue(0);
    QCOMPARE(selected(), (QList<bool>{false, false, false}));
    // Any stored value but 0 selects.
    b[0]->setValue(1);
    QCOMPARE(selected(), (QList<bool>{true, false, false}));
    b[1]->setValue(-1);
    QCOMPARE(selected(), (QList<bool>{false, true, false}));
}

void FrmOptionTest::dialogGroupsAreTheirOwn_data() {
    // A group as its page and the buttons' places in their arrays; 'a' Option2, '3' Option3,
    // '4' Option4, '5' Option5, '6' Option6, '7' Option7.
    QTest::addColumn<int>("page");
    QTest::addColumn<QByteArray>("array");
    QTest::addColumn<QList<int>>("members");
    // The rows list the built-in choice first where the pair has one, so the members are not in
    // rising order.
    QTest::newRow("panel automatic or each") << 1 << QByteArray("3") << QList<int>{0, 1};
    QTest::newRow("panel OFF") << 1 << QByteArray("3") << QList<int>{7, 6};
    QTest::newRow("panel ON1") << 1 << QByteArray("3") << QList<int>{3, 2};
    QTest::newRow("panel ON2") << 1 << QByteArray("3") << QList<int>{4, 5};
    QTest::newRow("sound frames") << 4 << QByteArray("5") << QList<int>{0, 1};
    QTest::newRow("stepping playing") << 4 << QByteArray("6") << QList<int>{0, 1};
    // Option2 holds two groups, 0 with 1 and 2 with 3. A group taken from the whole array would
    // fail here, since choosing a stepping sound would release the announcement sound.
    QTest::newRow("stepping sound") << 4 << QByteArray("a") << QList<int>{0, 1};
    QTest::newRow("announcement playing") << 4 << QByteArray("7") << QList<int>{0, 1};
    QTest::newRow("announcement sound") << 4 << QByteArray("a") << QList<int>{2, 3};
    QTest::newRow("date") << 5 << QByteArray("4") << QList<int>{0, 1, 2};
}

void FrmOptionTest::dialogGroupsAreTheirOwn() {
    QFETCH(int, page);
    QFETCH(QByteArray, array);
    QFETCH(QList<int>, members);
    DialogRig rig;
    frmOption& d = rig.dialog;
    // Every frame shown and enabled, so that every button takes clicks.
    d.Option3[1]->setChecked(true);
    d.chkUseSeiriPrev->setChecked(true);
    d.show();
    QTest::mouseClick(d.Option1[page], Qt::LeftButton);

    // Turns a row's array letter and a place in that array into the button. An unknown letter
    // falls through to Option7.
    auto button = [&d, &array](int i) -> OptionButton* {
        switch (array[0]) {
            case 'a':
                return d.Option2[i];
            case '3':
                return d.Option3[i];
            case '4':
                return d.Option4[i];
            case '5':
                return d.Option5[i];
            case '6':
                return d.Option6[i];
            default:
                return d.Option7[i];
        }
    };
    // Holds every option button apart from the page buttons in Option1, so a click that reaches
    // into another group shows up.
    std::vector<OptionButton*> all;
    for (auto* b : d.Option2) all.push_back(b);
    for (auto* b : d.Option3) all.push_back(b);
    for (auto* b : d.Option4) all.push_back(b);
    for (auto* b : d.Option5) all.push_back(b);
    for (auto* b : d.Option6) all.push_back(b);
    for (auto* b : d.Option7) all.push_back(b);

    for (int chosen : members) {
        // Only the other buttons of the group change.
        QList<bool> expected;
        // Worked out before the click from the state at that moment. For the group {7, 6} and a
        // click on 6, button 6 is expected on, 7 off, and each button outside the group as it
        // stands now.
        for (OptionButton* b : all) {
            bool inGroup = false;
            for (int m : members) inGroup = inGroup || b == button(m);
            expected << (inGroup ? b == button(chosen) : b->isChecked());
        }
        // The first member may be selected already, so the loop also covers a click that must
        // change nothing.
        clickOption(button(chosen));
        QList<bool> now;
        for (OptionButton* b : all) now << b->isChecked();
        QCOMPARE(now, expected);
    }
}

void FrmOptionTest::roundTripOfARichRecord() {
    DialogRig rig;
    const OptionInfo rich = richOptions();
    // Every field of the record differs from the dialog's own, so none can pass by staying;
    // only the middle one of the three date buttons stays clear with one of the others chosen.
    const QStringList initial = fieldTexts(rig.dialog.GetOptionInfo());
    const QStringList richTexts = fieldTexts(rich);
    // The two lists are compared by position below, so they must have the same length.
    QCOMPARE(richTexts.size(), initial.size());
    for (qsizetype i = 0; i < richTexts.size(); ++i) {
        // The entry is known by its full text, field name and value together, so a rich record
        // with another value here would still be held to the rule.
        if (richTexts[i] == QStringLiteral("SeiriPrevInfo.DateModeKeep=0")) continue;
        QVERIFY2(richTexts[i] != initial[i], qPrintable(richTexts[i]));
    }

    rig.dialog.SetOptionInfo(rich);
    // The texts come first because a mismatch then names the field; the comparison of the records
    // themselves follows.
    QCOMPARE(fieldTexts(rig.dialog.GetOptionInfo()), richTexts);
    QVERIFY(rig.dialog.GetOptionInfo() == rich);
    // The greyed state must survive, so a box can't be stored as a plain true or false.
    QCOMPARE(rig.dialog.Check2->checkState(), Qt::PartiallyChecked);
    // The preview cell shows the loaded digit colours.
    QCOMPARE(rig.dialog.S_Degit1->BackColor(), 0x010203u);
    QCOMPARE(rig.dialog.S_Degit1->BaseForeColor(), 0x040506u);
    QCOMPARE(rig.dialog.S_Degit1->DegitForeColor(), 0x070809u);

    // The rich record has the fixed date chosen and the initial one the printed date. This variant
    // picks the third mode, so each of the three is loaded once.
    OptionInfo keep = rich;
    keep.SeiriPrevInfo.DateModeKeep = -1;
    keep.SeiriPrevInfo.DateModeFixed = 0;
    rig.dialog.SetOptionInfo(keep);
    QCOMPARE(fieldTexts(rig.dialog.GetOptionInfo()), fieldTexts(keep));

    // And back to the initial record.
    DialogRig fresh;
    rig.dialog.SetOptionInfo(fresh.dialog.GetOptionInfo());
    QCOMPARE(fieldTexts(rig.dialog.GetOptionInfo()), initial);
}

void FrmOptionTest::loadedStatesFollowTheBoxes_data() {
    QTest::addColumn<OptionInfo>("start");
    QTest::addColumn<OptionInfo>("loaded");
    const std::pair<const char*, OptionInfo> starts[] = {
        {"from all clear", boxesAll(false)},
        {"from all checked", boxesAll(true)},
    };
    const std::pair<const char*, OptionInfo> loads[] = {
        {"all checked", boxesAll(true)}, {"all clear", boxesAll(false)},
        {"mixed", boxesMixed(true)},     {"mixed the other way", boxesMixed(false)},
        {"rich", richOptions()},
    };
    // Two starts times five loads gives ten rows. Each load is tried from both extremes, since a
    // state that only happened to be right already would fail from the other one.
    for (const auto& [startName, start] : starts) {
        for (const auto& [loadName, loaded] : loads) {
            QTest::addRow("%s, %s", startName, loadName) << start << loaded;
        }
    }
}

void FrmOptionTest::loadedStatesFollowTheBoxes() {
    QFETCH(OptionInfo, start);
    QFETCH(OptionInfo, loaded);
    DialogRig rig;
    frmOption& d = rig.dialog;
    // Shown before loading, because the frames are checked with isVisible().
    d.show();
    d.SetOptionInfo(start);
    // The second load must set the states from its own record and not from the change between the
    // two. Loading "all checked" over "all checked", for instance, raises no change in Check1, and
    // Frame3 must still be enabled.
    d.SetOptionInfo(loaded);

    const DegitOptInfo& degit = loaded.DegitOptInfo;
    QCOMPARE(d.Frame3->isEnabled(), loaded.PanelInfo.UseSeiriNumAuto != 0);
    // In the order of infoDependents: the column box appears twice for its two lists, and the
    // order box again at the end for Check3(4).
    const QList<bool> info{degit.InfoOrderUse != 0, degit.InfoSeiriUse != 0,
                           degit.InfoRouteUse != 0, degit.InfoColUse != 0,
                           degit.InfoColUse != 0,   degit.InfoOrderUse != 0};
    QCOMPARE(enabledStates(infoDependents(d)), info);
    const bool each = isSelected(loaded.PanelInfo.PanelEach);
    for (QGroupBox* frame : d.Frame6) {
        QCOMPARE(frame->isVisible(), each);
        QCOMPARE(frame->isEnabled(), each);
    }
    // A greyed 2 counts as on, as in the "mixed" record.
    const bool preview = loaded.SeiriPrevInfo.UseSeiriPrev != 0;
    for (QWidget* frame : {d.Frame10, d.Frame7}) {
        QCOMPARE(frame->isVisible(), preview);
        QCOMPARE(frame->isEnabled(), preview);
    }
}

void FrmOptionTest::badStoredValueRaisesAndKeepsWhatWasSet_data() {
    // The bad value, a field set before it, the field that holds it and one set after it.
    QTest::addColumn<Edit>("bad");
    QTest::addColumn<Probe>("before");
    QTest::addColumn<Probe>("held");
    QTest::addColumn<Probe>("after");
    // The list has 40 entries, indexes 0 to 39, so 40 is the first that doesn't exist.
    QTest::newRow("Combo4(0) index 40")
        << Edit([](OptionInfo& o) { o.DegitOptInfo.InfoOrderCell = 40; })
        << Probe([](const OptionInfo& o) { return QString::number(o.DegitOptInfo.InfoOrderUse); })
        << Probe([](const OptionInfo& o) { return QString::number(o.DegitOptInfo.InfoOrderCell); })
        << Probe([](const OptionInfo& o) {
               return QString::number(o.DegitOptInfo.InfoOrderFromZero);
           });
    // The limit is 149 here. The field checked afterwards is the column's cell, so the row also
    // fixes that the column number is set before the cell.
    QTest::newRow("Combo4(4) index 150")
        << Edit([](OptionInfo& o) { o.DegitOptInfo.InfoColColumn = 150; })
        << Probe([](const OptionInfo& o) { return QString::number(o.DegitOptInfo.InfoColUse); })
        << Probe([](const OptionInfo& o) { return QString::number(o.DegitOptInfo.InfoColColumn); })
        << Probe([](const OptionInfo& o) { return QString::number(o.DegitOptInfo.InfoColCell); });
    QTest::newRow("Combo1 index 150")
        << Edit([](OptionInfo& o) { o.SoundInfo.SndStepColumn = 150; })
        << Probe([](const OptionInfo& o) { return o.SoundInfo.SndStepFile; })
        << Probe([](const OptionInfo& o) { return QString::number(o.SoundInfo.SndStepColumn); })
        << Probe([](const OptionInfo& o) { return o.SoundInfo.SndStepFile1; });
    // -1 is a valid index meaning "nothing selected", so the first bad value below the range is
    // -2.
    QTest::newRow("Combo2 index -2")
        << Edit([](OptionInfo& o) { o.PanelInfo.SeiriNumStyle = -2; })
        << Probe([](const OptionInfo& o) { return QString::number(o.PanelInfo.SeiriNumColorOn2); })
        << Probe([](const OptionInfo& o) { return QString::number(o.PanelInfo.SeiriNumStyle); })
        << Probe([](const OptionInfo& o) { return QString::number(o.PanelInfo.SeiriNumZeroPad); });
    // Five entries, so 4 is the highest index; Combo3 starting at -1 makes no difference to that.
    QTest::newRow("Combo3 index 5") << Edit([](OptionInfo& o) {
        o.ChimeiOptInfo.ChimeiFontMode = 5;
    }) << Probe([](const OptionInfo& o) {
        return QString::number(o.ChimeiOptInfo.ChimeiForeColor);
    }) << Probe([](const OptionInfo& o) { return QString::number(o.ChimeiOptInfo.ChimeiFontMode); })
                                    << Probe([](const OptionInfo& o) {
                                           return QString::number(o.ChimeiOptInfo.ChimeiFontBold);
                                       });
    // A check box takes 0, 1 or 2, and 3 is the first value above. The field before it is a
    // folder, so the folders are loaded ahead of the panel settings.
    QTest::newRow("Check1 value 3")
        << Edit([](OptionInfo& o) { o.PanelInfo.UseSeiriNumAuto = 3; })
        << Probe([](const OptionInfo& o) { return o.DataDirInfo.TapeDataDir; })
        << Probe([](const OptionInfo& o) { return QString::number(o.PanelInfo.UseSeiriNumAuto); })
        << Probe([](const OptionInfo& o) { return QString::number(o.PanelInfo.SeiriNumColorOff); });
    // -1 is a fine value for an option button but not for a check box, so the two kinds of field
    // can't be swapped.
    QTest::newRow("Check3(1) value -1")
        << Edit([](OptionInfo& o) { o.DegitOptInfo.InfoSeiriUse = -1; })
        << Probe([](const OptionInfo& o) {
               return QString::number(o.DegitOptInfo.InfoOrderFromZero);
           })
        << Probe([](const OptionInfo& o) { return QString::number(o.DegitOptInfo.InfoSeiriUse); })
        << Probe([](const OptionInfo& o) { return QString::number(o.DegitOptInfo.InfoSeiriCell); });
    // The field before it is the last tape sound and the one after it the plug-in's path, so the
    // sounds are loaded before the ticket preview.
    QTest::newRow("chkUseSeiriPrev value 3")
        << Edit([](OptionInfo& o) { o.SeiriPrevInfo.UseSeiriPrev = 3; })
        << Probe([](const OptionInfo& o) { return o.SoundInfo.SndTapeFile3; })
        << Probe([](const OptionInfo& o) { return QString::number(o.SeiriPrevInfo.UseSeiriPrev); })
        << Probe([](const OptionInfo& o) { return o.SeiriPrevInfo.SeiriPlgPath; });
}

// A load sets the controls in a fixed order and stops at the first value a control refuses.
// Nothing is rolled back: earlier fields have their new values, and the refused field and those
// after it keep the old ones. Moving an assignment in the load can therefore break a row.
void FrmOptionTest::badStoredValueRaisesAndKeepsWhatWasSet() {
    QFETCH(Edit, bad);
    QFETCH(Probe, before);
    QFETCH(Probe, held);
    QFETCH(Probe, after);
    DialogRig rig;
    const OptionInfo initial = rig.dialog.GetOptionInfo();
    const OptionInfo rich = richOptions();
    rig.dialog.SetOptionInfo(rich);
    // The initial record, which differs from the rich one in every field, with one bad value.
    OptionInfo loaded = initial;
    bad(loaded);

    // Stays 0 if nothing is thrown, so a load that accepts the bad value fails the comparison
    // below.
    int number = 0;
    try {
        rig.dialog.SetOptionInfo(loaded);
    } catch (const RuntimeError& error) {
        number = error.number();
    }
    QCOMPARE(number, 380);
    const OptionInfo now = rig.dialog.GetOptionInfo();
    // Taken from the record being loaded, while the next two come from the record loaded earlier;
    // the border between the two lies exactly at the bad field.
    QCOMPARE(before(now), before(loaded));
    QCOMPARE(held(now), held(rich));
    QCOMPARE(after(now), after(rich));
}

void FrmOptionTest::pagesShowEveryControlWhole_data() {
    QTest::addColumn<int>("page");
    // Both sound frames lie on page 4, one over the other, so that page is checked twice, with a
    // different frame in front each time.
    QTest::addColumn<int>("soundFrame");  // the frame of the sound page in front, or -1
    QTest::newRow("folders") << 0 << -1;
    QTest::newRow("labels and panels") << 1 << -1;
    QTest::newRow("digits") << 2 << -1;
    QTest::newRow("stop names") << 3 << -1;
    QTest::newRow("stepping sounds") << 4 << 1;
    QTest::newRow("announcement sounds") << 4 << 0;
    QTest::newRow("ticket preview") << 5 << -1;
}

// Every control of the page lies inside the page and inside its frame at no less than the
// size its contents need, with every frame the boxes can show shown. The page is saved as a
// picture to look at.
void FrmOptionTest::pagesShowEveryControlWhole() {
    QFETCH(int, page);
    QFETCH(int, soundFrame);
    DialogRig rig;
    frmOption& d = rig.dialog;
    // The rich record differs from the initial one in the fields that hide frames, so loading it
    // brings the panel and preview frames into view and their contents get checked too.
    OptionInfo all = richOptions();
    all.PanelInfo.SeiriNumZeroPad = 1;
    d.SetOptionInfo(all);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QTest::mouseClick(d.Option1[page], Qt::LeftButton);
    if (soundFrame >= 0) clickOption(d.Option5[soundFrame]);
    // Lets pending layout and paint events finish, so that the picture and the measured sizes are
    // the final ones.
    QCoreApplication::processEvents();

    // Saved first, to look at also when a check below fails.
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/dialog-pages");
    // Next to the test program and not in a temporary folder, so the pictures are still there
    // after the run; the next run writes over them.
    QVERIFY(QDir().mkpath(folder));
    const QString file = soundFrame >= 0
                             ? QStringLiteral("/page%1-frame%2.png").arg(page).arg(soundFrame)
                             : QStringLiteral("/page%1.png").arg(page);
    QVERIFY(d.grab().save(folder + file));

    QGroupBox* shown = d.Frame1[page];
    const QRect pageRect = shown->rect();
    // Finds children at every depth, so controls inside nested frames are measured as well as the
    // frames themselves.
    for (QWidget* child : shown->findChildren<QWidget*>()) {
        // Skips what is hidden on the page, and also child widgets that are windows of their own,
        // such as a list's popup, whose position is not relative to the page.
        if (!child->isVisibleTo(shown) || child->isWindow()) continue;
        // The other sound frame is only covered, not hidden, so the test above lets its contents
        // through. With soundFrame 1 the contents of Frame2(0) are skipped here and measured in
        // the other row. The frame itself is still checked, since a widget is not its own
        // ancestor.
        if (soundFrame >= 0 && d.Frame2[1 - soundFrame]->isAncestorOf(child)) continue;
        const QString name =
            QStringLiteral("%1 \"%2\"")
                .arg(QLatin1String(child->metaObject()->className()), captionOf(child).left(24));
        // A control's own position is relative to its parent, so it is converted to page
        // coordinates first. For a control at 10 in a frame at 100 the page must hold 110.
        const QRect inPage(child->mapTo(shown, QPoint(0, 0)), child->size());
        QVERIFY2(pageRect.contains(inPage), qPrintable(name + QStringLiteral(" leaves the page")));
        // Being inside the page isn't enough: a control can stick out of a small frame and be cut
        // there while still lying within the page.
        QVERIFY2(child->parentWidget()->rect().contains(child->geometry()),
                 qPrintable(name + QStringLiteral(" leaves its frame")));
        const QSize needed = neededSize(child);
        // An invalid size means the widget states no need, so only its position is checked.
        // Wrapping texts are left to the branch below, because the height they need depends on
        // their width.
        if (needed.isValid() && !child->hasHeightForWidth()) {
            QVERIFY2(child->width() >= needed.width() && child->height() >= needed.height(),
                     qPrintable(name + QStringLiteral(" is cut: %1x%2 of %3x%4")
                                           .arg(child->width())
                                           .arg(child->height())
                                           .arg(needed.width())
                                           .arg(needed.height())));
        } else if (child->hasHeightForWidth()) {
            // Asks for the height at the width the control really has: a text that wraps to three
            // lines there needs room for three, whatever its hint says.
            QVERIFY2(child->height() >= child->heightForWidth(child->width()),
                     qPrintable(name + QStringLiteral(" is cut at the bottom")));
        }
    }
}

// This file is a test program of its own, with its own main and QApplication, so it can't be
// linked together with another file that uses this macro.
QTEST_MAIN(FrmOptionTest)
#include "frm_option_test.moc"
