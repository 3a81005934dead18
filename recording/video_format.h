#pragma once

#include <optional>

#include <QString>

// The kinds of file a recording is written to: the two with sound for sharing, the two without
// for a short loop.
enum class VideoFormat {
    Mp4,   // H.264 and AAC
    WebM,  // VP9 and Opus
    Apng,  // animated PNG, no sound
    Gif,   // no sound
};

// "mp4", "webm", "apng" or "gif", as the command line names them; none for another name.
std::optional<VideoFormat> videoFormatNamed(const QString& name);
QString videoFormatName(VideoFormat format);
// The kind a file's name asks for by its extension (.png too is an animated PNG); none for
// another extension.
std::optional<VideoFormat> videoFormatOfPath(const QString& path);
bool videoFormatHasAudio(VideoFormat format);

// The frame rates a recording may have.
inline constexpr int kMinVideoFps = 10;
inline constexpr int kMaxVideoFps = 60;
inline constexpr int kDefaultVideoFps = 30;
