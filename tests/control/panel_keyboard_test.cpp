// The control panel operated from the keyboard: every key against a click on its control, the
// keypad behind the digit lists, disabled controls, held keys, and the keys that stay with a
// text box, a focused list or a window over the panel.

#include <functional>
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

#include "control/widgets/frmctl.h"
#include "control/widgets/keypad_button.h"
#include "tests/support/recording_panel_host.h"

using ControlOf = std::function<QAbstractButton*(frmCtl&)>;
// Registers the function type with Qt's meta-type system, without which addColumn<ControlOf>() and
// QFETCH could not carry it. The macro specialises a Qt template, so it has to stand at global
// scope and before its first use.
Q_DECLARE_METATYPE(ControlOf)

namespace {

// Member order matters: the host is built first because frmCtl takes a reference to it, and it is
// destroyed last, so the window never outlives it.
struct Panel {
    RecordingPanelHost host;
    std::unique_ptr<frmCtl> window = std::make_unique<frmCtl>(host);

    // Gives each test a shown panel with an empty call list. Loading already makes host calls,
    // hence the clear at the end. qFatal() stops the run, whereas a QVERIFY here would only return
    // from the constructor and let the test go on.
    Panel() {
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) qFatal("panel not exposed");
        host.calls.clear();
    }
};

// What a key or a click may change besides the host calls.
QStringList stateOf(const frmCtl& panel) {
    // Everything is turned into text so that one QCOMPARE covers the whole state. Check2 is read
    // through checkState() because it has three states, which isChecked() would fold into two.
    return {panel.Label2[0]->text(),
            panel.Label2[2]->text(),
            QString::number(static_cast<int>(panel.keypadTarget())),
            QString::number(panel.Check1->isChecked()),
            QString::number(panel.Check2->checkState()),
            QString::number(panel.backlightState())};
}

// Sends a bare key press with the auto-repeat flag set as asked, which QTest::keyClick() offers no
// way to do. No release follows, so a series of calls looks like one key held down. sendEvent()
// runs the handlers before it returns and does not take ownership, so the event can live on the
// stack.
void pressWithRepeat(QWidget* target, int key, bool autoRepeat) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(target, &press);
}

// A spot of an input page that none of its controls covers.
constexpr QPoint kBlank(3, 80);

}  // namespace

