#pragma once

#include <cstdint>
#include <functional>

#include <QApplication>
#include <QCalendarWidget>
#include <QColorDialog>
#include <QDate>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QtDebug>

#include "platform/color_value.h"

// Answers the next resource library picker as a user would. Call before the code that opens
// it: a timer waits for the picker to be the active modal window (over any dialog it was
// opened from), hands it to the action and stops. A picker that does not show within five
// seconds is given up on, so a stale answer never meets a later test's picker.
template <typename Dialog>
void onNextPicker(const char* objectName, std::function<void(Dialog*)> action) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    const QDeadlineTimer deadline(5000);
    QObject::connect(poll, &QTimer::timeout, [poll, deadline, objectName, action] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QLatin1String(objectName)) {
            if (deadline.hasExpired()) {
                qWarning("no %s showed to be answered", objectName);
                poll->stop();
                poll->deleteLater();
            }
            return;
        }
        poll->stop();
        poll->deleteLater();
        action(dialog);
    });
    poll->start();
}

// Names the path in the picker. Qt leaves the name box alone while it has the focus, as it
// does once the picker shows, so that the operator's typing is not overwritten.
inline void pick(QFileDialog* dialog, const QString& path) {
    if (QWidget* focused = dialog->focusWidget()) {
        focused->clearFocus();
    }
    dialog->selectFile(path);
}

// Presses the picker's Open (Choose for folders) button as the operator would. Should Qt keep
// it disabled, for a name it takes for no file, the picker is cancelled with a warning instead,
// so that the test fails rather than waits.
inline void pressOpen(QFileDialog* dialog) {
    QPushButton* open = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
    if (!open->isEnabled()) {
        qWarning("the picker does not take %s", qPrintable(dialog->selectedFiles().join(u' ')));
        dialog->reject();
        return;
    }
    open->click();
}

// Picks the file (it must exist) in the next file picker and opens it, as the operator would:
// first the file type that lists it, since the picker lists only the files of the type chosen,
// then, once the list shows it, the file. The look, if given, sees the picker first, as the
// caller left it.
inline void answerNextFileDlg(const QString& path, std::function<void(QFileDialog*)> look = {}) {
    onNextPicker<QFileDialog>("rz3FileDlg", [path, look](QFileDialog* dialog) {
        if (look) {
            look(dialog);
        }
        const QString pattern = QStringLiteral("(*.") + QFileInfo(path).suffix() + u')';
        for (const QString& filter : dialog->nameFilters()) {
            if (filter.endsWith(pattern)) dialog->selectNameFilter(filter);
        }
        const auto* model = dialog->findChild<QFileSystemModel*>();
        if (!QTest::qWaitFor([&] { return model && model->index(path).isValid(); }, 2000)) {
            qWarning("the picker does not list %s", qPrintable(path));
        }
        pick(dialog, path);
        pressOpen(dialog);
    });
}

inline void answerNextFolderDlg(const QString& path, std::function<void(QFileDialog*)> look = {}) {
    onNextPicker<QFileDialog>("rz3FolderDlg", [path, look](QFileDialog* dialog) {
        if (look) {
            look(dialog);
        }
        pick(dialog, path);
        pressOpen(dialog);
    });
}

// Chooses the colour, a 0x00BBGGRR value, in the next colour picker and confirms it. The edit,
// if given, runs before, e.g. to look at the colours shown or change custom colours.
inline void answerNextColour(uint32_t colour, std::function<void(QColorDialog*)> edit = {}) {
    onNextPicker<QColorDialog>("rz3ChooseColor", [colour, edit](QColorDialog* dialog) {
        if (edit) {
            edit(dialog);
        }
        dialog->setCurrentColor(colorFromColorValue(colour));
        dialog->accept();
    });
}

inline void cancelNextFileDlg() {
    onNextPicker<QFileDialog>("rz3FileDlg", [](QFileDialog* dialog) { dialog->reject(); });
}

inline void cancelNextFolderDlg() {
    onNextPicker<QFileDialog>("rz3FolderDlg", [](QFileDialog* dialog) { dialog->reject(); });
}

// Cancels the next colour picker, after the edit if one is given, e.g. a changed colour or
// custom colours that the cancel must drop.
inline void cancelNextColour(std::function<void(QColorDialog*)> edit = {}) {
    onNextPicker<QColorDialog>("rz3ChooseColor", [edit](QColorDialog* dialog) {
        if (edit) {
            edit(dialog);
        }
        dialog->reject();
    });
}

// Chooses the day in the next date dialog and confirms it, or cancels it when the date is null.
inline void answerNextDate(QDate day) {
    onNextPicker<QDialog>("dlg111", [day](QDialog* dialog) {
        if (day.isNull()) {
            dialog->reject();
            return;
        }
        dialog->findChild<QCalendarWidget*>()->setSelectedDate(day);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
}
