/*
 * Maps recording formats to their names and back. The switch holds the names once: the lookup by
 * name compares against it, and the lookup by path passes the extension on to that lookup.
 */
#include "recording/video_format.h"

#include <QFileInfo>

std::optional<VideoFormat> videoFormatNamed(const QString& name) {
    for (VideoFormat format :
         {VideoFormat::Mp4, VideoFormat::WebM, VideoFormat::Apng, VideoFormat::Gif}) {
        if (name.compare(videoFormatName(format), Qt::CaseInsensitive) == 0) return format;
    }
    return std::nullopt;
}

std::optional<VideoFormat> videoFormatOfPath(const QString& path) {
    // Only the part after the last dot counts, and case does not matter: "a.b.GIF" is looked up as
    // "GIF" and gives Gif.
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0) return VideoFormat::Apng;
    return videoFormatNamed(suffix);
}

QString videoFormatName(VideoFormat format) {
    switch (format) {
        case VideoFormat::Mp4:
            return QStringLiteral("mp4");
        case VideoFormat::WebM:
            return QStringLiteral("webm");
        case VideoFormat::Apng:
            return QStringLiteral("apng");
        case VideoFormat::Gif:
            return QStringLiteral("gif");
    }
    return {};
}

bool videoFormatHasAudio(VideoFormat format) {
    return format == VideoFormat::Mp4 || format == VideoFormat::WebM;
}
