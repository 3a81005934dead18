#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

// Hands a frame to the encoder (none to drain it at the end) and writes every packet it gives
// back to the stream, in the stream's time base. 0, or FFmpeg's error code.
int encodeAndWrite(AVCodecContext* encoder, const AVFrame* frame, AVStream* stream,
                   AVFormatContext* container);
