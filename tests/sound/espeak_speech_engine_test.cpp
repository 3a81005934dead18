#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "sound/audio_mixer.h"
#include "sound/espeak_speech_engine.h"
#include "sound/espeak_synthesizer.h"
#include "sound/sdl_sound_player.h"
#include "tests/sound/test_sounds.h"

namespace {

class EspeakSpeechEngineTest : public testing::Test {
  protected:
    void SetUp() override {
        ensureCoreApplication();
        ASSERT_TRUE(dir.isValid());
        EspeakSpeechEngine::Creation creation =
            EspeakSpeechEngine::create(dir.filePath("speech.ini"));
        ASSERT_NE(creation.engine, nullptr) << creation.failure.toStdString();
        engine = std::move(creation.engine);
    }

    QTemporaryDir dir;
    std::unique_ptr<EspeakSpeechEngine> engine;
};

TEST_F(EspeakSpeechEngineTest, SpeakTextReturnsWhileSpeakingAndStopSpeechCutsIt) {
    engine->SpeakText(QStringLiteral("次は、市役所前です。"));
    EXPECT_EQ(engine->SpeechStatus(), 0);
    EXPECT_TRUE(engine->isSpeaking());
    engine->StopSpeech();
    EXPECT_FALSE(engine->isSpeaking());
    engine->StopSpeech();  // nothing to stop: no harm
    EXPECT_FALSE(engine->isSpeaking());
}

TEST_F(EspeakSpeechEngineTest, ANewSentenceReplacesTheOneBeingSpoken) {
    engine->SpeakText(QStringLiteral("次は、市役所前です。"));
    engine->SpeakText(QStringLiteral("終点です。"));
    EXPECT_TRUE(engine->isSpeaking());
}

TEST_F(EspeakSpeechEngineTest, SpeechAndChannelSoundsOverlap) {
    SdlSoundPlayer player;
    const QString chime = dir.filePath("chime.wav");
    writeToneWav(chime, 2000);
    player.SndPlay(chime, "S3", 0, 0);
    engine->SpeakText(QStringLiteral("次は、市役所前です。"));
    EXPECT_TRUE(player.isPlaying("S3"));
    EXPECT_TRUE(engine->isSpeaking());
    // Each stops alone.
    engine->StopSpeech();
    EXPECT_TRUE(player.isPlaying("S3"));
    engine->SpeakText(QStringLiteral("次は、市役所前です。"));
    player.SndCloseAll();
    EXPECT_TRUE(engine->isSpeaking());
}

TEST_F(EspeakSpeechEngineTest, AnEmptySentenceSpeaksNothingAndIsNoFailure) {
    engine->SpeakText(QString());
    EXPECT_EQ(engine->SpeechStatus(), 0);
    EXPECT_FALSE(engine->isSpeaking());
}

TEST(EspeakSynthesizer, SpeedChangesTheLengthOfTheSentence) {
    QString failure;
    const std::unique_ptr<EspeakSynthesizer> synthesizer = EspeakSynthesizer::create(&failure);
    ASSERT_NE(synthesizer, nullptr) << failure.toStdString();
    const QString kana = QStringLiteral("ツギワ、シヤクショマエデス。");
    SpeechSettings slow;
    slow.rate = 100;
    SpeechSettings fast;
    fast.rate = 350;
    const auto slowSamples = synthesizer->synthesize(kana, slow);
    const auto fastSamples = synthesizer->synthesize(kana, fast);
    ASSERT_TRUE(slowSamples && fastSamples);
    EXPECT_GT(slowSamples->size(), fastSamples->size() * 2);
    // The default pace says this sentence in about two seconds.
    const auto usual = synthesizer->synthesize(kana, SpeechSettings{});
    ASSERT_TRUE(usual);
    const double seconds = double(usual->size()) / synthesizer->sampleRate();
    EXPECT_GT(seconds, 1.0);
    EXPECT_LT(seconds, 4.0);
}

TEST(EspeakSpeechEngineCreation, FailsWithAReasonWithoutAnAudioDevice) {
    const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    EspeakSpeechEngine::Creation creation = EspeakSpeechEngine::create(QString());
    qputenv("SDL_AUDIODRIVER", driver);
    EXPECT_EQ(creation.engine, nullptr);
    EXPECT_FALSE(creation.failure.isEmpty());
    // The failed open holds for the run, without another try.
    const int attempts = AudioMixer::openAttempts();
    EXPECT_EQ(EspeakSpeechEngine::create(QString()).engine, nullptr);
    EXPECT_EQ(AudioMixer::openAttempts(), attempts);
    AudioMixer::forgetFailedOpen();
    EXPECT_NE(EspeakSpeechEngine::create(QString()).engine, nullptr);
}

// The library's data is read once per process, so this runs in a fresh one.
TEST(EspeakSpeechEngineCreationDeathTest, FailsWithAReasonWithoutVoiceData) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            QTemporaryDir empty;
            qputenv("ESPEAK_DATA_PATH", empty.path().toUtf8());
            EspeakSpeechEngine::Creation creation = EspeakSpeechEngine::create(QString());
            std::exit(creation.engine == nullptr && !creation.failure.isEmpty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
