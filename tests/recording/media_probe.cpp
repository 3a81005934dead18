/*
 * Reads a recording back through FFmpeg, so that tests can judge its streams, sound levels and
 * pictures. The public functions share one path: open the file, choose a stream, open a decoder
 * for it, then let decodeStream feed a visitor that gathers the result. Nothing seeks, so a
 * question about a late moment decodes everything before it, and an input that has been read
 * through serves no second pass. No state outlives a call. A file that does not open gives an
 * empty result, not an error.
 */
#include "tests/recording/media_probe.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include <QFile>

#include "recording/av_handles.h"

namespace {

struct InputClose {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
using InputPtr = std::unique_ptr<AVFormatContext, InputClose>;

InputPtr openInput(const QString& path) {
    AVFormatContext* context = nullptr;
    // A failed open frees the context itself, so there is nothing to close on this return.
    if (avformat_open_input(&context, QFile::encodeName(path).constData(), nullptr, nullptr) < 0) {
        return nullptr;
    }
    // Owned from here on, so that the failure return below closes the file too.
    InputPtr input(context);
    if (avformat_find_stream_info(context, nullptr) < 0) return nullptr;
    return input;
}

AvCodecContextPtr openDecoder(const AVStream* stream) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (codec == nullptr) return nullptr;
    AvCodecContextPtr decoder(avcodec_alloc_context3(codec));
    // The stream's parameters must be in the context before it is opened: they carry the setup
    // data that some codecs keep outside their packets.
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0 ||
        avcodec_open2(decoder.get(), codec, nullptr) < 0) {
        return nullptr;
    }
    return decoder;
}

// Decodes the stream to its end, handing each frame to the visitor until it returns false.
void decodeStream(AVFormatContext* input, int streamIndex, AVCodecContext* decoder,
                  const std::function<bool(const AVFrame&)>& visit) {
    AvPacketPtr packet(av_packet_alloc());
    AvFramePtr frame(av_frame_alloc());
    // One packet may yield no frame or several, so this takes frames until the decoder has no more
    // to give. It is false only when the visitor asked to stop. The next receive reuses the frame,
    // so a visitor has to copy what it wants to keep.
    const auto receive = [&] {
        while (avcodec_receive_frame(decoder, frame.get()) == 0) {
            if (!visit(*frame)) return false;
        }
        return true;
    };
    while (av_read_frame(input, packet.get()) >= 0) {
        const bool ours = packet->stream_index == streamIndex;
        if (ours) avcodec_send_packet(decoder, packet.get());
        // Other streams' packets are let go of here as well; the decoder holds its own reference
        // to what it was sent.
        av_packet_unref(packet.get());
        if (ours && !receive()) return;
    }
    // A null packet marks the end of the stream: the decoder then gives out the frames it was
    // still holding back, without which the last ones would be missing.
    avcodec_send_packet(decoder, nullptr);
    receive();
}

// The loudest of the frame's samples, those from the first-th to before the last-th.
double peakOf(const AVFrame& frame, int first = 0, int last = std::numeric_limits<int>::max()) {
    double peak = 0;
    const int channels = frame.ch_layout.nb_channels;
    const auto format = AVSampleFormat(frame.format);
    const bool planar = av_sample_fmt_is_planar(format);
    const int planes = planar ? channels : 1;
    const int perPlane = planar ? frame.nb_samples : frame.nb_samples * channels;
    const int perSample = planar ? 1 : channels;
    const int begin = std::max(0, first) * perSample;
    // Interleaved samples are indexed across channels: in stereo, samples 100 to 200 are the
    // values 200 to 400. The product is 64-bit because the default last, the largest int, would
    // overflow when multiplied by the channels. A range outside the frame becomes empty and gives
    // 0.
    const int end = int(std::min<int64_t>(perPlane, int64_t(std::max(0, last)) * perSample));
    for (int p = 0; p < planes; ++p) {
        for (int i = begin; i < end; ++i) {
            double value = 0;
            if (format == AV_SAMPLE_FMT_FLT || format == AV_SAMPLE_FMT_FLTP) {
                value = reinterpret_cast<const float*>(frame.extended_data[p])[i];
            } else if (format == AV_SAMPLE_FMT_S16 || format == AV_SAMPLE_FMT_S16P) {
                // Dividing by 32768 puts the lowest value, -32768, at exactly 1 once made
                // absolute.
                value = reinterpret_cast<const int16_t*>(frame.extended_data[p])[i] / 32768.0;
            }
            peak = std::max(peak, std::abs(value));
        }
    }
    return peak;
}

