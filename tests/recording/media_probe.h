#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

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
    // The sound decoded from the audio stream, in seconds.
    double audioSeconds = 0;
};

MediaProbe probeMedia(const QString& path);

// The loudest sample, 0 to 1, of the audio stream from one time to another (seconds); none
// when the file has no sound.
std::optional<double> audioPeakBetween(const QString& path, double from, double to);

// The loudest sample, 0 to 1, of each tenth of a second of the audio stream, from the start;
// empty when the file has no sound.
std::vector<double> audioPeaksPerTenth(const QString& path);

// The picture the file shows at the time, decoded from its video stream.
std::optional<QImage> frameAt(const QString& path, double seconds);

// Each picture of the video stream in turn with its time in seconds, until see returns false.
void eachFrame(const QString& path, const std::function<bool(double, const QImage&)>& see);
