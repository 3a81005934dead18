/*
 * Checks how the voice settings are saved to and loaded from an ini file, and what a load gives
 * when the file is missing or holds bad values. The test with special targets also covers the wave
 * writer, which has to refuse the same paths as the settings writer.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "sound/speech_settings.h"
#include "sound/wav_file.h"
#include "tests/non_regular_files.h"

namespace {

TEST(SpeechSettings, RoundTripsThroughItsFile) {
    QTemporaryDir dir;
    // The folder is made when missing.
    const QString path = dir.filePath("config/hakobe/speech.ini");
    const SpeechSettings stored{300, 20, 150};
    ASSERT_TRUE(saveSpeechSettings(path, stored));
    EXPECT_EQ(loadSpeechSettings(path), stored);
}

TEST(SpeechSettings, AMissingFileGivesTheDefaults) {
    QTemporaryDir dir;
    EXPECT_EQ(loadSpeechSettings(dir.filePath("none.ini")), SpeechSettings{});
}

TEST(SpeechSettings, ValuesOutOfRangeOrUnreadableAreMended) {
    QTemporaryDir dir;
    const QString path = dir.filePath("speech.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Each value is bad in its own way: 9999 is brought down to kMaxRate, -5 up to kMinPitch, and
    // "loud", being no number, gives the default volume.
    file.write("[voice]\nrate=9999\npitch=-5\nvolume=loud\n");
    file.close();
    const SpeechSettings loaded = loadSpeechSettings(path);
    EXPECT_EQ(loaded.rate, SpeechSettings::kMaxRate);
    EXPECT_EQ(loaded.pitch, SpeechSettings::kMinPitch);
    EXPECT_EQ(loaded.volume, SpeechSettings::kDefaultVolume);
}

// Both files are written anew and renamed into place: a pipe or a device there is left alone.
TEST(SpeechSettings, NeitherTheVoiceSettingsNorASpokenWaveReplaceAPipeOrADevice) {
    QTemporaryDir dir;
    const std::vector<SpecialTarget> targets = makeSpecialTargets(dir.path());
    // Without a target the loop below would pass without checking anything.
    ASSERT_FALSE(targets.empty());
    const int16_t samples[] = {0, 100, -100};
    for (const SpecialTarget& target : targets) {
        SCOPED_TRACE(target.name);
        const QString before = fileKindAt(target.path);
        EXPECT_FALSE(saveSpeechSettings(target.path, SpeechSettings{}));
        // This stops the test instead of going on: if the first writer had replaced the target,
        // the second would be tried on an ordinary file and prove nothing.
        ASSERT_EQ(fileKindAt(target.path), before);
        EXPECT_FALSE(writeWavFile(target.path, samples, 22050, 1));
        ASSERT_EQ(fileKindAt(target.path), before);
    }
}

TEST(SpeechSettings, TheDefaultFileLivesInTheUserConfigurationFolder) {
    EXPECT_TRUE(defaultSpeechSettingsPath().endsWith(u"/hakobe/speech.ini"));
}

}  // namespace
