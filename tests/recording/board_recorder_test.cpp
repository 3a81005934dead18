/*
 * Records plain coloured widgets into real video files, then opens those files again to compare
 * their size, length, streams and pixels with what was drawn. A test starts a BoardRecorder on its
 * widgets, lets the event loop run with QTest::qWait while colours change at known moments, and
 * probes the file only once the recording has ended. Frames are sampled well away from the
 * changes, so small timing differences do not matter. Errors come back through start's string or
 * the RecordingResult, and the tests match on parts of their text.
 */
#include <limits>

#include <QElapsedTimer>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "recording/widgets/board_recorder.h"
#include "sound/audio_module.h"
#include "sound/module_sound_player.h"
#include "tests/recording/media_probe.h"
#include "tests/sound/test_sounds.h"

namespace {

// A window that draws one colour, standing in for the board and the panel.
class ColourBox : public QWidget {
  public:
    ColourBox(QSize size, QColor colour) : colour_(colour) { resize(size); }
    // update() only asks for a paint, which comes later from the event loop, and a widget that is
    // not shown gets no paint event from it.
    void setColour(QColor colour) {
        colour_ = colour;
        update();
    }
    // repaint() paints a visible widget before it returns, without waiting for the event loop.
    void setColourNow(QColor colour) {
        colour_ = colour;
        repaint();
    }

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour_); }

  private:
    QColor colour_;
};

// Video compression and colour conversion shift the values a little, so each channel may be off by
// up to 29. The test colours differ by at least 140 in some channel, so one cannot pass for
// another.
bool near(QRgb seen, QColor fed) {
    return std::abs(qRed(seen) - fed.red()) < 30 && std::abs(qGreen(seen) - fed.green()) < 30 &&
           std::abs(qBlue(seen) - fed.blue()) < 30;
}

const QColor kRed(220, 40, 40);
const QColor kBlue(40, 60, 220);
const QColor kGreen(40, 200, 60);

}  // namespace

class BoardRecorderTest : public QObject {
    Q_OBJECT

  private slots:
    // A board that is never shown, as a covered or minimised one, records its drawing as it
    // changes, with the sound the device plays.
    void recordsTheBoardsDrawingAndTheSound() {
        QTemporaryDir folder;
        const QString tone = folder.filePath(QStringLiteral("tone.wav"));
        writeToneWav(tone, 300);
        // The player and the recorder share this one module, which is how the tone being played
        // can reach the recording. It is declared before both because they refer to it.
        AudioModule audio(QStringLiteral(HAKOBE_AUDIO_MODULE));
        QVERIFY(audio.engines() != nullptr);
        ModuleSoundPlayer sound(audio);
        ColourBox board(QSize(200, 100), kRed);
        BoardRecorder recorder(&board, nullptr, &audio);

        const QString path = folder.filePath(QStringLiteral("board.mp4"));
        QString error;
        QVERIFY2(recorder.start(path, VideoFormat::Mp4, 30, false, &error), qPrintable(error));
        QVERIFY(recorder.isRecording());
        // qWait keeps the event loop running, unlike a plain sleep, so timers and paint requests
        // are still served.
        QTest::qWait(500);
        board.setColour(kBlue);
        sound.SndPlay(tone, QStringLiteral("S1"), 0, 0);
        QTest::qWait(700);
        const RecordingResult result = recorder.stop();
        QVERIFY(!recorder.isRecording());

        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        QCOMPARE(result.width, 200);
        QCOMPARE(result.height, 100);
        QVERIFY(result.audio);
        // The two waits add up to 500 + 700 = 1200 ms; the margin allows for timers that fire
        // late.
        QVERIFY2(std::abs(result.durationMs - 1200) < 150,
                 qPrintable(QString::number(result.durationMs)));
        // The frame count must follow the elapsed time: 1200 ms at 30 frames a second is 36, so 34
        // to 38 would pass.
        QVERIFY(std::abs(result.frames - result.durationMs * 30 / 1000) <= 2);

        const MediaProbe probe = probeMedia(path);
        QVERIFY(probe.opened);
        QCOMPARE(probe.videoStreams, 1);
        QCOMPARE(probe.audioStreams, 1);
        QCOMPARE(probe.videoSize, QSize(200, 100));
        // The length stored in the file may differ from the reported one by less than 2 percent,
        // about 24 ms here.
        QVERIFY(std::abs(probe.durationSeconds * 1000 - double(result.durationMs)) <
                0.02 * double(result.durationMs));
        QCOMPARE(probe.decodedFrames, result.frames);
        QVERIFY2(probe.audioPeak > 0.05, "the tone played during the recording is heard");

        // The colour changed at about 0.5 s, so these samples lie 0.2 s before and 0.5 s after it.
        const std::optional<QImage> before = frameAt(path, 0.3);
        const std::optional<QImage> after = frameAt(path, 1.0);
        QVERIFY(before && after);
        QVERIFY(near(before->pixel(100, 50), kRed));
        QVERIFY(near(after->pixel(100, 50), kBlue));
    }