// Rounding up to a multiple of 64 makes a width of 631 into 640. The final copy owns its pixels,
// so the picture may outlive the frame.
QImage toImage(const AVFrame& frame) {
    // swscale writes whole blocks of pixels, past the end of a row whose width is not a
    // multiple of them: it draws into a wider picture, cut to size after.
    QImage image((frame.width + 63) & ~63, frame.height + 1, QImage::Format_RGB32);
    SwsContextPtr converter(sws_getContext(frame.width, frame.height, AVPixelFormat(frame.format),
                                           frame.width, frame.height, AV_PIX_FMT_RGB32,
                                           SWS_BILINEAR, nullptr, nullptr, nullptr));
    uint8_t* target[] = {image.bits()};
    // The stride is the wider picture's, not that of the frame's width.
    const int stride[] = {int(image.bytesPerLine())};
    sws_scale(converter.get(), frame.data, frame.linesize, 0, frame.height, target, stride);
    return image.copy(0, 0, frame.width, frame.height);
}

}  // namespace

MediaProbe probeMedia(const QString& path) {
    MediaProbe probe;
    InputPtr input = openInput(path);
    if (!input) return probe;
    probe.opened = true;
    // An unknown duration is a negative number in FFmpeg and is told as 0.
    probe.durationSeconds = input->duration > 0 ? double(input->duration) / AV_TIME_BASE : 0;
    int video = -1;
    int audio = -1;
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVCodecParameters* parameters = input->streams[i]->codecpar;
        if (parameters->codec_type == AVMEDIA_TYPE_VIDEO) {
            ++probe.videoStreams;
            // With several streams of a kind, the last one is described and decoded; the count
            // shows that there were more.
            probe.videoSize = QSize(parameters->width, parameters->height);
            video = int(i);
        } else if (parameters->codec_type == AVMEDIA_TYPE_AUDIO) {
            ++probe.audioStreams;
            probe.audioSampleRate = parameters->sample_rate;
            audio = int(i);
        }
    }
    if (video >= 0) {
        if (AvCodecContextPtr decoder = openDecoder(input->streams[video])) {
            decodeStream(input.get(), video, decoder.get(), [&](const AVFrame&) {
                ++probe.decodedFrames;
                return true;
            });
        }
    }
    if (audio >= 0) {
        // The video pass has read the input to its end, so the sound needs a fresh one from the
        // start.
        input = openInput(path);
        if (AvCodecContextPtr decoder = openDecoder(input->streams[audio])) {
            decodeStream(input.get(), audio, decoder.get(), [&](const AVFrame& frame) {
                probe.audioPeak = std::max(probe.audioPeak, peakOf(frame));
                // A frame of 1024 samples at 44100 Hz adds about 0.023 s.
                if (frame.sample_rate > 0)
                    probe.audioSeconds += double(frame.nb_samples) / frame.sample_rate;
                return true;
            });
        }
    }
    return probe;
}

