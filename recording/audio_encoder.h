#pragma once

#include <cstdint>
#include <memory>

#include <QString>

#include "recording/av_handles.h"
#include "recording/video_format.h"

// The sound stream of a recording: interleaved 16-bit samples at the mixer's rate, resampled
// to what the format's encoder takes and cut into its frames.
class AudioEncoder {
  public:
    // Adds the stream to the container, whose header is not written yet.
    static std::unique_ptr<AudioEncoder> create(AVFormatContext* container, VideoFormat format,
                                                int sampleRate, int channels, QString& error);

    int encode(const int16_t* samples, int frameCount);
    // Encodes what is left, the last frame filled with silence, and drains the encoder.
    int flush();

  private:
    AudioEncoder() = default;
    int open(AVFormatContext* container, VideoFormat format, int sampleRate, int channels);
    int encodeFullFrames(bool last);

    AVFormatContext* container_ = nullptr;
    AVStream* stream_ = nullptr;
    AvCodecContextPtr encoder_;
    SwrContextPtr resampler_;
    AvAudioFifoPtr fifo_;
    AvFramePtr frame_;
    int inputRate_ = 0;
    int inputChannels_ = 0;
    int64_t nextPts_ = 0;
};
