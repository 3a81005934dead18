/*
 * Checks that a synchronous play does not freeze the windows: a timer keeps asking for repaints
 * while SndPlay waits for its sound, and a widget counts the paint events that get through.
 */
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include "sound/engines/sdl_sound_player.h"
#include "tests/sound/test_sounds.h"

namespace {

class PaintCounter : public QWidget {
  public:
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

}  // namespace

class SyncPlayPaintTest : public QObject {
    Q_OBJECT

  private slots:
    void windowsKeepPaintingWhileASoundPlaysToItsEnd();
};

void SyncPlayPaintTest::windowsKeepPaintingWhileASoundPlaysToItsEnd() {
    QTemporaryDir dir;
    const QString file = dir.filePath("step.wav");
    writeToneWav(file, 400);
    PaintCounter window;
    window.resize(100, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    SdlSoundPlayer player;
    QVERIFY(player.hasAudioDevice());

    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, &window, [&window] { window.update(); });
    repaint.start(30);
    // Taken after the window is exposed, so paints from its first showing are left out.
    const int before = window.paints;
    player.SndPlay(file, "S2", 1, 0);
    // A 400 ms sound has room for about 13 repaints at 30 ms; three are enough to show that events
    // are handled during the wait.
    QVERIFY2(window.paints - before >= 3, "the window froze during the sound");
}

QTEST_MAIN(SyncPlayPaintTest)
#include "sync_play_paint_test.moc"
