/*
 * push and pop pass samples through the ring without locks: each copies first, then publishes its
 * own counter with a release store that the other side's acquire load pairs with, so no slot is
 * read before it is filled or overwritten before it is read out.
 */
#include "sound/audio_tap.h"

#include <algorithm>

AudioTap::AudioTap(size_t capacitySamples)
    : capacity_(capacitySamples), ring_(new int16_t[capacitySamples]) {}

void AudioTap::setFormat(int sampleRate, int channels) {
    sampleRate_.store(sampleRate);
    channels_.store(channels);
}

void AudioTap::push(const int16_t* samples, size_t count) {
    const uint64_t written = written_.load(std::memory_order_relaxed);
    const uint64_t read = read_.load(std::memory_order_acquire);
    const size_t room = capacity_ - size_t(written - read);
    // Whole frames only, so that the channels never change places.
    const size_t frame = size_t(std::max(channels_.load(std::memory_order_relaxed), 1));
    // In stereo, 512 samples offered with room for 301 give 301 / 2 * 2 = 300 taken and 212 lost.
    const size_t taken = std::min(count, room) / frame * frame;
    for (size_t i = 0; i < taken; ++i) {
        ring_[(written + i) % capacity_] = samples[i];
    }
    if (taken < count) lost_.fetch_add(int64_t(count - taken), std::memory_order_relaxed);
    written_.store(written + taken, std::memory_order_release);
}

size_t AudioTap::pop(int16_t* out, size_t max) {
    const uint64_t read = read_.load(std::memory_order_relaxed);
    const uint64_t written = written_.load(std::memory_order_acquire);
    const size_t taken = std::min(max, size_t(written - read));
    for (size_t i = 0; i < taken; ++i) {
        out[i] = ring_[(read + i) % capacity_];
    }
    read_.store(read + taken, std::memory_order_release);
    return taken;
}
