#include "tests/sound/test_sounds.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <QCoreApplication>
#include <QFile>

#include "sound/wav_file.h"

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
}

void writeToneWav(const QString& path, int lengthMs) {
    constexpr int kRate = 44100;
    std::vector<int16_t> samples(static_cast<size_t>(kRate) * lengthMs / 1000);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<int16_t>(8000 * std::sin(2 * std::numbers::pi * 440 * i / kRate));
    }
    writeWavFile(path, samples, kRate, 1);
}

namespace {

// A MIDI variable-length quantity: seven bits a byte, the high bit set on all but the last.
void appendVariableLength(QByteArray& out, uint32_t value) {
    QByteArray bytes(1, static_cast<char>(value & 0x7F));
    while (value >>= 7) {
        bytes.prepend(static_cast<char>(0x80 | (value & 0x7F)));
    }
    out.append(bytes);
}

}  // namespace

void writeOneNoteMidi(const QString& path, int noteMs) { writeMelodyMidi(path, 1, noteMs); }

void writeMelodyMidi(const QString& path, int noteCount, int noteMs) {
    // 480 ticks per quarter note at the default 500000 us per quarter: 0.96 ticks per ms.
    const int ticks = noteMs * 480 / 500;
    QByteArray track;
    track.append("\x00\xC0\x00", 3);  // at 0: program 0, acoustic piano
    for (int i = 0; i < noteCount; ++i) {
        const char key = static_cast<char>(0x3C + (i * 2) % 12);  // up from middle C
        track.append('\x00');                                     // at once after the last
        track.append('\x90');                                     // note on
        track.append(key);
        track.append('\x64');
        appendVariableLength(track, static_cast<uint32_t>(ticks));
        track.append('\x80');  // note off
        track.append(key);
        track.append('\x40');
    }
    track.append("\x00\xFF\x2F\x00", 4);  // end of track
    QByteArray file("MThd\x00\x00\x00\x06", 8);
    file.append("\x00\x00\x00\x01\x01\xE0", 6);  // format 0, one track, 480 per quarter
    file.append("MTrk", 4);
    const uint32_t size = static_cast<uint32_t>(track.size());
    for (int shift = 24; shift >= 0; shift -= 8) {
        file.append(static_cast<char>((size >> shift) & 0xFF));
    }
    file.append(track);
    writeBytes(path, file);
}

void writeSilentMp3(const QString& path, int frameCount) {
    // Header FF FB 90 00: sync, MPEG-1, Layer III, no CRC, 128 kbit/s, 44.1 kHz, no padding,
    // stereo. All-zero side information and main data decode to silence.
    constexpr int kFrameBytes = 144 * 128000 / 44100;  // 417
    QByteArray frame(kFrameBytes, '\0');
    frame[0] = '\xFF';
    frame[1] = '\xFB';
    frame[2] = '\x90';
    QByteArray bytes;
    for (int i = 0; i < frameCount; ++i) {
        bytes.append(frame);
    }
    writeBytes(path, bytes);
}

void ensureCoreApplication() {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "sound_tests";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
    }
}
