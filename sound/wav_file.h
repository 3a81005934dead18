#pragma once

#include <cstdint>
#include <span>

#include <QByteArray>
#include <QString>

// A RIFF WAVE file of 16-bit PCM; samples of several channels are interleaved.
QByteArray encodeWav(std::span<const int16_t> samples, int sampleRate, int channelCount);

// Writes encodeWav's bytes to path; false when the file cannot be written whole, or when path
// names something other than a regular file (settings/file_io.h, mayReplace).
bool writeWavFile(const QString& path, std::span<const int16_t> samples, int sampleRate,
                  int channelCount);
