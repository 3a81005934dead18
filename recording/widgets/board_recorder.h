#pragma once

#include <memory>

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "recording/picture_buffers.h"
#include "recording/video_format.h"
#include "recording/video_writer.h"
#include "recording/widgets/recording_result.h"
#include "recording/widgets/window_paints.h"

class AudioModule;
class AudioTap;

// Records the board window, and the panel beside it when asked, with the sound as heard.
//
// The pictures are the windows' own drawing (QWidget::render into an image), taken on the UI
// thread at the frame rate, so a covered or minimised window, or one with no window system,
// records as it is shown. The size is fixed at start: the board's, with the panel's to its
// right (top-aligned, black below the shorter). The sound is the audio module's capture of
// the mixed output; without the module or a device, the file has no sound (the result says
// so). Encoding runs on the writer's thread.
//
//     BoardRecorder recorder(board, panel, &audioModule);
//     QString error;
//     if (!recorder.start(path, VideoFormat::Mp4, 30, true, &error)) show(error);
//     ...
//     RecordingResult made = recorder.stop();
//
// A recording that stops by itself (the disk nearly full, a failed write) emits
// stoppedByItself with a playable file and the reason in RecordingResult::error. The file is
// finished by stop, on such a stop and when the recorder goes.
class BoardRecorder : public QObject {
    Q_OBJECT

  public:
    // The panel may be null when it is never recorded; the audio module too, for no sound.
    BoardRecorder(QWidget* board, QWidget* panel, AudioModule* audio, QObject* parent = nullptr);
    ~BoardRecorder() override;

    // Starts recording to outPath (written over when it is a regular file) at fps frames a
    // second (kMinVideoFps to kMaxVideoFps). False with the reason in Japanese when it
    // cannot start, or when a recording runs.
    bool start(const QString& outPath, VideoFormat format, int fps, bool withPanel, QString* error);
    // Finishes the file and says what it holds; an empty result when nothing was recording.
    RecordingResult stop();
    bool isRecording() const { return writer_ != nullptr; }

    // For tests and the writer's bounds: the options the next start passes to the writer.
    VideoWriter::Options& writerOptions() { return options_; }

  signals:
    void stoppedByItself(const RecordingResult& result);

  private:
    void takePicture();
    void scheduleNext();
    const QImage& picture();

    QPointer<QWidget> board_;
    QPointer<QWidget> panel_;
    AudioModule* audio_;
    bool withPanel_ = false;
    bool capturing_ = false;
    QSize size_;
    PictureBuffers buffers_;
    // The picture taken last, which stands for the windows until they paint again.
    std::unique_ptr<WindowPaints> paints_;
    QImage last_;
    VideoWriter::Options options_;
    std::unique_ptr<AudioTap> tap_;
    std::unique_ptr<VideoWriter> writer_;
    QElapsedTimer clock_;
    QTimer timer_;
};
