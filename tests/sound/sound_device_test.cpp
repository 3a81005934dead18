/*
 * Checks three small lookups of the sound code: the device chosen from a file name, the word each
 * device goes by, and the index of a channel name. The endings form a table that one parameterised
 * test walks through, so covering another ending takes only another row. The names and channels
 * are checked by direct calls.
 */
#include <gtest/gtest.h>

#include "sound/sound_channels.h"
#include "sound/sound_device.h"
#include "sound/sound_ports.h"

namespace {

struct EndingCase {
    const char* fileName;
    SoundDevice device;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EndingCase. The quotes keep the empty name and the trailing blank visible in a failure message.
void PrintTo(const EndingCase& c, std::ostream* out) { *out << '"' << c.fileName << '"'; }

class SoundDeviceFor : public testing::TestWithParam<EndingCase> {};

TEST_P(SoundDeviceFor, ChoosesByTheLastThreeCharacters) {
    EXPECT_EQ(soundDeviceFor(QString::fromUtf8(GetParam().fileName)), GetParam().device);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, SoundDeviceFor,
    testing::Values(EndingCase{"/snd/chime.wav", SoundDevice::WaveAudio},
                    EndingCase{"/snd/chime.Wav", SoundDevice::WaveAudio},
                    EndingCase{"/snd/ボタン.WAV", SoundDevice::WaveAudio},
                    EndingCase{"/snd/step.mp3", SoundDevice::MpegVideo},
                    EndingCase{"/snd/bell.MID", SoundDevice::Sequencer},
                    // No dot is needed: only the three characters count.
                    EndingCase{"/snd/chimewav", SoundDevice::WaveAudio},
                    EndingCase{"/snd/chime.wave", SoundDevice::None},
                    EndingCase{"/snd/bell.midi", SoundDevice::None},
                    EndingCase{"/snd/bell.ogg", SoundDevice::None},
                    // A trailing blank is among the three characters, so "AV" is left.
                    EndingCase{"/snd/chime.wav ", SoundDevice::None},
                    EndingCase{" wa", SoundDevice::None}, EndingCase{"", SoundDevice::None}));

TEST(SoundDeviceName, IsTheDeviceTypeWord) {
    EXPECT_EQ(soundDeviceName(SoundDevice::WaveAudio), u"waveaudio");
    EXPECT_EQ(soundDeviceName(SoundDevice::MpegVideo), u"mpegvideo");
    EXPECT_EQ(soundDeviceName(SoundDevice::Sequencer), u"sequencer");
    EXPECT_EQ(soundDeviceName(SoundDevice::None), u"none");
}

// The index counts from 0, so "S1" gives 0 and "S4" gives 3. Letter case matters here, unlike in
// the file endings: "s1" has no index.
TEST(SoundChannelIndex, KnowsTheFourChannelsOnly) {
    EXPECT_EQ(soundChannelIndex(u"S1"), 0);
    EXPECT_EQ(soundChannelIndex(u"S4"), 3);
    EXPECT_EQ(soundChannelIndex(u"S5"), std::nullopt);
    EXPECT_EQ(soundChannelIndex(u"s1"), std::nullopt);
    EXPECT_EQ(soundChannelIndex(u""), std::nullopt);
}

}  // namespace
