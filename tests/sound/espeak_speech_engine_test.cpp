/*
 * Runs the espeak speech engine together with the mixer: starting, replacing and cutting speech,
 * overlap with channel sounds, long texts, and creation that fails. A sentence passes from
 * SpeakText to the voice thread, which renders it into a bounded queue of chunks that the audio
 * thread plays; progress() shows how far both have come. The engine's own state can be polled from
 * a blocked thread with becomesTrue, but after a natural end the mixer's speech channel is freed
 * only while the event loop runs. The mixer and its memory of a failed open outlast a single
 * engine, so a test that makes the open fail clears that memory again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "sound/engines/audio_mixer.h"
#include "sound/engines/espeak_speech_engine.h"
#include "sound/engines/espeak_synthesizer.h"
#include "sound/engines/sdl_sound_player.h"
#include "sound/ui_wait.h"
#include "tests/sound/test_sounds.h"

namespace {

class EspeakSpeechEngineTest : public testing::Test {
  protected:
    void SetUp() override {
        ensureCoreApplication();
        ASSERT_TRUE(dir.isValid());
        EspeakSpeechEngine::Creation creation =
            EspeakSpeechEngine::create(dir.filePath("speech.ini"));
        // A fatal failure in SetUp keeps the test body from running, so the tests use engine
        // without a null check.
        ASSERT_NE(creation.engine, nullptr) << creation.failure.toStdString();
        engine = std::move(creation.engine);
    }

    // Declared before engine, so it is destroyed after it: the folder of speech.ini outlives the
    // engine that was given its path.
    QTemporaryDir dir;
    std::unique_ptr<EspeakSpeechEngine> engine;
};

TEST_F(EspeakSpeechEngineTest, SpeakTextReturnsWhileSpeakingAndStopSpeechCutsIt) {
    engine->SpeakText(QStringLiteral("次は、市役所前です。"));
    EXPECT_EQ(engine->SpeechStatus(), 0);
    // Holds as soon as SpeakText returns, before any chunk need have sounded.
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
    // Two seconds, so that the chime is still playing at the checks below and only a wrong halt
    // could end it.
    writeToneWav(chime, 2000);
    player.SndPlay(chime, "S3", 0, 0);
    engine->SpeakText(QStringLiteral("次は、市役所前です。"));
    EXPECT_TRUE(player.isPlaying("S3"));
    EXPECT_TRUE(engine->isSpeaking());
    // Each stops alone.
    engine->StopSpeech();
    EXPECT_TRUE(player.isPlaying("S3"));
    engine->SpeakText(QStringLiteral("次は、市役所前です。"));
    // Closing the player's sounds must leave the speech channel alone, though both play through
    // one mixer.
    player.SndCloseAll();
    EXPECT_TRUE(engine->isSpeaking());
}

TEST_F(EspeakSpeechEngineTest, AnEmptySentenceSpeaksNothingAndIsNoFailure) {
    engine->SpeakText(QString());
    EXPECT_EQ(engine->SpeechStatus(), 0);
    EXPECT_FALSE(engine->isSpeaking());
}

// Polls, since the sentence comes from the voice thread and plays on the audio thread.
bool becomesTrue(const std::function<bool()>& done, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // The condition is tested before the deadline, so it is tried at least once. The sleep runs no
    // event loop: work posted to this thread stays undone while polling, and a condition that
    // depends on it would time out.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

QString longSentence(int characters) {
    const QString sentence = QStringLiteral("次は、市役所前です。お降りの方はお知らせください。");
    QString text;
    while (text.size() < characters) {
        text += sentence;
    }
    // Whole copies may overshoot, so the text is cut to the exact length. The sentence has 25
    // characters: 4000 takes 160 copies and ends on a full stop, while 30 would end inside the
    // second copy.
    return text.left(characters);
}

TEST_F(EspeakSpeechEngineTest, ALongSentenceSoundsBeforeItIsRenderedAndStopsAtOnce) {
    // Many minutes of speech, without a stop to cut it at for the longest stretch.
    QString text = longSentence(4000) + QString(1000, u'あ');
    engine->SpeakText(text);
    EXPECT_FALSE(engine->progress().rendered);
    EXPECT_TRUE(engine->isSpeaking());
    ASSERT_TRUE(becomesTrue([&] { return engine->progress().sounding; }, 2000));

    engine->StopSpeech();
    EXPECT_FALSE(engine->isSpeaking());
    EXPECT_FALSE(engine->progress().sounding);
    std::shared_ptr<AudioMixer> mixer = AudioMixer::acquire();
    // Read without running the event loop, so StopSpeech itself must have freed the channel.
    EXPECT_FALSE(mixer->isPlaying(AudioMixer::kSpeechChannel));
    EXPECT_EQ(engine->SpeechStatus(), 0);

    // The voice thread has let go of the long sentence: the next one is spoken to its end.
    engine->SpeakText(QStringLiteral("終点です。"));
    EXPECT_TRUE(becomesTrue([&] { return engine->progress().rendered; }, 5000));
    EXPECT_TRUE(becomesTrue([&] { return !engine->isSpeaking(); }, 5000));
    // A sentence that ends by itself keeps this flag, whereas StopSpeech cleared it above.
    EXPECT_TRUE(engine->progress().sounding);
    EXPECT_EQ(engine->SpeechStatus(), 0);
}

TEST_F(EspeakSpeechEngineTest, TheVoiceThreadWaitsForTheMixerWhenItsQueueIsFull) {
    engine->SpeakText(longSentence(5000));
    // Rendering runs far faster than speaking, so the queue fills up and stays full.
    ASSERT_TRUE(becomesTrue(
        [&] {
            // With >= a queue that overshoots ends the wait too, and then fails the exact
            // comparison below instead of timing out.
            return engine->progress().peakQueuedChunks >= EspeakSpeechEngine::kQueuedChunkLimit;
        },
        3000));
    // Gives the voice thread time to push past the limit if it did not wait; the peak would keep
    // the trace.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const EspeakSpeechEngine::Progress progress = engine->progress();
    EXPECT_EQ(progress.peakQueuedChunks, EspeakSpeechEngine::kQueuedChunkLimit);
    EXPECT_FALSE(progress.rendered);
    EXPECT_TRUE(progress.sounding);
    engine->StopSpeech();
}

TEST_F(EspeakSpeechEngineTest, ASentenceOfSeveralPhrasesIsSpokenToItsEnd) {
    engine->SpeakText(QStringLiteral("次は、市役所前です。お降りの方はお知らせください。"));
    EXPECT_TRUE(becomesTrue([&] { return !engine->isSpeaking(); }, 10000));
    EXPECT_TRUE(engine->progress().rendered);
    EXPECT_TRUE(engine->progress().sounding);
    EXPECT_EQ(engine->SpeechStatus(), 0);
}

TEST_F(EspeakSpeechEngineTest, ASentenceSpokenToItsEndLetsTheDeviceCloseAndTheNextOpensIt) {
    const std::shared_ptr<AudioMixer> mixer = AudioMixer::acquire();
    engine->SpeakText(QStringLiteral("終点です。"));
    // The speech channel is let go of on the UI thread, where the end is posted.
    QElapsedTimer clock;
    clock.start();
    // becomesTrue would not do here, as it never runs the posted end. The time bound is part of
    // the condition, so the assertion after it tells a freed channel from a timeout.
    waitUntil(
        [&] { return !mixer->isPlaying(AudioMixer::kSpeechChannel) || clock.elapsed() > 10000; },
        10);
    ASSERT_FALSE(mixer->isPlaying(AudioMixer::kSpeechChannel));
    EXPECT_TRUE(engine->progress().rendered);
    // Closes the device now instead of waiting out the mixer's idle time.
    mixer->closeIfIdle();
    ASSERT_FALSE(mixer->isOpen());

    engine->SpeakText(QStringLiteral("次は、市役所前です。"));
    EXPECT_TRUE(mixer->isOpen());
    EXPECT_TRUE(engine->isSpeaking());
    EXPECT_TRUE(becomesTrue([&] { return engine->progress().sounding; }, 5000));
    EXPECT_EQ(engine->SpeechStatus(), 0);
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
    // The rates differ 3.5 times; asking for only twice the length leaves room for parts that do
    // not scale with the rate.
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
    // Restored before the checks, so the next create fails because of the remembered open and not
    // because of the driver's name.
    qputenv("SDL_AUDIODRIVER", driver);
    EXPECT_EQ(creation.engine, nullptr);
    EXPECT_FALSE(creation.failure.isEmpty());
    // The failed open holds for the run, without another try.
    const int attempts = AudioMixer::openAttempts();
    EXPECT_EQ(EspeakSpeechEngine::create(QString()).engine, nullptr);
    EXPECT_EQ(AudioMixer::openAttempts(), attempts);
    // Needed for the create below to succeed, and for later tests in this process that need the
    // device.
    AudioMixer::forgetFailedOpen();
    EXPECT_NE(EspeakSpeechEngine::create(QString()).engine, nullptr);
}

// The library's data is read once per process, so this runs in a fresh one.
TEST(EspeakSpeechEngineCreationDeathTest, FailsWithAReasonWithoutVoiceData) {
    // This style runs the test program anew for the child instead of only forking, so voice data
    // already loaded by earlier tests is not carried over. The child reports its result as its
    // exit code, 0 when creation failed with a reason.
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
