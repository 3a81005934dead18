#pragma once

#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <QTimer>

#include "reslib/widgets/dlg100.h"

// Answers the next per-cell dialog as a user would: sets its controls and presses a button.
struct Dlg100Answer {
    int zeroMode = -1;  // -1: leave as shown
    int shift = -1;
    int fillZero = -1;
    bool confirm = true;
    QString* title = nullptr;  // given: the dialog's title is written there
};

inline void answerNextDlg100(const Dlg100Answer& answer) {
    // Owned by the application, so a dialog that never opens leaves nothing behind.
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        auto* dialog = qobject_cast<Dlg100*>(QApplication::activeModalWidget());
        if (!dialog) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        if (answer.title) {
            *answer.title = dialog->windowTitle();
        }
        if (answer.zeroMode >= 0) {
            dialog->findChild<QComboBox*>("zeroMode")->setCurrentIndex(answer.zeroMode);
        }
        if (answer.shift >= 0) {
            dialog->findChild<QSpinBox*>("shift")->setValue(answer.shift);
        }
        if (answer.fillZero >= 0) {
            dialog->findChild<QSpinBox*>("fillZero")->setValue(answer.fillZero);
        }
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        buttons->button(answer.confirm ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    poll->start();
}