    // A shown board is drawn again only when it has painted, but every change is in the file:
    // one its window asks to be painted for, and one a child paints at once.
    void recordsEachChangeOfAShownBoard() {
        QTemporaryDir folder;
        ColourBox board(QSize(200, 100), kRed);
        ColourBox cell(QSize(50, 50), kGreen);
        // The cell gets its parent before the board is shown, so that it is shown along with it.
        // Being declared after the board, it is destroyed first and leaves its parent's child
        // list, so the board does not delete it a second time.
        cell.setParent(&board);
        cell.move(10, 10);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        BoardRecorder recorder(&board, nullptr, nullptr);
        const QString path = folder.filePath(QStringLiteral("shown.webm"));
        QString error;
        QVERIFY2(recorder.start(path, VideoFormat::WebM, 30, false, &error), qPrintable(error));
        QTest::qWait(400);
        // The changes come at about 0.4 s and 0.8 s, and the samples at 0.2, 0.7 and 1.1 s fall
        // between them. Pixel (30, 30) lies in the cell, which covers 10 to 59 both ways, and
        // (150, 50) on the bare board.
        board.setColour(kBlue);
        QTest::qWait(400);
        cell.setColourNow(kRed);
        QTest::qWait(400);
        recorder.stop();

        const std::optional<QImage> first = frameAt(path, 0.2);
        const std::optional<QImage> second = frameAt(path, 0.7);
        const std::optional<QImage> third = frameAt(path, 1.1);
        QVERIFY(first && second && third);
        QVERIFY(near(first->pixel(150, 50), kRed));
        QVERIFY(near(first->pixel(30, 30), kGreen));
        QVERIFY(near(second->pixel(150, 50), kBlue));
        QVERIFY(near(second->pixel(30, 30), kGreen));
        QVERIFY(near(third->pixel(150, 50), kBlue));
        QVERIFY(near(third->pixel(30, 30), kRed));
    }

    // The panel is drawn to the right of the board, top-aligned, black below the shorter.
    void recordsThePanelBesideTheBoard() {
        QTemporaryDir folder;
        ColourBox board(QSize(200, 100), kRed);
        ColourBox panel(QSize(80, 150), kGreen);
        BoardRecorder recorder(&board, &panel, nullptr);
        const QString path = folder.filePath(QStringLiteral("both.gif"));
        QString error;
        QVERIFY2(recorder.start(path, VideoFormat::Gif, 10, true, &error), qPrintable(error));
        QTest::qWait(350);
        const RecordingResult result = recorder.stop();
        // The widths add up, 200 + 80 = 280, and the height is the larger of 100 and 150. So x =
        // 240 is 40 pixels into the panel, and (50, 130) lies below the board's last row.
        QCOMPARE(result.width, 280);
        QCOMPARE(result.height, 150);
        QVERIFY(!result.audio);

        const std::optional<QImage> shown = frameAt(path, 0.1);
        QVERIFY(shown.has_value());
        QVERIFY(near(shown->pixel(50, 50), kRed));
        QVERIFY(near(shown->pixel(240, 50), kGreen));
        QVERIFY(near(shown->pixel(50, 130), Qt::black));
    }

    // A disk about to fill ends the recording by itself, with the reason and a playable file.
    void aNearlyFullDiskStopsTheRecordingByItself() {
        QTemporaryDir folder;
        ColourBox board(QSize(64, 48), kRed);
        BoardRecorder recorder(&board, nullptr, nullptr);
        // No disk has this much free space, so the limit is met at once without filling anything.
        // It is set before start so that it holds for this recording.
        recorder.writerOptions().minFreeBytes = std::numeric_limits<int64_t>::max();
        QSignalSpy stopped(&recorder, &BoardRecorder::stoppedByItself);
        const QString path = folder.filePath(QStringLiteral("full.webm"));
        QString error;
        QVERIFY2(recorder.start(path, VideoFormat::WebM, 30, false, &error), qPrintable(error));
        // Waits in the event loop for at most three seconds; stop() is never called here, so the
        // result has to come from the signal's argument.
        QVERIFY(stopped.wait(3000));
        QVERIFY(!recorder.isRecording());
        const auto result = stopped.first().first().value<RecordingResult>();
        QVERIFY2(result.error.contains(QStringLiteral("空き")), qPrintable(result.error));
        const MediaProbe probe = probeMedia(path);
        QVERIFY(probe.opened);
        QCOMPARE(probe.decodedFrames, result.frames);
    }

    void refusesWhatItCannotRecord() {
        QTemporaryDir folder;
        ColourBox board(QSize(64, 48), kRed);
        BoardRecorder recorder(&board, nullptr, nullptr);
        const QString path = folder.filePath(QStringLiteral("a.mp4"));
        QString error;
        // 9 and 61 lie just outside the allowed 10 to 60 frames a second, and the fourth argument
        // asks for a panel when the recorder was given none. These refusals must leave the
        // recorder idle, since the next start uses the same path and has to succeed.
        QVERIFY(!recorder.start(path, VideoFormat::Mp4, 9, false, &error));
        QVERIFY(error.contains(QStringLiteral("10 から 60")));
        QVERIFY(!recorder.start(path, VideoFormat::Mp4, 61, false, &error));
        QVERIFY(!recorder.start(path, VideoFormat::Mp4, 30, true, &error));
        QVERIFY(error.contains(QStringLiteral("操作盤")));
        QVERIFY(recorder.start(path, VideoFormat::Mp4, 30, false, &error));
        // A second start is refused without disturbing the running recording, which still yields
        // at least one frame. Stopping again with nothing running gives a result with 0 frames.
        QVERIFY(!recorder.start(path, VideoFormat::Mp4, 30, false, &error));
        QVERIFY(error.contains(QStringLiteral("もう始まって")));
        QVERIFY(recorder.stop().frames >= 1);
        QCOMPARE(recorder.stop().frames, 0);
    }
};

QTEST_MAIN(BoardRecorderTest)
#include "board_recorder_test.moc"
