#include "recording/video_encoder.h"

#include <cstring>

extern "C" {
#include <libavutil/opt.h>
}

#include "recording/av_error.h"
#include "recording/packet_writer.h"
#include "recording/rgb_to_yuv420.h"

namespace {

struct PictureCodec {
    const AVCodec* codec = nullptr;
    AVPixelFormat pixels = AV_PIX_FMT_NONE;
};

PictureCodec pictureCodec(VideoFormat format) {
    switch (format) {
        case VideoFormat::Mp4: {
            // x264 gives the best picture for its time; another H.264 encoder is used when
            // the libraries were built without it.
            const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
            return {codec ? codec : avcodec_find_encoder(AV_CODEC_ID_H264), AV_PIX_FMT_YUV420P};
        }
        case VideoFormat::WebM: {
            const AVCodec* codec = avcodec_find_encoder_by_name("libvpx-vp9");
            return {codec ? codec : avcodec_find_encoder(AV_CODEC_ID_VP9), AV_PIX_FMT_YUV420P};
        }
        case VideoFormat::Apng:
            return {avcodec_find_encoder(AV_CODEC_ID_APNG), AV_PIX_FMT_RGB24};
        case VideoFormat::Gif:
            return {avcodec_find_encoder(AV_CODEC_ID_GIF), AV_PIX_FMT_PAL8};
    }
    return {};
}

// Settings for a picture that mostly stands still and changes in sharp-edged dots, encoded as
// it comes, beside the program's own work.
void tune(AVCodecContext* encoder, VideoFormat format) {
    void* options = encoder->priv_data;
    if (format == VideoFormat::Mp4) {
        // A constant quantiser spares the look-ahead that a rate factor runs on every picture;
        // a board brings no motion for B-frames, no cuts and no fades to look for, and its dots
        // stay sharper without the deblocking filter. Against a rate factor of 20 that halves
        // x264's time, with the picture as close to the board and the file about as large.
        av_opt_set(options, "preset", "veryfast", 0);
        av_opt_set(options, "qp", "22", 0);
        av_opt_set(options, "x264-params", "bframes=0:scenecut=0:weightp=0:no-deblock=1", 0);
        // The writer's thread keeps up alone: a still picture four times the board's size takes
        // 6 ms, a key frame 40, of the 33 between pictures. More threads cost more in all.
        encoder->thread_count = 1;
    } else if (format == VideoFormat::WebM) {
        av_opt_set(options, "deadline", "realtime", 0);
        av_opt_set(options, "cpu-used", "8", 0);
        av_opt_set(options, "row-mt", "1", 0);
        av_opt_set(options, "crf", "30", 0);
        encoder->bit_rate = 0;
    }
}

// A 4:2:0 picture halves the colour planes: H.264 needs the halves whole; VP9 takes odd sizes.
QSize sizeFor(VideoFormat format, QSize frameSize) {
    if (format != VideoFormat::Mp4) return frameSize;
    return QSize((frameSize.width() + 1) & ~1, (frameSize.height() + 1) & ~1);
}

}  // namespace

std::unique_ptr<VideoEncoder> VideoEncoder::create(AVFormatContext* container, VideoFormat format,
                                                   QSize frameSize, int fps, QString& error) {
    std::unique_ptr<VideoEncoder> encoder(new VideoEncoder);
    const int result = encoder->open(container, format, frameSize, fps);
    if (result == AVERROR_ENCODER_NOT_FOUND) {
        error = QStringLiteral("この形式 (%1) の映像を作る部品がありません")
                    .arg(videoFormatName(format));
        return nullptr;
    }
    if (result < 0) {
        error = QStringLiteral("映像の符号化を始められません: %1").arg(avErrorText(result));
        return nullptr;
    }
    return encoder;
}

