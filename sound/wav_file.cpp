#include "sound/wav_file.h"

#include <QSaveFile>

#include "settings/file_io.h"

namespace {

// Appends the low bytes of value, least significant first, whatever the machine's own byte order:
// 0x1234 in 2 bytes gives 34 12.
void putLe(QByteArray& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

QByteArray encodeWav(std::span<const int16_t> samples, int sampleRate, int channelCount) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    const uint32_t blockAlign = static_cast<uint32_t>(channelCount) * 2;
    QByteArray out;
    out.reserve(44 + static_cast<qsizetype>(dataBytes));
    out.append("RIFF");
    // The RIFF size leaves out its own 8-byte chunk header: 44 - 8 = 36.
    putLe(out, 36 + dataBytes, 4);
    out.append("WAVEfmt ");
    putLe(out, 16, 4);                       // size of the format block
    putLe(out, 1, 2);                        // PCM
    putLe(out, channelCount, 2);             // channels
    putLe(out, sampleRate, 4);               // frames per second
    // For example, 44100 frames of stereo give 44100 * 4 = 176400.
    putLe(out, sampleRate * blockAlign, 4);  // bytes per second
    putLe(out, blockAlign, 2);               // bytes per frame
    putLe(out, 16, 2);                       // bits per sample
    out.append("data");
    putLe(out, dataBytes, 4);
    for (int16_t sample : samples) {
        putLe(out, static_cast<uint16_t>(sample), 2);
    }
    return out;
}

bool writeWavFile(const QString& path, std::span<const int16_t> samples, int sampleRate,
                  int channelCount) {
    // The new file is renamed into place, which would take a pipe or a device away.
    if (!mayReplace(path)) {
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QByteArray bytes = encodeWav(samples, sampleRate, channelCount);
    return file.write(bytes) == bytes.size() && file.commit();
}
