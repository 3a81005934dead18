#pragma once

#include <cstdint>
#include <memory>

#include <QImage>
#include <QSize>
#include <QString>

#include "recording/av_handles.h"
#include "recording/picture_changes.h"
#include "recording/video_format.h"

// The picture stream of a recording: frames of one size, numbered at a fixed rate, turned
// into the format's pixels and encoded into their stream of the container. For 4:2:0 only
// the rows that changed since the frame before are converted again.
class VideoEncoder {
  public:
    // Adds the stream to the container, whose header is not written yet; none, with the
    // reason, when the format's encoder is missing or refuses the size.
    static std::unique_ptr<VideoEncoder> create(AVFormatContext* container, VideoFormat format,
                                                QSize frameSize, int fps, QString& error);

    // The stream's size: the frame size, made even where the pixel format halves the colour
    // planes (the edge row or column is repeated).
    QSize encodedSize() const { return encodedSize_; }

    // The image must have the frame size; index counts frames from the start.
    int encode(const QImage& image, int64_t index);
    int flush();

  private:
    VideoEncoder() = default;
    int open(AVFormatContext* container, VideoFormat format, QSize frameSize, int fps);
    void fillPalette(const QImage& image);

    AVFormatContext* container_ = nullptr;
    AVStream* stream_ = nullptr;
    AvCodecContextPtr encoder_;
    SwsContextPtr converter_;
    AvFramePtr frame_;
    PictureChanges changes_;
    QSize encodedSize_;
};
