/*
 * Checks the tape functions against a recording engine, comparing the ordered list of calls each
 * one makes. The parameterised test varies the engine's status to show which value brings a second
 * StopSpeech. The release test watches the engine's destruction instead of its calls.
 */
#include <gtest/gtest.h>

#include "sound/tape_speech.h"
#include "tests/support/recording_speech_engine.h"

namespace {

struct TapeSpeakCase {
    int32_t status;
    QStringList calls;
};

// GoogleTest finds this by argument-dependent lookup and prints the status in failure messages,
// not the raw bytes of the struct.
void PrintTo(const TapeSpeakCase& c, std::ostream* out) { *out << "status " << c.status; }

class TapeSpeakTest : public testing::TestWithParam<TapeSpeakCase> {};

TEST_P(TapeSpeakTest, StopsSpeaksAndStopsAgainOnlyOnFailure) {
    RecordingSpeechEngine voice;
    voice.status = GetParam().status;
    TapeSpeak(voice, QStringLiteral("次は、市役所前です。"));
    EXPECT_EQ(voice.calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, TapeSpeakTest,
    testing::Values(TapeSpeakCase{0, {"StopSpeech", "SpeakText:次は、市役所前です。"}},
                    TapeSpeakCase{-1,
                                  {"StopSpeech", "SpeakText:次は、市役所前です。", "StopSpeech"}},
                    // Only True (-1) counts as failure.
                    TapeSpeakCase{1, {"StopSpeech", "SpeakText:次は、市役所前です。"}}));

TEST(TapeStop, StopsSpeech) {
    RecordingSpeechEngine voice;
    TapeStop(voice);
    EXPECT_EQ(voice.calls, QStringList{"StopSpeech"});
}

TEST(TapeAdjust, OpensTheDialogOverTheControlPanel) {
    RecordingSpeechEngine voice;
    auto* panel = reinterpret_cast<QWidget*>(0x1234);  // only compared, never used
    TapeAdjust(voice, panel);
    EXPECT_EQ(voice.calls, QStringList{"ShowAdjustDialog:音声の調節"});
    EXPECT_EQ(voice.dialogOwner, panel);
}

TEST(TapeRelease, DropsTheEngine) {
    bool destroyed = false;
    // Held as the base type because TapeRelease resets the caller's pointer, and a unique_ptr to
    // the derived class would not bind to that reference.
    std::unique_ptr<SpeechEngine> voice = std::make_unique<RecordingSpeechEngine>(&destroyed);
    TapeRelease(voice);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(voice, nullptr);
    TapeRelease(voice);  // a second release at exit finds nothing
}

}  // namespace
