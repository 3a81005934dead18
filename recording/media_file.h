#pragma once

#include <cstdint>
#include <memory>

#include <QImage>
#include <QSize>
#include <QString>

#include "recording/audio_encoder.h"
#include "recording/av_handles.h"
#include "recording/video_encoder.h"
#include "recording/video_format.h"

// One recording's file: its container with a picture stream and, for the formats with sound,
// a sound stream. Used from one thread at a time. The container is finished (trailer written,
// file closed) by finish or, failing that, when the file object goes, so that what was
// written plays.
class MediaFile {
  public:
    struct Spec {
        QString path;
        VideoFormat format = VideoFormat::Mp4;
        QSize frameSize;
        int fps = kDefaultVideoFps;
        // No sound stream when 0, or for a format without sound.
        int sampleRate = 0;
        int channels = 0;
    };

    // None, with the reason in Japanese, when the file cannot be made: a path that is there
    // and is not a regular file is never written over.
    static std::unique_ptr<MediaFile> create(const Spec& spec, QString& error);
    ~MediaFile();
    MediaFile(const MediaFile&) = delete;
    MediaFile& operator=(const MediaFile&) = delete;

    QSize videoSize() const { return video_->encodedSize(); }
    bool hasAudio() const { return audio_ != nullptr; }

    // Each returns the reason of a failure, or nothing.
    QString writeFrame(const QImage& image, int64_t index);
    // Interleaved samples, Spec::channels to a frame; nothing without a sound stream.
    QString writeAudio(const int16_t* samples, int frameCount);
    // Nothing more is written after it; a second call does nothing.
    QString finish();

  private:
    MediaFile() = default;
    QString open(const Spec& spec);

    AvOutputFormatContextPtr container_;
    std::unique_ptr<VideoEncoder> video_;
    std::unique_ptr<AudioEncoder> audio_;
    bool headerWritten_ = false;
    bool finished_ = false;
};
