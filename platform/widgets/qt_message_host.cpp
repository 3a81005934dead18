/*
 * Shows message boxes through QMessageBox and turns the button pressed back into a MessageAnswer.
 * Each call maps the icon and buttons, looks up the owner window afresh, puts Japanese labels on
 * the buttons and then blocks in the box's own event loop until the operator answers.
 */
#include "platform/widgets/qt_message_host.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::StandardButtons boxButtons(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        default:
            return QMessageBox::Ok;
    }
}

}  // namespace

QMessageBox::Icon messageBoxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
        default:
            return QMessageBox::NoIcon;
    }
}

QWidget* QtMessageHost::owner() const {
    // The order is the order of preference, and the first visible window wins. The two stored
    // pointers are QPointers, which become null when their window is destroyed, so the null test
    // covers a deleted window as well as one never set.
    for (QWidget* window : {parent_.data(), QApplication::activeModalWidget(),
                            QApplication::activeWindow(), fallbackOwner_.data()}) {
        // A hidden window gives no place to centre on.
        if (window != nullptr && window->isVisible()) return window;
    }
    return nullptr;
}

MessageAnswer QtMessageHost::show(const QString& text, const QString& title, MessageIcon icon,
                                  MessageButtons buttons) {
    QMessageBox box(messageBoxIcon(icon), title, text, boxButtons(buttons), owner());
    // button() gives null for a button the box does not have, so only those present are
    // relabelled. The letter after & is the keyboard shortcut, Y for yes and N for no.
    if (auto* cancel = box.button(QMessageBox::Cancel)) {
        cancel->setText(QStringLiteral("キャンセル"));
    }
    if (auto* yes = box.button(QMessageBox::Yes)) {
        yes->setText(QStringLiteral("はい(&Y)"));
    }
    if (auto* no = box.button(QMessageBox::No)) {
        no->setText(QStringLiteral("いいえ(&N)"));
    }
    // exec returns the value of the standard button pressed, which is why the cases can name the
    // buttons directly.
    switch (box.exec()) {
        case QMessageBox::Cancel:
            return MessageAnswer::Cancel;
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        case QMessageBox::Ok:
            return MessageAnswer::Ok;
        default:
            // Closed by the window's close box: the escape button's meaning.
            return buttons == MessageButtons::YesNo      ? MessageAnswer::No
                   : buttons == MessageButtons::OkCancel ? MessageAnswer::Cancel
                                                         : MessageAnswer::Ok;
    }
}
