// Automatic runs on the whole simulator offscreen: a run file's actions reach the board as the
// panel's buttons would, a disabled one is told with its line, and a click on the panel takes
// over from a run.

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/auto_run.h"
#include "control/widgets/frmctl.h"
#include "tests/app/hakobe_fixture.h"

// Each slot builds its own HakobeFixture, so no route, message or run carries over. Runs enter
// either through playFile, which reads a file, or through parseRunText and the player's start,
// which need none.
class AutoRunTest : public QObject {
    Q_OBJECT

  private slots:
    void aRunFileStepsTheRealBoard() {
        HakobeFixture f;
        f.writeRoute(7, 4);
        QTemporaryDir dir;
        const QString path = dir.filePath("short.hakobe-run");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Section 1 puts DataPos at 0; two steps take it to 2 and the back to 1, hence the second
        // stop's name below.
        file.write("# 短い運転\nroute 7 1\nstep\nwait 30ms\nstep\nback\nwait sound\n");
        file.close();
        AutoRun& run = f.system().autoRun();
        run.playFile(path);
        // The run is still going when playFile returns; the event loop that the next line spins
        // carries it to its end.
        QVERIFY(run.player().playing());
        QTRY_VERIFY_WITH_TIMEOUT(!run.player().playing(), 5000);
        QCOMPARE(f.fares().DataPos, int16_t{1});
        QCOMPARE(f.system().shownChimei(), stopName(2));
        QVERIFY(run.player().skips().empty());
        QVERIFY(f.messages.shown.isEmpty());
    }

    void aDisabledActionIsToldWithItsLine() {
        HakobeFixture f;
        AutoRun& run = f.system().autoRun();
        const RunFileResult read = parseRunText("backlight on1\nstep\n");
        QVERIFY(read.plan);
        // An empty result from start means the run was accepted.
        QVERIFY(!run.player().start(*read.plan).has_value());
        QTRY_VERIFY_WITH_TIMEOUT(!run.player().playing(), 5000);
        QCOMPARE(run.player().skips().size(), size_t{1});
        QCOMPARE(run.player().skips()[0].line, 2);
        QCOMPARE(run.player().skips()[0].error, QStringLiteral("NoRoute"));
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY(f.messages.shown[0].text.contains(QStringLiteral("2 行目の step")));
    }

    void aBadFilePlaysNothing() {
        HakobeFixture f;
        QTemporaryDir dir;
        const QString path = dir.filePath("bad.hakobe-run");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("route 7 1\nfly\n");
        file.close();
        f.system().autoRun().playFile(path);
        QVERIFY(!f.system().autoRun().player().playing());
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY(f.messages.shown[0].text.contains(QStringLiteral("2 行目")));
        QVERIFY(f.fares().RouteText.isEmpty());
    }

    void aClickOnThePanelTakesOver() {
        HakobeFixture f;
        f.writeRoute(7, 4);
        f.setRoute("7", "1");
        AutoRun& run = f.system().autoRun();
        // The long wait keeps the run at its first action while the click arrives, with the step
        // still to come.
        QVERIFY(!run.player().start(*parseRunText("wait 10s\nstep\n").plan).has_value());
        QTest::mouseClick(f.panel().Command2[1], Qt::LeftButton);
        QVERIFY(!run.player().playing());
        // The click itself went through, and the run's step did not follow it.
        QCOMPARE(f.fares().DataPos, int16_t{1});
        // Lets the event loop turn, so that a step still queued after the takeover would show as
        // DataPos 2.
        QTest::qWait(50);
        QCOMPARE(f.fares().DataPos, int16_t{1});
    }
};

QTEST_MAIN(AutoRunTest)
#include "auto_run_test.moc"
