/*
 * Checks the per-cell dialog, built directly in one test and through Call_dlg100 in the others.
 * That call returns only once the dialog has closed, so answerNextDlg100 has to be armed first:
 * its timer fires inside the dialog, sets the controls and presses the button. The three settings
 * go in and come back by reference.
 */
#include <QTest>

#include "tests/board/dialog_answer.h"

class Dlg100Test : public QObject {
    Q_OBJECT
  private slots:
    void choicesStayWithinKeta();
    void okHandsBackTheChosenValues();
    void cancelHandsBackWhatCameIn();
    void titleNamesTheCell_data();
    void titleNamesTheCell();
};

void Dlg100Test::choicesStayWithinKeta() {
    Dlg100 dialog(nullptr, 3, 0, 0, 0);
    auto* zeroMode = dialog.findChild<QComboBox*>("zeroMode");
    auto* shift = dialog.findChild<QSpinBox*>("shift");
    auto* fillZero = dialog.findChild<QSpinBox*>("fillZero");
    QCOMPARE(zeroMode->count(), 4);
    // Both limits follow from the 3 given to the constructor: shift stops one below it, fillZero
    // at it. A 9 therefore ends as 2 and 3.
    QCOMPARE(shift->minimum(), 0);
    QCOMPARE(shift->maximum(), 2);
    QCOMPARE(fillZero->minimum(), 0);
    QCOMPARE(fillZero->maximum(), 3);
    shift->setValue(9);
    fillZero->setValue(9);
    QCOMPARE(dialog.shift(), int16_t{2});
    QCOMPARE(dialog.fillZero(), int16_t{3});

    // Values from a damaged store show as the nearest choice.
    Dlg100 damaged(nullptr, 1, -1, 5, 7);
    // With one digit, -1 rises to 0, 5 falls to 0 and 7 falls to 1.
    QCOMPARE(damaged.zeroMode(), int16_t{0});
    QCOMPARE(damaged.shift(), int16_t{0});
    QCOMPARE(damaged.fillZero(), int16_t{1});
}

void Dlg100Test::okHandsBackTheChosenValues() {
    int16_t zeroMode = 0;
    int16_t shift = 0;
    int16_t fillZero = 0;
    answerNextDlg100({3, 1, 2, true});
    QCOMPARE(Call_dlg100(nullptr, 3, zeroMode, shift, fillZero), 1);
    QCOMPARE(zeroMode, int16_t{3});
    QCOMPARE(shift, int16_t{1});
    QCOMPARE(fillZero, int16_t{2});
}

void Dlg100Test::cancelHandsBackWhatCameIn() {
    // The dialog offers none of these, so handing back what it shows would fail.
    int16_t zeroMode = -1;
    int16_t shift = 7;
    int16_t fillZero = -2;
    answerNextDlg100({2, 1, 1, false});
    QCOMPARE(Call_dlg100(nullptr, 3, zeroMode, shift, fillZero), 0);
    QCOMPARE(zeroMode, int16_t{-1});
    QCOMPARE(shift, int16_t{7});
    QCOMPARE(fillZero, int16_t{-2});
}

void Dlg100Test::titleNamesTheCell_data() {
    QTest::addColumn<int>("cellNumber");
    QTest::addColumn<QString>("title");
    QTest::newRow("unnamed") << 0 << QStringLiteral("表示桁の設定");
    QTest::newRow("first") << 1 << QStringLiteral("表示桁の設定（1 コマ目）");
    QTest::newRow("last") << 40 << QStringLiteral("表示桁の設定（40 コマ目）");
}

void Dlg100Test::titleNamesTheCell() {
    QFETCH(int, cellNumber);
    QFETCH(QString, title);
    int16_t zeroMode = 0;
    int16_t shift = 0;
    int16_t fillZero = 0;
    QString shown;
    // Leaves the controls alone; the title is written through the pointer before Cancel is
    // pressed.
    answerNextDlg100({-1, -1, -1, false, &shown});
    QCOMPARE(Call_dlg100(nullptr, 3, zeroMode, shift, fillZero, cellNumber), 0);
    QCOMPARE(shown, title);
}

QTEST_MAIN(Dlg100Test)
#include "dlg100_test.moc"
