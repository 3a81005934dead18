/*
 * Runs a calendar in a modal dialog and copies the chosen day into the caller's record. The record
 * is output only: its incoming date does not affect the day first selected, and it is written only
 * after the dialog is accepted.
 */
#include "reslib/widgets/dlg111.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

int32_t Call_dlg111(QWidget* owner, SystemTime& date) {
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("dlg111"));
    dialog.setWindowTitle(QStringLiteral("日付の選択"));
    auto* calendar = new QCalendarWidget(&dialog);
    calendar->setObjectName(QStringLiteral("dlg111Calendar"));
    // Month and weekday names come from this locale, so they are Japanese whatever the desktop's
    // language.
    calendar->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    calendar->setGridVisible(true);
    calendar->setSelectedDate(QDate::currentDate());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(calendar);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // A double-click on a day chooses it, as in most date pickers.
    QObject::connect(calendar, &QCalendarWidget::activated, &dialog, &QDialog::accept);

    if (dialog.exec() != QDialog::Accepted) {
        return 0;
    }
    // The calendar belongs to the dialog on the stack, so it can still be read after exec()
    // returns. The time fields of the record are not touched.
    const QDate chosen = calendar->selectedDate();
    date.wYear = static_cast<int16_t>(chosen.year());
    date.wMonth = static_cast<int16_t>(chosen.month());
    date.wDay = static_cast<int16_t>(chosen.day());
    // Qt counts Monday as 1 to Sunday as 7; the remainder turns 7 into 0 and leaves 1 to 6 as they
    // are.
    date.wDayOfWeek = static_cast<int16_t>(chosen.dayOfWeek() % 7);  // Sunday 0
    return 1;
}
