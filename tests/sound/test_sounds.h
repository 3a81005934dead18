#pragma once

#include <QString>

// Sound files made at test time, so that the tests carry no binary fixtures.

// A 440 Hz tone of the given length, 44.1 kHz mono 16-bit PCM.
void writeToneWav(const QString& path, int lengthMs);

// A Standard MIDI File with one piano note of the given length at 120 beats per minute.
void writeOneNoteMidi(const QString& path, int noteMs);

// A Standard MIDI File of noteCount piano notes one after another, each noteMs long, so that
// the last note ends at noteCount * noteMs.
void writeMelodyMidi(const QString& path, int noteCount, int noteMs);

// MPEG-1 Layer III frames of silence (128 kbit/s, 44.1 kHz); each frame is 1152 samples.
void writeSilentMp3(const QString& path, int frameCount);

// Any bytes written to path.
void writeBytes(const QString& path, const QByteArray& bytes);

// The event loop that synchronous playing waits in needs an application object.
void ensureCoreApplication();
