/*
 * Opens a container, its encoders and the output file in turn, then passes pictures and samples to
 * the encoders, which send their packets into that same container. create hands out only an object
 * whose header is written, so the later calls can use video_ unchecked. Errors travel as FFmpeg
 * codes and become text on the way out, an empty string meaning success. After finish, further
 * writes are dropped and count as success.
 */
#include "recording/media_file.h"

#include <mutex>

#include <QFile>
#include <QFileInfo>

extern "C" {
#include <libavutil/log.h>
#include <libavutil/opt.h>
}

#include "recording/av_error.h"

namespace {

const char* muxerName(VideoFormat format) {
    switch (format) {
        case VideoFormat::Mp4:
            return "mp4";
        case VideoFormat::WebM:
            return "webm";
        case VideoFormat::Apng:
            return "apng";
        case VideoFormat::Gif:
            return "gif";
    }
    return nullptr;
}

QString writeError(int code) {
    return QStringLiteral("録画ファイルに書き込めません: %1").arg(avErrorText(code));
}

}  // namespace

std::unique_ptr<MediaFile> MediaFile::create(const Spec& spec, QString& error) {
    // The libraries' notes on each encoder's settings would otherwise fill the terminal of
    // every recording; their failures come back to us as error codes.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_ERROR); });
    std::unique_ptr<MediaFile> file(new MediaFile);
    error = file->open(spec);
    if (!error.isEmpty()) return nullptr;
    return file;
}

QString MediaFile::open(const Spec& spec) {
    const QFileInfo target(spec.path);
    // exists follows links and is false for a dangling one, so isSymLink is asked too; a link is
    // refused even when it leads to a regular file.
    if ((target.exists() || target.isSymLink()) && (!target.isFile() || target.isSymLink())) {
        return QStringLiteral("%1 は普通のファイルではないので、録画を書き込みません")
            .arg(spec.path);
    }
    if (!spec.frameSize.isValid() || spec.frameSize.isEmpty()) {
        return QStringLiteral("録画する画像の大きさがありません");
    }

    AVFormatContext* container = nullptr;
    const QByteArray fileName = QFile::encodeName(spec.path);
    int result = avformat_alloc_output_context2(&container, nullptr, muxerName(spec.format),
                                                fileName.constData());
    if (result < 0 || container == nullptr) {
        return QStringLiteral("この形式 (%1) のファイルを作れません")
            .arg(videoFormatName(spec.format));
    }
    // From here on every early return frees the container through its owner.
    container_.reset(container);

    QString error;
    video_ = VideoEncoder::create(container, spec.format, spec.frameSize, spec.fps, error);
    if (!video_) return error;
    if (videoFormatHasAudio(spec.format) && spec.sampleRate > 0 && spec.channels > 0) {
        audio_ =
            AudioEncoder::create(container, spec.format, spec.sampleRate, spec.channels, error);
        if (!audio_) return error;
    }
    if (spec.format == VideoFormat::Apng) {
        // A short loop plays over and over, as the GIF muxer's does by default.
        av_opt_set_int(container->priv_data, "plays", 0, 0);
    }

    // Opening truncates an existing file, so it waits until the encoders have started: their
    // failure leaves the old contents alone.
    result = avio_open(&container->pb, fileName.constData(), AVIO_FLAG_WRITE);
    if (result < 0) {
        return QStringLiteral("%1 を作れません: %2").arg(spec.path, avErrorText(result));
    }
    result = avformat_write_header(container, nullptr);
    if (result < 0) return writeError(result);
    headerWritten_ = true;
    return {};
}

MediaFile::~MediaFile() {
    // A trailer needs a written header; without one, the container's owner just closes the file.
    if (headerWritten_) finish();
}

QString MediaFile::writeFrame(const QImage& image, int64_t index) {
    if (finished_) return {};
    const int result = video_->encode(image, index);
    return result < 0 ? writeError(result) : QString();
}

QString MediaFile::writeAudio(const int16_t* samples, int frameCount) {
    if (finished_ || !audio_ || frameCount <= 0) return {};
    const int result = audio_->encode(samples, frameCount);
    return result < 0 ? writeError(result) : QString();
}

QString MediaFile::finish() {
    if (finished_) return {};
    // Set before the work, so that a failed finish is not tried again by the destructor.
    finished_ = true;
    // Each stream is drained even when the other fails, and the trailer written whatever
    // happened before, so that the file holds everything that was encoded.
    int result = video_->flush();
    if (audio_) {
        const int audioResult = audio_->flush();
        // The first failure is kept: picture 0, sound -28 and trailer 0 report -28.
        if (result >= 0) result = audioResult;
    }
    const int trailer = av_write_trailer(container_.get());
    if (result >= 0) result = trailer;
    // This also nulls pb, so the container's owner does not close it a second time.
    const int closed = avio_closep(&container_->pb);
    if (result >= 0) result = closed;
    return result < 0 ? writeError(result) : QString();
}