int VideoEncoder::open(AVFormatContext* container, VideoFormat format, QSize frameSize, int fps) {
    const PictureCodec codec = pictureCodec(format);
    if (codec.codec == nullptr) return AVERROR_ENCODER_NOT_FOUND;
    container_ = container;
    encodedSize_ = sizeFor(format, frameSize);

    encoder_.reset(avcodec_alloc_context3(codec.codec));
    if (!encoder_) return AVERROR(ENOMEM);
    encoder_->width = encodedSize_.width();
    encoder_->height = encodedSize_.height();
    encoder_->pix_fmt = codec.pixels;
    encoder_->time_base = AVRational{1, fps};
    encoder_->framerate = AVRational{fps, 1};
    // A key frame every two seconds, so that a player can seek in the file.
    encoder_->gop_size = 2 * fps;
    if (container->oformat->flags & AVFMT_GLOBALHEADER) {
        encoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    // What convertRowPairs makes, said in the stream so that players read it back alike.
    if (codec.pixels == AV_PIX_FMT_YUV420P) {
        encoder_->colorspace = AVCOL_SPC_SMPTE170M;
        encoder_->color_range = AVCOL_RANGE_MPEG;
    }
    tune(encoder_.get(), format);
    int result = avcodec_open2(encoder_.get(), codec.codec, nullptr);
    if (result < 0) return result;

    stream_ = avformat_new_stream(container, nullptr);
    if (stream_ == nullptr) return AVERROR(ENOMEM);
    stream_->time_base = encoder_->time_base;
    stream_->avg_frame_rate = encoder_->framerate;
    result = avcodec_parameters_from_context(stream_->codecpar, encoder_.get());
    if (result < 0) return result;

    frame_.reset(av_frame_alloc());
    if (!frame_) return AVERROR(ENOMEM);
    frame_->format = encoder_->pix_fmt;
    frame_->width = encoder_->width;
    frame_->height = encoder_->height;
    result = av_frame_get_buffer(frame_.get(), 0);
    if (result < 0) return result;

    if (codec.pixels == AV_PIX_FMT_RGB24) {
        // Qt's 32-bit pixels are whole words of 0xffRRGGBB, FFmpeg's native-order RGB32.
        converter_.reset(sws_getContext(frameSize.width(), frameSize.height(), AV_PIX_FMT_RGB32,
                                        frameSize.width(), frameSize.height(), codec.pixels,
                                        SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!converter_) return AVERROR(EINVAL);
    }
    return 0;
}

void VideoEncoder::fillPalette(const QImage& image) {
    // The board shows a handful of colours, which Qt then keeps exactly; a picture of more is
    // dithered to a fixed palette.
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    for (int y = 0; y < indexed.height(); ++y) {
        std::memcpy(frame_->data[0] + ptrdiff_t(y) * frame_->linesize[0], indexed.constScanLine(y),
                    size_t(indexed.width()));
    }
    auto* palette = reinterpret_cast<uint32_t*>(frame_->data[1]);
    const QList<QRgb> colours = indexed.colorTable();
    for (int i = 0; i < 256; ++i) {
        palette[i] = i < colours.size() ? colours[i] | 0xff000000u : 0xff000000u;
    }
}

int VideoEncoder::encode(const QImage& image, int64_t index) {
    // A frame the encoder still holds is copied before it is written to, pictures included:
    // the rows that did not change are kept from the frame before.
    int result = av_frame_make_writable(frame_.get());
    if (result < 0) return result;
    const QImage pixels = image.format() == QImage::Format_RGB32
                              ? image
                              : image.convertToFormat(QImage::Format_RGB32);
    if (encoder_->pix_fmt == AV_PIX_FMT_YUV420P) {
        const Yuv420Planes planes{frame_->data[0],     frame_->linesize[0], frame_->data[1],
                                  frame_->linesize[1], frame_->data[2],     frame_->linesize[2],
                                  encodedSize_};
        for (const PictureChanges::Band& band : changes_.changedBands(pixels)) {
            convertRowPairs(pixels, band.firstPair, band.endPair, planes);
        }
    } else if (converter_) {
        const uint8_t* source[] = {pixels.constBits()};
        const int sourceStride[] = {int(pixels.bytesPerLine())};
        sws_scale(converter_.get(), source, sourceStride, 0, pixels.height(), frame_->data,
                  frame_->linesize);
    } else {
        fillPalette(pixels);
    }
    frame_->pts = index;
    return encodeAndWrite(encoder_.get(), frame_.get(), stream_, container_);
}

int VideoEncoder::flush() { return encodeAndWrite(encoder_.get(), nullptr, stream_, container_); }
