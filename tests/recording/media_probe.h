#pragma once

#include <cstdint>
#include <optional>

#include <QImage>
#include <QSize>
#include <QString>

// What a player finds in a recorded file.
struct MediaProbe {
    bool opened = false;
    int videoStreams = 0;
    int audioStreams = 0;
    QSize videoSize;
    int audioSampleRate = 0;
    double durationSeconds = 0;
    // Pictures decoded from the video stream, to its end.
    int64_t decodedFrames = 0;
    // The loudest sample decoded from the audio stream, 0 to 1.
    double audioPeak = 0;
};

MediaProbe probeMedia(const QString& path);

// The loudest sample, 0 to 1, of the audio stream from one time to another (seconds); none
// when the file has no sound.
std::optional<double> audioPeakBetween(const QString& path, double from, double to);

// The picture the file shows at the time, decoded from its video stream.
std::optional<QImage> frameAt(const QString& path, double seconds);
