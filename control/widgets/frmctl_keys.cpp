// Keyboard operation of the control panel: keys press the panel's controls, whichever of the
// panel and the board has the focus, so that the hands can stay on the keyboard while driving
// the simulator for a recording.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

#include "control/panel_keys.h"
#include "control/widgets/frmctl.h"
#include "control/widgets/keypad_button.h"

namespace {

// A widget in which the operator types text: its keys are its own.
bool editsText(const QWidget* widget) {
    if (widget == nullptr) {
        return false;
    }
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
        qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget)) {
        return true;
    }
    const auto* combo = qobject_cast<const QComboBox*>(widget);
    return combo != nullptr && combo->isEditable();
}

}  // namespace

void frmCtl::setUpKeys() {
    // Watching the application rather than the window takes a key before the control with the
    // focus sees it: a digit list, a scroll bar or a button would otherwise use the arrows, the
    // digits and Space itself, and what a key did would depend on what was clicked last.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->installEventFilter(this);
    }
    nameKeysInToolTips();
}

void frmCtl::nameKeysInToolTips() {
    using C = PanelKeyControl;
    const auto name = [](QAbstractButton* control, const QString& what, PanelKeyAction action) {
        const QString shown = control->toolTip().isEmpty() ? what : control->toolTip();
        control->setToolTip(shown + QStringLiteral(" (%1)").arg(panelKeyNames(action)));
    };
    for (int k = 0; k < static_cast<int>(CommandButton1.size()); ++k) {
        name(CommandButton1[k], CommandButton1[k]->text(), {C::KeypadKey, k});
    }
    for (QPushButton* reset : Command1) {
        name(reset, QStringLiteral("リセット"), {C::Reset});
    }
    name(Command2[1], QStringLiteral("データ送り"), {C::StepForward});
    name(Command2[0], QStringLiteral("データ戻し"), {C::StepBack});
    name(Check1, QStringLiteral("表示消去"), {C::DisplayClear});
    name(cmdTapeNext, QStringLiteral("放送の送り"), {C::TapeNext});
    name(cmdTapeBack, QStringLiteral("放送の戻し"), {C::TapeBack});
    name(cmdTapeStop, QStringLiteral("読み上げの停止"), {C::TapeStop});
    for (int i = 0; i < static_cast<int>(Option4.size()); ++i) {
        name(Option4[i], QStringLiteral("バックライト ") + Option4[i]->text(), {C::Backlight, i});
    }
    name(Check2, QStringLiteral("深夜料金"), {C::LateNight});
}

bool frmCtl::takeKey(QObject* watched, QKeyEvent* event) {
    // Dialogs and menus opened over the panel are windows of their own and keep their keys.
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (widget == nullptr || widget->window() != this) {
        return false;
    }
    // The focus widget as well as the receiver: a key a text box passes on to its parents
    // (Return in a line edit) is still the text box's.
    if (editsText(widget) || editsText(QApplication::focusWidget())) {
        return false;
    }
    const std::optional<PanelKeyAction> action = panelKeyAction(event->key(), event->modifiers());
    if (!action) {
        return false;
    }
    // A held key presses its control once, as a held mouse button does: its repeats would race
    // through the stops, and those arriving during a wait would all run after it. The control
    // runs its handler at once, while the key is being delivered: the waits hold back key
    // events as they hold back clicks, and a key arriving during one runs after it, in order.
    // click() does nothing on a disabled control, its own or its parent's.
    if (!event->isAutoRepeat()) {
        host_.operatorPressing();
        pressControl(*action);
    }
    // Taken even when it pressed nothing, so that a focused list or scroll bar does not move.
    event->accept();
    return true;
}

QAbstractButton* frmCtl::pressedButton(const PanelPress& press) const {
    switch (press.control) {
        case OperatorControl::KeypadKey:
            // Behind the digit lists the keypad cannot be seen, and its keys are not there to
            // press.
            return frontPage() == 1 ? CommandButton1.at(static_cast<std::size_t>(press.index))
                                    : nullptr;
        case OperatorControl::Reset:
            return Command1.at(static_cast<std::size_t>(frontPage()));
        case OperatorControl::StepForward:
            return Command2[1];
        case OperatorControl::StepBack:
            return Command2[0];
        case OperatorControl::DisplayClear:
            return Check1;
        case OperatorControl::TapeNext:
            return cmdTapeNext;
        case OperatorControl::TapeBack:
            return cmdTapeBack;
        case OperatorControl::TapeStop:
            return cmdTapeStop;
        case OperatorControl::Backlight:
            return Option4.at(static_cast<std::size_t>(press.index));
        case OperatorControl::LateNight:
            return Check2;
        case OperatorControl::Options:
            return Command4;
        case OperatorControl::ScrollSpeed:
        case OperatorControl::ScrollWait:
        case OperatorControl::InputPage:
            return nullptr;
    }
    return nullptr;
}

bool frmCtl::controlEnabled(PanelPress press) const {
    // isEnabled() is false as well for a control in a disabled group or window: a click would
    // do nothing there either.
    switch (press.control) {
        case OperatorControl::ScrollSpeed:
            return HScroll1[0]->isEnabled();
        case OperatorControl::ScrollWait:
            return HScroll1[1]->isEnabled();
        case OperatorControl::InputPage:
            return (press.index == 0 || press.index == 1) &&
                   Frame1[static_cast<std::size_t>(frontPage())]->isEnabled();
        default: {
            const QAbstractButton* button = pressedButton(press);
            return button != nullptr && button->isEnabled();
        }
    }
}

void frmCtl::pressControl(PanelPress press) {
    if (!controlEnabled(press)) return;
    switch (press.control) {
        case OperatorControl::ScrollSpeed:
            HScroll1[0]->setValue(press.index);
            return;
        case OperatorControl::ScrollWait:
            HScroll1[1]->setValue(press.index);
            return;
        case OperatorControl::InputPage:
            // The page in front is the one double-clicked, and goes behind.
            if (frontPage() != press.index) Frame1_DblClick(frontPage());
            return;
        default:
            pressedButton(press)->click();
    }
}

bool frmCtl::controlOn(PanelPress press) const {
    switch (press.control) {
        case OperatorControl::LateNight:
            return lateNight();
        case OperatorControl::Backlight:
        case OperatorControl::DisplayClear: {
            const QAbstractButton* button = pressedButton(press);
            return button != nullptr && button->isChecked();
        }
        default:
            return false;
    }
}