std::optional<double> audioPeakBetween(const QString& path, double from, double to) {
    InputPtr input = openInput(path);
    if (!input) return std::nullopt;
    const int audio = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (audio < 0) return std::nullopt;
    const AVRational timeBase = input->streams[audio]->time_base;
    AvCodecContextPtr decoder = openDecoder(input->streams[audio]);
    if (!decoder) return std::nullopt;
    double peak = 0;
    decodeStream(input.get(), audio, decoder.get(), [&](const AVFrame& frame) {
        const double at = double(frame.best_effort_timestamp) * av_q2d(timeBase);
        // Sound frames come in order of time, so nothing after this one can matter.
        if (at >= to) return false;
        const double rate = frame.sample_rate;
        // A frame starting 20.01 ms before from, at 48000 Hz, has 960.48 samples' time to skip, so
        // sample 961 is the first counted. For a frame starting after from this is negative, which
        // peakOf takes as 0.
        const int first = int(std::ceil((from - at) * rate));
        const int last = int(std::floor((to - at) * rate));
        peak = std::max(peak, peakOf(frame, first, std::min(last, frame.nb_samples)));
        return true;
    });
    return peak;
}

std::vector<double> audioPeaksPerTenth(const QString& path) {
    std::vector<double> peaks;
    InputPtr input = openInput(path);
    if (!input) return peaks;
    const int audio = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (audio < 0) return peaks;
    const AVRational timeBase = input->streams[audio]->time_base;
    AvCodecContextPtr decoder = openDecoder(input->streams[audio]);
    if (!decoder) return peaks;
    decodeStream(input.get(), audio, decoder.get(), [&](const AVFrame& frame) {
        const double at = double(frame.best_effort_timestamp) * av_q2d(timeBase);
        const double rate = frame.sample_rate;
        // Each tenth the frame reaches into, from the part of the frame inside it.
        for (int tenth = std::max(0, int(at * 10));; ++tenth) {
            const int first = int(std::ceil((tenth / 10.0 - at) * rate));
            if (first >= frame.nb_samples) break;
            // Rounded the same way as first, so one tenth's end is the next one's start and no
            // sample is missed or counted twice. A frame of 1024 samples at 0.095 s and 44100 Hz
            // gives samples 0 to 220 to tenth 0 and the rest to tenth 1; tenth 2 would start at
            // 4631, which ends the loop.
            const int last = int(std::ceil(((tenth + 1) / 10.0 - at) * rate));
            // Tenths that no frame reaches stay 0, as silence.
            if (size_t(tenth) >= peaks.size()) peaks.resize(size_t(tenth) + 1, 0.0);
            peaks[size_t(tenth)] = std::max(peaks[size_t(tenth)], peakOf(frame, first, last));
        }
        return true;
    });
    return peaks;
}

// When there is no picture to decode, see is simply not called, so a caller has to check that it
// was.
void eachFrame(const QString& path, const std::function<bool(double, const QImage&)>& see) {
    InputPtr input = openInput(path);
    if (!input) return;
    const int video = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (video < 0) return;
    const AVRational timeBase = input->streams[video]->time_base;
    AvCodecContextPtr decoder = openDecoder(input->streams[video]);
    if (!decoder) return;
    decodeStream(input.get(), video, decoder.get(), [&](const AVFrame& frame) {
        return see(double(frame.best_effort_timestamp) * av_q2d(timeBase), toImage(frame));
    });
}

// Keeps the latest picture that is not after the time. At 30 frames a second, 15.5 / 30 s keeps
// frame 15, and frame 16 ends the decoding. A time past the end gives the last picture, one before
// the first picture gives none.
std::optional<QImage> frameAt(const QString& path, double seconds) {
    InputPtr input = openInput(path);
    if (!input) return std::nullopt;
    const int video = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (video < 0) return std::nullopt;
    const AVRational timeBase = input->streams[video]->time_base;
    AvCodecContextPtr decoder = openDecoder(input->streams[video]);
    if (!decoder) return std::nullopt;
    std::optional<QImage> shown;
    decodeStream(input.get(), video, decoder.get(), [&](const AVFrame& frame) {
        const double at = double(frame.best_effort_timestamp) * av_q2d(timeBase);
        // A frame shows from its time until the next one's.
        if (at > seconds + 1e-6) return false;
        shown = toImage(frame);
        return true;
    });
    return shown;
}
