// Work put off until the windows are on screen: it runs once, a while after each window's
// first paint, or after the fallback when a window is never exposed.

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include "app/after_first_paint.h"

namespace {

class CountingWidget final : public QWidget {
  public:
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

}  // namespace

class AfterFirstPaintTest : public QObject {
    Q_OBJECT

  private slots:
    void runsOnceAfterBothWindowsArePainted() {
        CountingWidget board;
        CountingWidget panel;
        board.show();
        panel.show();
        int runs = 0;
        int paintsSeen = 0;
        QElapsedTimer sincePainted;
        runAfterFirstPaint(
            {&board, &panel},
            [&] {
                ++runs;
                paintsSeen = std::min(board.paints, panel.paints);
            },
            300, 1500);
        QCOMPARE(runs, 0);
        QTRY_VERIFY(board.paints >= 1 && panel.paints >= 1);
        sincePainted.start();
        QTRY_COMPARE(runs, 1);
        QVERIFY(paintsSeen >= 1);
        // It waited for the windows to settle after they were painted, not for the fallback.
        QVERIFY(sincePainted.elapsed() >= 200);
        QVERIFY(sincePainted.elapsed() < 1200);
        // The fallback does not run it again.
        QTest::qWait(1700);
        QCOMPARE(runs, 1);
    }

    void windowsAlreadyPaintedStillWaitForTheEventLoop() {
        CountingWidget board;
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        int runs = 0;
        runAfterFirstPaint(
            {&board}, [&] { ++runs; }, 0, 400);
        QCOMPARE(runs, 0);
        QTRY_COMPARE(runs, 1);
    }

    void aWindowNeverExposedRunsItAfterTheFallback() {
        CountingWidget board;
        CountingWidget hidden;
        board.show();
        // A native window that is never shown, as one shown minimised is not exposed.
        hidden.winId();
        int runs = 0;
        QElapsedTimer clock;
        clock.start();
        runAfterFirstPaint(
            {&board, &hidden}, [&] { ++runs; }, 0, 300);
        QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 2000);
        QVERIFY(clock.elapsed() >= 290);
    }
};

QTEST_MAIN(AfterFirstPaintTest)
#include "after_first_paint_test.moc"
