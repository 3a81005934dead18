/*
 * Feeds one frame to an encoder and takes packets until it has none ready, since one frame may
 * yield none or several.
 */
#include "recording/packet_writer.h"

#include "recording/av_handles.h"

int encodeAndWrite(AVCodecContext* encoder, const AVFrame* frame, AVStream* stream,
                   AVFormatContext* container) {
    int result = avcodec_send_frame(encoder, frame);
    if (result < 0) return result;
    AvPacketPtr packet(av_packet_alloc());
    if (!packet) return AVERROR(ENOMEM);
    while (true) {
        result = avcodec_receive_packet(encoder, packet.get());
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return 0;
        if (result < 0) return result;
        // Writing the header may have changed the stream's time base: from 1/30 to 1/15360, pts 3
        // becomes 1536.
        av_packet_rescale_ts(packet.get(), encoder->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // The muxer takes the packet's data and leaves it blank for the next one.
        result = av_interleaved_write_frame(container, packet.get());
        if (result < 0) return result;
    }
}
