/*
 * Runs the modal date dialog to an OK and to a cancel, each answer queued before the call that
 * blocks on it.
 */
#include <QDate>
#include <QTest>

#include "reslib/widgets/dlg111.h"
#include "tests/reslib/picker_answer.h"

class Dlg111Test : public QObject {
    Q_OBJECT
  private slots:
    void aChosenDayFillsTheDateFields() {
        SystemTime date;
        answerNextDate(QDate(2024, 2, 29));
        QCOMPARE(Call_dlg111(nullptr, date), 1);
        QCOMPARE(date.wYear, int16_t{2024});
        QCOMPARE(date.wMonth, int16_t{2});
        QCOMPARE(date.wDay, int16_t{29});
        // Days of the week count from Sunday as 0.
        QCOMPARE(date.wDayOfWeek, int16_t{4});  // a Thursday
        QCOMPARE(date.wHour, int16_t{0});
    }

    void aCancelledDialogLeavesTheRecord() {
        SystemTime date;
        // A year set beforehand would show any write made by a cancelled dialog.
        date.wYear = 1999;
        answerNextDate(QDate());
        QCOMPARE(Call_dlg111(nullptr, date), 0);
        QCOMPARE(date.wYear, int16_t{1999});
        QCOMPARE(date.wMonth, int16_t{0});
    }
};

QTEST_MAIN(Dlg111Test)
#include "dlg111_test.moc"
