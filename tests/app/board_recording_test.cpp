// The board's 録画開始... and 録画停止 over the real board and the audio module built beside
// the program, the boxes written down.
#include <QAction>
#include <QTemporaryDir>
#include <QTest>

#include "app/board_recording.h"
#include "board/widgets/form1.h"
#include "sound/audio_module.h"
#include "tests/recording/media_probe.h"
#include "tests/support/recording_message_host.h"

namespace {

// Looks through all descendants of the board for an action with exactly this text and returns the
// first, or null, which init turns into a failure.
QAction* menuAction(Form1& board, const QString& text) {
    for (QAction* action : board.findChildren<QAction*>()) {
        if (action->text() == text) return action;
    }
    return nullptr;
}

}  // namespace

// The board and its two menu actions are made anew for each slot, while the folder and the panel
// serve them all; the slots therefore write to different file names. Every BoardRecording is local
// to its slot, so it is gone before cleanup destroys the board it refers to.
class BoardRecordingTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        QVERIFY(folder_.isValid());
        board_ = std::make_unique<Form1>();
        start_ = menuAction(*board_, QStringLiteral("録画開始..."));
        stop_ = menuAction(*board_, QStringLiteral("録画停止"));
        QVERIFY(start_ != nullptr);
        QVERIFY(stop_ != nullptr);
    }
    // The two action pointers belong to the board and are stale from here until the next init.
    void cleanup() { board_.reset(); }

    void recordsUntilStopChosen() {
        // Declared before the recording, as is the message host, so that both outlive it.
        AudioModule audio(QStringLiteral(HAKOBE_AUDIO_MODULE));
        RecordingMessageHost messages;
        BoardRecording recording({*board_, panel_, &audio, messages});
        QVERIFY(start_->isEnabled());
        QVERIFY(!stop_->isEnabled());

        const QString path = folder_.filePath(QStringLiteral("board.mp4"));
        // Starting by path goes round the menu's start action, of which only the enabled state is
        // checked; stopping below does go through the menu.
        QVERIFY(recording.start(path));
        QVERIFY(recording.recording());
        QVERIFY(!start_->isEnabled());
        QVERIFY(stop_->isEnabled());
        // Records for 600 ms, which leaves a margin over the 0.4 seconds the file must at least
        // last.
        QTest::qWait(600);
        stop_->trigger();
        QVERIFY(!recording.recording());
        QVERIFY(start_->isEnabled());
        QVERIFY(!stop_->isEnabled());
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY2(messages.shown[0].text.startsWith(QStringLiteral("録画を保存しました。")),
                 qPrintable(messages.shown[0].text));

        const MediaProbe probe = probeMedia(path);
        QVERIFY(probe.opened);
        QCOMPARE(probe.videoStreams, 1);
        QCOMPARE(probe.audioStreams, 1);
        // The board's odd width is made even for H.264.
        QCOMPARE(probe.videoSize, QSize(board_->width() + 1, board_->height()));
        QVERIFY(probe.durationSeconds > 0.4);
    }

    void refusesANameOfNoKnownKind() {
        RecordingMessageHost messages;
        // No audio module is needed here, since the name's ending alone decides the refusal.
        BoardRecording recording({*board_, panel_, nullptr, messages});
        const QString path = folder_.filePath(QStringLiteral("board.txt"));
        QVERIFY(!recording.start(path));
        QVERIFY(!recording.recording());
        QVERIFY(start_->isEnabled());
        QVERIFY(!stop_->isEnabled());
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].icon, MessageIcon::Warning);
        // The refusal leaves no empty file behind.
        QVERIFY(!QFile::exists(path));
    }

    // The program closing with a recording running: the file is finished and plays.
    void finishesTheFileWhenItGoes() {
        const QString path = folder_.filePath(QStringLiteral("board.webm"));
        RecordingMessageHost messages;
        {
            // The inner scope ends the recording by its destructor, with no stop chosen, so the
            // file must be complete before it is probed. Unlike a stop from the menu, this shows
            // no message.
            BoardRecording recording({*board_, panel_, nullptr, messages});
            QVERIFY(recording.start(path));
            QTest::qWait(600);
        }
        QVERIFY(messages.shown.isEmpty());
        const MediaProbe probe = probeMedia(path);
        QVERIFY(probe.opened);
        QCOMPARE(probe.videoStreams, 1);
        // Ten frames in about 600 ms is a low bound, some 17 a second, so that a slow machine
        // still passes; decoding them shows that the file holds real pictures.
        QVERIFY2(probe.decodedFrames >= 10, qPrintable(QString::number(probe.decodedFrames)));
        QVERIFY(probe.durationSeconds > 0.4);
    }

  private:
    QTemporaryDir folder_;
    std::unique_ptr<Form1> board_;
    QWidget panel_;
    QAction* start_ = nullptr;
    QAction* stop_ = nullptr;
};

QTEST_MAIN(BoardRecordingTest)
#include "board_recording_test.moc"
