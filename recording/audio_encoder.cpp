/*
 * Encodes interleaved 16-bit sound into one stream of a media container. Each block passes through
 * a resampler into a sample queue, from which frames of the encoder's size are cut, stamped with a
 * running sample count and written out. The queue is what lets callers pass blocks of any length.
 * The flush has to come last, because it empties the resampler, the queue and the encoder in turn.
 */
#include "recording/audio_encoder.h"

#include <algorithm>

#include "recording/av_error.h"
#include "recording/packet_writer.h"

namespace {

// For WebM, libopus is asked for by name, and another Opus encoder is taken only when it is
// absent. FFmpeg can be built without any of these, so the result may be null.
const AVCodec* soundCodec(VideoFormat format) {
    if (format == VideoFormat::WebM) {
        const AVCodec* codec = avcodec_find_encoder_by_name("libopus");
        return codec ? codec : avcodec_find_encoder(AV_CODEC_ID_OPUS);
    }
    return avcodec_find_encoder(AV_CODEC_ID_AAC);
}

// Opus runs at 48 kHz only (or lower rates the mixer never has).
int rateFor(const AVCodec* codec, int inputRate) {
    // A null list means the codec names no limits; otherwise the list ends with 0. With Opus,
    // 44100 is not listed, so the highest rate, 48000, is chosen and the resampler makes up the
    // difference.
    if (codec->supported_samplerates == nullptr) return inputRate;
    int best = codec->supported_samplerates[0];
    for (const int* rate = codec->supported_samplerates; *rate != 0; ++rate) {
        if (*rate == inputRate) return inputRate;
        if (*rate > best) best = *rate;
    }
    return best;
}

// Takes the first float format listed, planar or interleaved, and otherwise the codec's first
// format. The resampler and the queue are set up with the same choice.
AVSampleFormat sampleFormatFor(const AVCodec* codec) {
    if (codec->sample_fmts == nullptr) return AV_SAMPLE_FMT_FLTP;
    for (const AVSampleFormat* format = codec->sample_fmts; *format != AV_SAMPLE_FMT_NONE;
         ++format) {
        if (*format == AV_SAMPLE_FMT_FLTP || *format == AV_SAMPLE_FMT_FLT) return *format;
    }
    return codec->sample_fmts[0];
}

}  // namespace

std::unique_ptr<AudioEncoder> AudioEncoder::create(AVFormatContext* container, VideoFormat format,
                                                   int sampleRate, int channels, QString& error) {
    std::unique_ptr<AudioEncoder> encoder(new AudioEncoder);
    const int result = encoder->open(container, format, sampleRate, channels);
    // Kept apart from the other failures so that the message can name the format that has no
    // encoder.
    if (result == AVERROR_ENCODER_NOT_FOUND) {
        error = QStringLiteral("この形式 (%1) の音声を作る部品がありません")
                    .arg(videoFormatName(format));
        return nullptr;
    }
    if (result < 0) {
        error = QStringLiteral("音声の符号化を始められません: %1").arg(avErrorText(result));
        return nullptr;
    }
    return encoder;
}

