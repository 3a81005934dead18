#pragma once

#include <cstdint>

#include <QMetaType>
#include <QString>

// What a recording made, as the tool prints it and the menu reports it.
struct RecordingResult {
    int64_t frames = 0;      // pictures in the file, repeated ones included
    int64_t durationMs = 0;  // of the longer of the picture and the sound
    int width = 0;           // of the file's picture
    int height = 0;
    bool audio = false;  // the file has the sound as heard
    // Pictures taken faster than they could be encoded and left out, and frames filled with
    // the picture before them; the sound is never left out.
    int64_t droppedFrames = 0;
    int64_t repeatedFrames = 0;
    // Why the recording stopped before it was asked to, in Japanese; empty when it did not.
    QString error;
};
Q_DECLARE_METATYPE(RecordingResult)