// The tests send key events to the window or to a focused widget and read the outcome from the
// recording host's call list and from the panel's own state. Every test builds its own Panel, so
// nothing carries over from one to the next. Keys that should do nothing are checked with the
// controls enabled, except where the disabled state is the subject.
class PanelKeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    // The table pairs a key and its modifiers with a function that finds the control. A function
    // is needed because the rows are made before any panel exists, and because the test looks the
    // control up in two panels.
    void eachKeyDoesWhatAClickOnItsControlDoes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<ControlOf>("control");
        // Indices 0 to 9 are the digit keys, 10 is 系統 and 11 is 区間.
        auto keypad = [](int k) {
            return ControlOf([k](frmCtl& p) { return p.CommandButton1[k]; });
        };
        // Turns a pointer to a frmCtl member into a lookup, so &frmCtl::Check1 yields the Check1
        // of whichever panel is passed in. The parameter is auto because the members differ in
        // their button type.
        auto member = [](auto pointer) {
            return ControlOf([pointer](frmCtl& p) -> QAbstractButton* { return p.*pointer; });
        };
        // Table values must have exactly the type of their column, so the enum values are
        // converted to int here and the keys are cast in the rows.
        const int none = Qt::NoModifier;
        const int pad = Qt::KeypadModifier;
        const int shift = Qt::ShiftModifier;
        QTest::newRow("5") << int(Qt::Key_5) << none << keypad(5);
        QTest::newRow("keypad 0") << int(Qt::Key_0) << pad << keypad(0);
        QTest::newRow("/ is 系統") << int(Qt::Key_Slash) << pad << keypad(10);
        QTest::newRow("* is 区間") << int(Qt::Key_Asterisk) << shift << keypad(11);
        // The keypad page is in front when a panel starts, so Enter is compared with that page's
        // reset, not with Command1[0] on the list page.
        const ControlOf keypadReset = [](frmCtl& p) { return p.Command1[1]; };
        QTest::newRow("return") << int(Qt::Key_Return) << none << keypadReset;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << pad << keypadReset;
        // Several keys share one control, so the two stepping lookups are named once and reused:
        // four keys step forward and three step back.
        const ControlOf forward = [](frmCtl& p) { return p.Command2[1]; };
        const ControlOf back = [](frmCtl& p) { return p.Command2[0]; };
        QTest::newRow("right") << int(Qt::Key_Right) << none << forward;
        QTest::newRow("plus") << int(Qt::Key_Plus) << shift << forward;
        QTest::newRow("space") << int(Qt::Key_Space) << none << forward;
        QTest::newRow("page down") << int(Qt::Key_PageDown) << none << forward;
        QTest::newRow("left") << int(Qt::Key_Left) << none << back;
        QTest::newRow("minus") << int(Qt::Key_Minus) << pad << back;
        QTest::newRow("page up") << int(Qt::Key_PageUp) << none << back;
        QTest::newRow("period") << int(Qt::Key_Period) << none << member(&frmCtl::Check1);
        QTest::newRow("delete") << int(Qt::Key_Delete) << none << member(&frmCtl::Check1);
        QTest::newRow("n") << int(Qt::Key_N) << none << member(&frmCtl::cmdTapeNext);
        QTest::newRow("b") << int(Qt::Key_B) << none << member(&frmCtl::cmdTapeBack);
        QTest::newRow("escape") << int(Qt::Key_Escape) << none << member(&frmCtl::cmdTapeStop);
        // For i = 2 this adds the row "f3" with Qt::Key_F3 and Option4[2]. The lambda captures i
        // by value because it is called long after the loop has ended.
        for (int i = 0; i < 3; ++i) {
            QTest::addRow("f%d", i + 1) << int(Qt::Key_F1 + i) << none
                                        << ControlOf([i](frmCtl& p) { return p.Option4[i]; });
        }
        QTest::newRow("l") << int(Qt::Key_L) << none << member(&frmCtl::Check2);
    }
    // Brings two panels to the same state, then clicks the control on one and presses the key on
    // the other. Both must end with equal host calls and equal state, so the test needs no list of
    // what each control does.
    void eachKeyDoesWhatAClickOnItsControlDoes() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(ControlOf, control);
        Panel clicked;
        Panel keyed;
        for (Panel* p : {&clicked, &keyed}) {
            p->window->enableStepping();
            p->window->enableTapeButtons();
            // From ON2 for OFF and ON1, from OFF for ON2: each backlight key has something to
            // change.
            const int from = key == Qt::Key_F1 || key == Qt::Key_F2 ? 2 : 0;
            // F1 and F2 start from Option4[2], F3 and all other keys from Option4[0]. Pressing the
            // key of a backlight that is already selected could change nothing, and the check for
            // an effect below would fail.
            QTest::mouseClick(p->window->Option4[from], Qt::LeftButton);
            // A route already typed, so that 系統 and 区間 have something to clear.
            for (int k : {10, 4, 2, 11, 3}) {
                // The clicks are 系統, 4, 2, 区間, 3, which leave 42 as the route, 3 as the section
                // and 区間 as the target of further digits.
                QTest::mouseClick(p->window->CommandButton1[k], Qt::LeftButton);
            }
            // Drops the calls made by the set-up on both panels. The list is not cleared between
            // the two rounds below, so the second comparison covers the calls of both.
            p->host.calls.clear();
        }
        const QStringList before = stateOf(*keyed.window);
        // Twice: toggles come back, and a selected backlight stays.
        for (int i = 0; i < 2; ++i) {
            QTest::mouseClick(control(*clicked.window), Qt::LeftButton);
            // The key goes to the window and not to the control, so the panel itself has to find
            // the control that belongs to it.
            QTest::keyClick(keyed.window.get(), static_cast<Qt::Key>(key),
                            Qt::KeyboardModifiers(modifiers));
            // Guards against a row in which neither the key nor the click does anything, as two
            // idle panels would compare equal. Only the first round is checked, since a toggle is
            // back in its starting state after the second.
            if (i == 0) QVERIFY(!keyed.host.calls.isEmpty() || stateOf(*keyed.window) != before);
            QCOMPARE(keyed.host.calls, clicked.host.calls);
            QCOMPARE(stateOf(*keyed.window), stateOf(*clicked.window));
        }
    }

    void theKeypadTypesOnlyWhileItIsInFront() {
        Panel p;
        frmCtl& panel = *p.window;
        QTest::keyClicks(&panel, "/123*2");
        QCOMPARE(panel.routeInput(1), QString("123"));
        QCOMPARE(panel.sectionInput(1), QString("2"));
        // Six characters typed, six host calls: 系統 and 区間 count as well as the four digits.
        QCOMPARE(p.host.calls.size(), 6);
        p.host.calls.clear();
        QTest::keyClick(&panel, Qt::Key_Return);
        // The number in the call names the page the route is taken from: 1 for the keypad, 0 for
        // the lists.
        QCOMPARE(p.host.calls, QStringList{"setRouteFromPage 1"});

        // The digit lists in front: the keypad's keys are not there, the lists' リセット is.
        QTest::mouseDClick(panel.Frame1[1], Qt::LeftButton, {}, kBlank);
        QCOMPARE(panel.frontPage(), 0);
        p.host.calls.clear();
        QTest::keyClicks(&panel, "/45*6");
        QVERIFY(p.host.calls.isEmpty());
        QCOMPARE(panel.routeInput(1), QString("123"));
        QCOMPARE(panel.sectionInput(1), QString("2"));
        // The same key now reaches Command1[0], the reset of the page in front, so the call
        // carries 0.
        QTest::keyClick(&panel, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(p.host.calls, QStringList{"setRouteFromPage 0"});

        QTest::mouseDClick(panel.Frame1[0], Qt::LeftButton, {}, kBlank);
        QCOMPARE(panel.frontPage(), 1);
        // Hiding the keypad kept its input and its target. 区間 was chosen last and holds 2, so the
        // 9 is appended to give 29.
        QTest::keyClick(&panel, Qt::Key_9);
        QCOMPARE(panel.sectionInput(1), QString("29"));
    }

    void disabledControlsIgnoreTheirKeys() {
        Panel p;
        frmCtl& panel = *p.window;
        // Before a route is set stepping, display clear and the announcements are disabled.
        QTest::keyClicks(&panel, "+-.nb");
        // These keys have no printable character for keyClicks(), so they are sent one at a time.
        // They are the other keys of stepping and display clear, and the one for stopping the
        // announcement.
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Delete, Qt::Key_Escape}) {
            QTest::keyClick(&panel, key);
        }
        QVERIFY(p.host.calls.isEmpty());

        // Display clear locks the input pages and stepping through their parents as well.
        panel.enableStepping();
        // Stepping is enabled first so that only the lock can be what keeps its keys from working.
        panel.lockInput();
        QTest::keyClicks(&panel, "/12+-");
        QTest::keyClick(&panel, Qt::Key_Return);
        QVERIFY(p.host.calls.isEmpty());
        QCOMPARE(panel.routeInput(1), QString());
        // 表示消去 itself stays enabled and gives them back.
        QTest::keyClick(&panel, Qt::Key_Period);
        // lockInput() was called directly, so Check1 was still off. The key turns it on, which
        // gives 1 and not 0.
        QCOMPARE(p.host.calls, QStringList{"displayClear 1"});
    }

    // One real press followed by two auto-repeats must step once. Without the check for repeats a
    // held key would run through the stops.
    void aHeldKeyPressesItsControlOnce() {
        Panel p;
        p.window->enableStepping();
        pressWithRepeat(p.window.get(), Qt::Key_Right, false);
        pressWithRepeat(p.window.get(), Qt::Key_Right, true);
        pressWithRepeat(p.window.get(), Qt::Key_Right, true);
        QCOMPARE(p.host.calls, QStringList{"stepStops 1"});
    }

    void keysWithCtrlOrAltAreNotThePanels() {
        Panel p;
        p.window->enableStepping();
        QTest::keyClick(p.window.get(), Qt::Key_5, Qt::ControlModifier);
        QTest::keyClick(p.window.get(), Qt::Key_Right, Qt::AltModifier);
        QTest::keyClick(p.window.get(), Qt::Key_F2, Qt::ControlModifier);
        QVERIFY(p.host.calls.isEmpty());
        // F2 alone would have selected backlight 1. The literal is an int16_t because QCOMPARE
        // wants the same type on both sides.
        QCOMPARE(p.window->backlightState(), int16_t{0});
    }

    void keysInATextBoxStayThere_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("line edit") << "line edit";
        QTest::newRow("spin box") << "spin box";
        QTest::newRow("editable combo box") << "combo";
        QTest::newRow("plain text") << "plain text";
    }
    void keysInATextBoxStayThere() {
        QFETCH(QString, kind);
        Panel p;
        frmCtl& panel = *p.window;
        // Stepping and announcements are enabled so that a key which slipped past the box would
        // show up as a host call.
        panel.enableStepping();
        panel.enableTapeButtons();
        QWidget* box = nullptr;
        // The panel is the parent and so deletes the box. The box is built here and not in the
        // table because it needs a panel to belong to.
        if (kind == "line edit") box = new QLineEdit(&panel);
        if (kind == "spin box") box = new QSpinBox(&panel);
        if (kind == "combo") {
            auto* combo = new QComboBox(&panel);
            combo->setEditable(true);
            box = combo;
        }
        if (kind == "plain text") box = new QPlainTextEdit(&panel);
        box->setGeometry(0, 0, 100, 30);
        box->show();
        // setFocus() in a window that is not active is only remembered, and focusWidget() would
        // then not return the box.
        panel.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        box->setFocus();
        QCOMPARE(QApplication::focusWidget(), box);

        // To the box itself, and to the panel while the box has the focus (as a key the box
        // passes on reaches its parents).
        QTest::keyClicks(box, "12");
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Right, Qt::Key_Space, Qt::Key_Escape, Qt::Key_N,
                            Qt::Key_Period, Qt::Key_F2}) {
            QTest::keyClick(box, key);
            QTest::keyClick(&panel, key);
        }
        QVERIFY2(p.host.calls.isEmpty(), qPrintable(p.host.calls.join(", ")));
        QCOMPARE(panel.backlightState(), int16_t{0});
        // Only the start is compared because Space, N and the period may add characters of their
        // own after the 12. For the other kinds the cast gives null and the check is skipped.
        if (auto* line = qobject_cast<QLineEdit*>(box)) QVERIFY(line->text().startsWith("12"));
        if (auto* text = qobject_cast<QPlainTextEdit*>(box))
            QVERIFY(text->toPlainText().startsWith("12"));

        // Once the focus leaves the box the keys are the panel's again.
        panel.Command2[1]->setFocus();
        QTest::keyClick(&panel, Qt::Key_Right);
        QCOMPARE(p.host.calls, QStringList{"stepStops 1"});
    }

    void aFocusedListScrollBarOrButtonDoesNotTakeTheKeys() {
        Panel p;
        frmCtl& panel = *p.window;
        panel.enableStepping();
        panel.enableTapeButtons();
        panel.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&panel));

        QTest::mouseDClick(panel.Frame1[1], Qt::LeftButton, {}, kBlank);
        // Left to itself a list would change its row on PageDown and search for an item on 7. Row
        // 3 must still be current after all three keys.
        panel.List2[0]->setCurrentRow(3);
        panel.List2[0]->setFocus();
        QTest::keyClick(panel.List2[0], Qt::Key_Right);
        QTest::keyClick(panel.List2[0], Qt::Key_PageDown);
        QTest::keyClick(panel.List2[0], Qt::Key_7);
        QCOMPARE(panel.List2[0]->currentRow(), 3);

        panel.HScroll1[0]->setValue(500);
        panel.HScroll1[0]->setFocus();
        QTest::keyClick(panel.HScroll1[0], Qt::Key_Left);
        QTest::keyClick(panel.HScroll1[0], Qt::Key_PageUp);
        QCOMPARE(panel.HScroll1[0]->value(), 500);

        // Space on a focused button is データ送り, not that button.
        panel.cmdTapeStop->setFocus();
        QTest::keyClick(panel.cmdTapeStop, Qt::Key_Space);
        // Right and PageDown on the list give the first two calls, setValue(500) the third, Left
        // and PageUp on the scroll bar the two steps back, and Space the last. The 7 leaves no
        // call because the keypad is behind. The extra parentheses keep the macro from splitting
        // the list at its commas.
        QCOMPARE(p.host.calls, (QStringList{"stepStops 1", "stepStops 1", "setScroll 500 0",
                                            "stepStops 0", "stepStops 0", "stepStops 1"}));

        // Keys the panel does not use still move about it.
        QTest::keyClick(panel.cmdTapeStop, Qt::Key_Tab);
        QVERIFY(!panel.cmdTapeStop->hasFocus());
    }

    void aWindowOverThePanelKeepsItsKeys() {
        Panel p;
        p.window->enableStepping();
        // The dialog is a child of the panel but a window of its own. Declared after the Panel, it
        // is destroyed first, before its parent could try to delete it.
        QDialog dialog(p.window.get());
        auto* button = new QPushButton("OK", &dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Right);
        QTest::keyClick(button, Qt::Key_Right);
        QTest::keyClick(button, Qt::Key_F3);
        QVERIFY(p.host.calls.isEmpty());
        QCOMPARE(p.window->backlightState(), int16_t{0});
    }

    void toolTipsNameTheKeys() {
        Panel p;
        const frmCtl& panel = *p.window;
        QCOMPARE(panel.Command2[1]->toolTip(), QString("データ送り (→, +, Space, PageDown)"));
        QCOMPARE(panel.Command2[0]->toolTip(), QString("データ戻し (←, -, PageUp)"));
        QCOMPARE(panel.Command1[0]->toolTip(), QString("リセット (Enter)"));
        QCOMPARE(panel.Command1[1]->toolTip(), QString("リセット (Enter)"));
        QCOMPARE(panel.Check1->toolTip(), QString("表示消去 (., Delete)"));
        QCOMPARE(panel.CommandButton1[10]->toolTip(), QString("系統 (/)"));
        QCOMPARE(panel.CommandButton1[11]->toolTip(), QString("区間 (*)"));
        QCOMPARE(panel.CommandButton1[7]->toolTip(), QString("7 (7)"));
        QCOMPARE(panel.cmdTapeNext->toolTip(), QString("放送の送り (N)"));
        QCOMPARE(panel.cmdTapeBack->toolTip(), QString("放送の戻し (B)"));
        QCOMPARE(panel.cmdTapeStop->toolTip(), QString("読み上げの停止 (Esc)"));
        QCOMPARE(panel.Option4[0]->toolTip(), QString("バックライト OFF (F1)"));
        QCOMPARE(panel.Option4[2]->toolTip(), QString("バックライト ON2 (F3)"));
        QCOMPARE(panel.Check2->toolTip(), QString("深夜料金 (L)"));
        // The fold-out has no key and keeps its own.
        QCOMPARE(panel.Check4->toolTip(), QString("整理券プレビューを開きます"));
    }
};

QTEST_MAIN(PanelKeyboardTest)
#include "panel_keyboard_test.moc"
