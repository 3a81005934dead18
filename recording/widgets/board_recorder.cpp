#include "recording/widgets/board_recorder.h"

#include <algorithm>

#include <QPainter>

#include "sound/audio_module.h"
#include "sound/audio_tap.h"

BoardRecorder::BoardRecorder(QWidget* board, QWidget* panel, AudioModule* audio, QObject* parent)
    : QObject(parent), board_(board), panel_(panel), audio_(audio) {
    qRegisterMetaType<RecordingResult>();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &BoardRecorder::takePicture);
}

BoardRecorder::~BoardRecorder() { stop(); }

bool BoardRecorder::start(const QString& outPath, VideoFormat format, int fps, bool withPanel,
                          QString* error) {
    QString reason;
    if (writer_) {
        reason = QStringLiteral("録画はもう始まっています");
    } else if (fps < kMinVideoFps || fps > kMaxVideoFps) {
        reason =
            QStringLiteral("コマ数は毎秒 %1 から %2 までです").arg(kMinVideoFps).arg(kMaxVideoFps);
    } else if (!board_) {
        reason = QStringLiteral("録画する表示器がありません");
    } else if (withPanel && !panel_) {
        reason = QStringLiteral("録画する操作盤がありません");
    }
    if (!reason.isEmpty()) {
        if (error) *error = reason;
        return false;
    }

    withPanel_ = withPanel;
    paints_ = std::make_unique<WindowPaints>(
        QList<QWidget*>{board_.data(), withPanel_ ? panel_.data() : nullptr});
    last_ = QImage();
    size_ = board_->size();
    if (withPanel_) {
        const QSize panel = panel_->size();
        size_ = QSize(size_.width() + panel.width(), std::max(size_.height(), panel.height()));
    }
    options_.file.path = outPath;
    options_.file.format = format;
    options_.file.frameSize = size_;
    options_.file.fps = fps;
    options_.file.sampleRate = 0;
    options_.file.channels = 0;

    // The clock starts with the capture: the sound's first sample is the file's time zero,
    // and the pictures are placed by their time from it, the encoders' opening included.
    tap_ = std::make_unique<AudioTap>();
    clock_.start();
    capturing_ = videoFormatHasAudio(format) && audio_ != nullptr && audio_->startCapture(*tap_);
    if (capturing_) {
        options_.file.sampleRate = tap_->sampleRate();
        options_.file.channels = tap_->channels();
    }
    VideoWriter::AudioSource source;
    if (capturing_) {
        source = [tap = tap_.get()](int16_t* out, int maxFrames) {
            const size_t channels = size_t(tap->channels());
            return int(tap->pop(out, size_t(maxFrames) * channels) / channels);
        };
    }
    writer_ = VideoWriter::start(options_, std::move(source), reason);
    if (!writer_) {
        if (capturing_) audio_->stopCapture();
        capturing_ = false;
        tap_.reset();
        paints_.reset();
        if (error) *error = reason;
        return false;
    }
    takePicture();
    return true;
}

RecordingResult BoardRecorder::stop() {
    if (!writer_) return {};
    timer_.stop();
    if (capturing_) audio_->stopCapture();
    capturing_ = false;
    const VideoWriter::Summary summary = writer_->finish();
    writer_.reset();
    tap_.reset();
    last_ = QImage();
    paints_.reset();
    buffers_.clear();
    RecordingResult result;
    result.frames = summary.frames;
    result.durationMs = summary.durationMs;
    result.width = summary.size.width();
    result.height = summary.size.height();
    result.audio = summary.audio;
    result.droppedFrames = summary.droppedFrames;
    result.repeatedFrames = summary.repeatedFrames;
    result.error = summary.error;
    return result;
}

void BoardRecorder::takePicture() {
    if (!writer_) return;
    if (writer_->hasStopped() || !board_ || (withPanel_ && !panel_)) {
        RecordingResult result = stop();
        if (result.error.isEmpty()) {
            result.error = QStringLiteral("録画していた窓がなくなったので録画を止めました");
        }
        emit stoppedByItself(result);
        return;
    }
    writer_->addFrame(picture(), clock_.nsecsElapsed() / 1000);
    scheduleNext();
}

void BoardRecorder::scheduleNext() {
    // The next picture is due at the next frame's time on the clock, so that neither the
    // timer's rounding nor a slow picture adds up to a drift against the sound.
    const int64_t fps = options_.file.fps;
    const int64_t nowUs = clock_.nsecsElapsed() / 1000;
    const int64_t dueUs = (nowUs * fps / 1'000'000 + 1) * 1'000'000 / fps;
    timer_.start(int((dueUs - nowUs + 999) / 1000));
}

const QImage& BoardRecorder::picture() {
    // Windows that have not asked to be painted since show what they showed: the picture
    // before stands.
    if (!last_.isNull() && !paints_->changed()) return last_;
    QImage& image = buffers_.take(size_, QImage::Format_RGB32);
    // Where no window draws, as in the board's rounded corners, the image keeps the black it
    // starts with; what a window left there before it changed size, or the other window's
    // place beside a shorter one, is cleared.
    if (withPanel_ || board_->size() != size_) image.fill(Qt::black);
    board_->render(&image);
    if (withPanel_) panel_->render(&image, QPoint(board_->width(), 0));
    paints_->taken();
    last_ = image;
    return last_;
}
