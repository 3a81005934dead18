// The whole simulator driven from the keyboard alone, on the panel and on the board: a route
// typed, set and stepped, the announcements, the backlight, late night and display clear, and
// keys that arrive while the lamp test waits.

#include <qpa/qwindowsysteminterface.h>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "board/widgets/form1.h"
#include "control/widgets/frmctl.h"
#include "sound/ui_wait.h"
#include "tests/app/hakobe_fixture.h"

namespace {

QWidget* keyTarget(HakobeFixture& f, const QString& window) {
    return window == "board" ? static_cast<QWidget*>(&f.board()) : &f.panel();
}

int stepSounds(const HakobeFixture& f) {
    int count = 0;
    for (const SoundRequest& play : f.sound.plays) count += play.fileName == "step.wav";
    return count;
}

// A key as the window system hands it over: queued, and delivered when the event loop takes
// user input again.
void queueKey(QWindow* window, Qt::Key key) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window, type, key, Qt::NoModifier);
    }
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    void aRouteIsSetAndSteppedByKeysAlone_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("on the panel") << "panel";
        QTest::newRow("on the board") << "board";
    }
    void aRouteIsSetAndSteppedByKeysAlone() {
        QFETCH(QString, window);
        HakobeFixture f;
        f.writeRoute(6, 6);
        QWidget* target = keyTarget(f, window);

        // Before a route is set the stepping keys press nothing.
        QTest::keyClick(target, Qt::Key_Right);
        QCOMPARE(f.fares().DataPos, int16_t{0});
        QCOMPARE(stepSounds(f), 0);

        QTest::keyClicks(target, "/6*2");
        QCOMPARE(f.panel().routeInput(1), QString("6"));
        QCOMPARE(f.panel().sectionInput(1), QString("2"));
        QTest::keyClick(target, Qt::Key_Return);
        QVERIFY(f.pump.log.contains("block 3000"));
        QCOMPARE(f.fares().DataPos, int16_t{1});
        QCOMPARE(f.system().shownChimei(), stopName(2));

        const struct {
            Qt::Key key;
            int row;
        } steps[] = {{Qt::Key_Right, 3}, {Qt::Key_Space, 4}, {Qt::Key_PageDown, 5},
                     {Qt::Key_Plus, 6},  {Qt::Key_Plus, 6},  {Qt::Key_Left, 5},
                     {Qt::Key_Minus, 4}, {Qt::Key_PageUp, 3}};
        for (const auto& step : steps) {
            QTest::keyClick(target, step.key);
            QCOMPARE(f.fares().DataPos, static_cast<int16_t>(step.row - 1));
            QCOMPARE(f.system().shownChimei(), stopName(step.row));
            QCOMPARE(describe(f.value(5)), describe(plainFare(step.row, 5)));
        }
        // Every step but the one past the last stop sounds.
        QCOMPARE(stepSounds(f), 7);

        QTest::keyClick(target, Qt::Key_F3);
        QCOMPARE(f.panel().backlightState(), int16_t{2});
        QTest::keyClick(target, Qt::Key_F1);
        QCOMPARE(f.panel().backlightState(), int16_t{0});
        QTest::keyClick(target, Qt::Key_L);
        QVERIFY(f.panel().lateNight());

        QTest::keyClick(target, Qt::Key_Period);
        QVERIFY(f.panel().Check1->isChecked());
        QCOMPARE(f.system().shownChimei(), QString());
        QCOMPARE(f.shown(5), QString());
        // Locked meanwhile, as by a click.
        QTest::keyClick(target, Qt::Key_Right);
        QCOMPARE(f.fares().DataPos, int16_t{2});
        QTest::keyClick(target, Qt::Key_Delete);
        QVERIFY(!f.panel().Check1->isChecked());
        QCOMPARE(f.system().shownChimei(), stopName(3));
        // Shown again at late night's double fares.
        QCOMPARE(describe(f.value(5)), describe(2 * plainFare(3, 5)));
    }

    void theAnnouncementsFollowTheirKeys() {
        HakobeFixture f;
        f.writeRoute(12, 6);
        f.writeTape(12, {"つぎは一番,0,1", "つぎは二番,1,2", "つぎは三番,0,0"});
        QTest::keyClicks(&f.board(), "/12*1");
        QTest::keyClick(&f.board(), Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(f.voice);

        QTest::keyClick(&f.board(), Qt::Key_N);
        QTest::keyClick(&f.panel(), Qt::Key_N);
        QCOMPARE(f.system().tape().GetTapePos(), 2);
        // The second's step flag steps the fares along.
        QCOMPARE(f.fares().DataPos, int16_t{1});
        QCOMPARE(f.voice->calls.last(), QString("SpeakText:つぎは二番"));
        QTest::keyClick(&f.board(), Qt::Key_B);
        QCOMPARE(f.system().tape().GetTapePos(), 1);
        f.voice->calls.clear();
        QTest::keyClick(&f.board(), Qt::Key_Escape);
        QCOMPARE(f.voice->calls, QStringList{"StopSpeech"});
    }

    // Keys arriving while the lamp test waits are held back with every other input and run
    // after it, in the order pressed, as clicks then would.
    void keysArrivingDuringTheLampTestRunAfterIt() {
        HakobeFixture f;
        f.writeRoute(6, 6);
        QTest::keyClicks(&f.panel(), "/6*1");
        QTest::keyClick(&f.panel(), Qt::Key_Return);
        QTest::keyClick(&f.panel(), Qt::Key_Right);
        QCOMPARE(f.fares().DataPos, int16_t{1});
        QWindow* window = f.panel().windowHandle();
        QVERIFY(window);

        int waits = 0;
        int stepsDuringTheWait = -1;
        int16_t posDuringTheWait = -1;
        f.pump.onBlock = [&](int) {
            ++waits;
            f.sound.plays.clear();
            queueKey(window, Qt::Key_Right);
            queueKey(window, Qt::Key_Right);
            queueKey(window, Qt::Key_Left);
            queueKey(window, Qt::Key_F2);
            // The program's own wait, which lets timers and painting run but no input.
            waitFor(50);
            stepsDuringTheWait = stepSounds(f);
            posDuringTheWait = f.fares().DataPos;
        };
        QTest::keyClick(&f.panel(), Qt::Key_Return);
        f.pump.onBlock = {};
        QCoreApplication::processEvents();

        QCOMPARE(waits, 1);
        QCOMPARE(stepsDuringTheWait, 0);
        QCOMPARE(posDuringTheWait, int16_t{0});
        QCOMPARE(stepSounds(f), 3);
        QCOMPARE(f.fares().DataPos, int16_t{1});
        QCOMPARE(f.system().shownChimei(), stopName(2));
        QCOMPARE(f.panel().backlightState(), int16_t{1});
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
