#include <vector>

#include <gtest/gtest.h>

#include "sound/audio_tap.h"

// The reader gets the samples in the order the device gave them, across the ring's end.
TEST(AudioTapTest, SamplesComeOutInOrderAcrossTheRingsEnd) {
    AudioTap tap(8);
    tap.setFormat(44100, 2);
    std::vector<int16_t> out(8);
    int16_t next = 0;
    int16_t expected = 0;
    for (int round = 0; round < 5; ++round) {
        const int16_t in[] = {next,
                              int16_t(next + 1),
                              int16_t(next + 2),
                              int16_t(next + 3),
                              int16_t(next + 4),
                              int16_t(next + 5)};
        next = int16_t(next + 6);
        tap.push(in, 6);
        ASSERT_EQ(tap.pop(out.data(), 4), 4u);
        ASSERT_EQ(tap.pop(out.data() + 4, 8), 2u);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(out[size_t(i)], expected++);
    }
    EXPECT_EQ(tap.pop(out.data(), 8), 0u);
    EXPECT_EQ(tap.lostSamples(), 0);
}

// A reader that falls behind loses the newest samples, whole frames of them, and the loss is
// counted; the device's thread never waits.
TEST(AudioTapTest, AFullRingLosesWholeFramesAndCountsThem) {
    AudioTap tap(7);
    tap.setFormat(44100, 2);
    const int16_t in[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    tap.push(in, 10);
    std::vector<int16_t> out(10);
    ASSERT_EQ(tap.pop(out.data(), 10), 6u) << "three whole frames fit in seven samples";
    EXPECT_EQ(out[5], 6);
    EXPECT_EQ(tap.lostSamples(), 4);
}
