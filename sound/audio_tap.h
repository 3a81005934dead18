#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

// The sound as heard, handed from the audio device's thread to one reader (a recording): the
// mix of the four sound channels and the speech, as interleaved 16-bit samples at the
// device's rate. The device's thread never waits for the reader; when the reader falls more
// than the ring behind, the newest samples are lost and counted.
class AudioTap {
  public:
    // Six seconds of stereo at 44.1 kHz: a reader that stalls longer than a slow disk would
    // make it has stopped.
    static constexpr size_t kDefaultCapacity = size_t(1) << 19;

    explicit AudioTap(size_t capacitySamples = kDefaultCapacity);
    AudioTap(const AudioTap&) = delete;
    AudioTap& operator=(const AudioTap&) = delete;

    // Set by the device's side before the first sample comes.
    void setFormat(int sampleRate, int channels);
    int sampleRate() const { return sampleRate_.load(); }
    int channels() const { return channels_.load(); }

    // The device's thread.
    void push(const int16_t* samples, size_t count);
    // The reader: up to max samples, oldest first; how many were taken.
    size_t pop(int16_t* out, size_t max);
    int64_t lostSamples() const { return lost_.load(); }

  private:
    const size_t capacity_;
    std::unique_ptr<int16_t[]> ring_;
    // Counts of samples ever written and read; their difference is what waits.
    std::atomic<uint64_t> written_{0};
    std::atomic<uint64_t> read_{0};
    std::atomic<int64_t> lost_{0};
    std::atomic<int> sampleRate_{0};
    std::atomic<int> channels_{0};
};