int AudioEncoder::open(AVFormatContext* container, VideoFormat format, int sampleRate,
                       int channels) {
    const AVCodec* codec = soundCodec(format);
    if (codec == nullptr) return AVERROR_ENCODER_NOT_FOUND;
    container_ = container;
    inputRate_ = sampleRate;
    inputChannels_ = channels;

    encoder_.reset(avcodec_alloc_context3(codec));
    if (!encoder_) return AVERROR(ENOMEM);
    encoder_->sample_rate = rateFor(codec, sampleRate);
    encoder_->sample_fmt = sampleFormatFor(codec);
    av_channel_layout_default(&encoder_->ch_layout, channels);
    encoder_->bit_rate = 128000;
    encoder_->time_base = AVRational{1, encoder_->sample_rate};
    // Such containers keep the codec's setup data in the file header. The flag must be set before
    // avcodec_open2, which produces that data; the parameters copied to the stream afterwards
    // carry it along.
    if (container->oformat->flags & AVFMT_GLOBALHEADER) {
        encoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    int result = avcodec_open2(encoder_.get(), codec, nullptr);
    if (result < 0) return result;

    // The container owns the stream, so stream_ is only borrowed and must not outlive it. Streams
    // have to be added before the container's header is written.
    stream_ = avformat_new_stream(container, nullptr);
    if (stream_ == nullptr) return AVERROR(ENOMEM);
    stream_->time_base = encoder_->time_base;
    result = avcodec_parameters_from_context(stream_->codecpar, encoder_.get());
    if (result < 0) return result;

    AVChannelLayout inputLayout;
    av_channel_layout_default(&inputLayout, channels);
    SwrContext* resampler = nullptr;
    result = swr_alloc_set_opts2(&resampler, &encoder_->ch_layout, encoder_->sample_fmt,
                                 encoder_->sample_rate, &inputLayout, AV_SAMPLE_FMT_S16, sampleRate,
                                 0, nullptr);
    av_channel_layout_uninit(&inputLayout);
    // Handed over before the result is checked, so that it is released on every way out.
    resampler_.reset(resampler);
    if (result < 0) return result;
    result = swr_init(resampler_.get());
    if (result < 0) return result;

    // 4096 samples is only the starting size, as the queue grows when more is written.
    fifo_.reset(av_audio_fifo_alloc(encoder_->sample_fmt, channels, 4096));
    if (!fifo_) return AVERROR(ENOMEM);
    frame_.reset(av_frame_alloc());
    if (!frame_) return AVERROR(ENOMEM);
    return 0;
}

int AudioEncoder::encode(const int16_t* samples, int frameCount) {
    // An upper bound that also counts samples still held in the resampler; swr_convert returns how
    // many were really made.
    const int outCount = swr_get_out_samples(resampler_.get(), frameCount);
    uint8_t** converted = nullptr;
    // At least one sample is asked for because the allocation refuses a count of 0, which can come
    // up when flushing.
    int result = av_samples_alloc_array_and_samples(&converted, nullptr, inputChannels_,
                                                    std::max(outCount, 1), encoder_->sample_fmt, 0);
    if (result < 0) return result;
    const auto* input = reinterpret_cast<const uint8_t*>(samples);
    // No input asks the resampler for the samples it holds back for its filter.
    const int made = swr_convert(resampler_.get(), converted, outCount,
                                 frameCount > 0 ? &input : nullptr, frameCount);
    result = made < 0 ? made
                      : av_audio_fifo_write(fifo_.get(), reinterpret_cast<void**>(converted), made);
    // The first pointer holds the single block behind all channels, and the second call frees the
    // pointer array. Both go before the result is checked, so a failed conversion leaks nothing.
    av_freep(&converted[0]);
    av_freep(&converted);
    if (result < 0) return result;
    return encodeFullFrames(false);
}

// With a frame size of 1024 and 2500 samples queued, two frames go out and 452 samples wait for
// the next call. When last is set those 452 go out too, as a short frame or filled up with silence
// to 1024.
int AudioEncoder::encodeFullFrames(bool last) {
    // An encoder without a fixed frame size takes what there is.
    const int frameSize = encoder_->frame_size > 0 ? encoder_->frame_size : 1024;
    // The file then lasts as long as the sound did, not up to a whole frame more.
    const bool shortLast = encoder_->codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME;
    while (av_audio_fifo_size(fifo_.get()) >= frameSize ||
           (last && av_audio_fifo_size(fifo_.get()) > 0)) {
        const int length =
            shortLast ? std::min(frameSize, av_audio_fifo_size(fifo_.get())) : frameSize;
        // Drops the previous buffer and clears the fields, since the encoder may still hold a
        // reference to the old samples. Length, format and channel layout must be set again before
        // av_frame_get_buffer, which sizes the new buffer from them.
        av_frame_unref(frame_.get());
        frame_->nb_samples = length;
        frame_->format = encoder_->sample_fmt;
        frame_->sample_rate = encoder_->sample_rate;
        int result = av_channel_layout_copy(&frame_->ch_layout, &encoder_->ch_layout);
        if (result < 0) return result;
        result = av_frame_get_buffer(frame_.get(), 0);
        if (result < 0) return result;
        const int taken =
            av_audio_fifo_read(fifo_.get(), reinterpret_cast<void**>(frame_->data), length);
        if (taken < 0) return taken;
        if (taken < length) {
            av_samples_set_silence(frame_->data, taken, length - taken,
                                   encoder_->ch_layout.nb_channels, encoder_->sample_fmt);
        }
        // The time base is one sample, so the stamp advances by the frame's length: 1024 more at
        // 48000 Hz is about 21 ms.
        frame_->pts = nextPts_;
        nextPts_ += length;
        result = encodeAndWrite(encoder_.get(), frame_.get(), stream_, container_);
        if (result < 0) return result;
    }
    return 0;
}

int AudioEncoder::flush() {
    int result = encode(nullptr, 0);
    if (result < 0) return result;
    result = encodeFullFrames(true);
    if (result < 0) return result;
    // A null frame tells the encoder that no more input comes, so that it gives up the packets it
    // has held back. It takes no further frames after that.
    return encodeAndWrite(encoder_.get(), nullptr, stream_, container_);
}
