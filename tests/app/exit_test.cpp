// Start-up placement and the exit question of the control panel, through the real windows.

#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "board/widgets/form1.h"
#include "control/widgets/frmctl.h"
#include "stopname/widgets/chimei_ctl_a.h"
#include "tests/app/hakobe_fixture.h"

namespace {

// Whether every dot of the stop-name strip has the same colour: nothing written on it.
bool blank(const QImage& strip) {
    // Compares each dot with the top left one, so any uniform colour counts as blank; a strip with
    // no dots passes too, since the loops then never run.
    for (int y = 0; y < strip.height(); ++y) {
        for (int x = 0; x < strip.width(); ++x) {
            if (strip.pixel(x, y) != strip.pixel(0, 0)) return false;
        }
    }
    return true;
}

}  // namespace

class ExitTest : public QObject {
    Q_OBJECT

  private slots:
    void startUpPlacesBoardAndPanelInTheCorners() {
        HakobeFixture f;
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // pos() of a top-level window includes its frame, as frameGeometry() does, so both corners
        // are measured at the outer edge of the decoration.
        QCOMPARE(f.board().pos(), area.topLeft());
        QCOMPARE(f.panel().frameGeometry().bottomRight(), area.bottomRight());
        QVERIFY(f.board().isVisible());
        QVERIFY(f.panel().isVisible());
        QVERIFY(f.board().windowTitle().startsWith("ハコベケーション - 型番:"));
    }

    void answeringNoKeepsEverythingRunning() {
        HakobeFixture f;
        f.writeRoute(12, 6);
        f.writeTape(12, {"一番,0,0", "二番,0,0"});
        f.setRoute("12", "2");
        f.messages.answerWith(MessageAnswer::No);

        QVERIFY(!f.panel().close());

        QCOMPARE(f.messages.shown.size(), 1);
        const RecordingMessageHost::Shown& box = f.messages.shown[0];
        QCOMPARE(box.text, QString("ハコベを終了しますか？"));
        QCOMPARE(box.title, QString("ハコベの終了確認"));
        QCOMPARE(box.icon, MessageIcon::Question);
        QCOMPARE(box.buttons, MessageButtons::YesNo);
        QVERIFY(f.panel().isVisible());
        QVERIFY(f.board().isVisible());
        QCOMPARE(f.quitCalls, 0);
        QCOMPARE(f.sound.closeAllCount, 0);
        QVERIFY(!f.voiceReleased);
        QCOMPARE(f.system().shownChimei(), stopName(2));

        // The step from stop 2 to stop 3 and the first announcement spoken show that a refused
        // exit leaves route, tape and voice working, not just the windows open.
        f.click(f.panel().Command2[1]);
        QCOMPARE(f.system().shownChimei(), stopName(3));
        f.click(f.panel().cmdTapeNext);
        QCOMPARE(f.voice->calls.last(), QString("SpeakText:一番"));
    }

    void answeringYesReleasesInOrderAndEnds_data() {
        QTest::addColumn<bool>("speech");
        QTest::newRow("speech") << true;
        QTest::newRow("no speech") << false;
    }
    void answeringYesReleasesInOrderAndEnds() {
        QFETCH(bool, speech);
        HakobeFixture f(speech);
        f.writeRoute(12, 6);
        f.setRoute("12", "2");
        // These three start values are the opposite of what is checked below, so the test fails if
        // beforeCloseAll never runs.
        QString chimeiAtClose = "not closed";
        bool voiceReleasedAtClose = true;
        bool stripBlankAtClose = false;
        // Something has to be drawn now, or a blank strip at closing would prove nothing.
        QVERIFY(!blank(f.system().chimei().StripImage()));
        // Runs inside SndCloseAll before the recorder counts the call, so it samples the system in
        // the middle of the exit.
        f.observedSound.beforeCloseAll = [&] {
            chimeiAtClose = f.system().shownChimei();
            stripBlankAtClose = blank(f.system().chimei().StripImage());
            voiceReleasedAtClose = f.voiceReleased;
        };
        f.messages.answerWith(MessageAnswer::Yes);

        QVERIFY(f.panel().close());

        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].text, QString("ハコベを終了しますか？"));
        // The stop name goes blank first, the channels close next, the engine goes last.
        QCOMPARE(chimeiAtClose, QString());
        QVERIFY(stripBlankAtClose);
        QVERIFY(!voiceReleasedAtClose);
        QCOMPARE(f.sound.closeAllCount, 1);
        // Without speech the factory returns no engine, so the flag stays false and the row's own
        // value is the one to expect.
        QCOMPARE(f.voiceReleased, speech);
        QCOMPARE(f.quitCalls, 1);
        // Copied inside the quit callback, so it shows the engine went before quit and not merely
        // before close() returned.
        QCOMPARE(f.voiceReleasedAtQuit, speech);
        QVERIFY(f.panel().ButtonRgn[0].isEmpty());
        QVERIFY(!f.board().isVisible());
        QVERIFY(!f.panel().isVisible());
    }

    // The board, which keeps itself open against the window system, must not hold the
    // program up once the operator has said yes.
    void answeringYesEndsTheEventLoop() {
        HakobeFixture f;
        f.writeRoute(12, 6);
        f.setRoute("12", "2");
        f.messages.answerWith(MessageAnswer::Yes);
        // Quitting before exec() would have no effect, so the close is queued and runs once the
        // loop has started.
        QTimer::singleShot(0, &f.panel(), &QWidget::close);
        // Turns a loop that would not end into a failure: after five seconds exec() returns 1
        // instead of 0.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(f.quitCalls, 1);
    }
};

QTEST_MAIN(ExitTest)
#include "exit_test.moc"
