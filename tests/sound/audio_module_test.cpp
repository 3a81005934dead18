#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "sound/audio_module.h"
#include "sound/audio_tap.h"
#include "sound/module_sound_player.h"
#include "tests/sound/test_sounds.h"
#include "tests/support/recording_problem_report.h"

// The audio module the program loads, built beside this test, on SDL's dummy driver.
TEST(AudioModuleTest, TheBuiltModulePlaysSoundsAndSpeaks) {
    ensureCoreApplication();
    QTemporaryDir folder;
    const QString tone = folder.filePath(QStringLiteral("tone.wav"));
    writeToneWav(tone, 300);

    AudioModule audio(QStringLiteral(HAKOBE_AUDIO_MODULE));
    ASSERT_NE(audio.engines(), nullptr);
    {
        ModuleSoundPlayer sound(audio);
        QElapsedTimer clock;
        clock.start();
        sound.SndPlay(tone, QStringLiteral("S1"), -1, 0);
        EXPECT_GE(clock.elapsed(), 280) << "a synchronous sound returns when it has played";
        sound.SndCloseAll();

        const std::unique_ptr<SpeechEngine> voice =
            audio.createSpeechEngine(folder.filePath(QStringLiteral("speech.ini")), {});
        ASSERT_NE(voice, nullptr);
        voice->SpeakText(QStringLiteral("次は市役所前です"));
        voice->StopSpeech();
        EXPECT_EQ(voice->SpeechStatus(), 0);
    }
}

// The report reaches the player the module makes at the first sound, and one handed over later
// reaches it too.
TEST(AudioModuleTest, TheModulesPlayerReportsWhatItCannotPlay) {
    ensureCoreApplication();
    QTemporaryDir folder;
    const QString notSound = folder.filePath(QStringLiteral("step.wav"));
    writeBytes(notSound, "this is no sound\n");

    AudioModule audio(QStringLiteral(HAKOBE_AUDIO_MODULE));
    ASSERT_NE(audio.engines(), nullptr);
    ModuleSoundPlayer sound(audio);
    RecordingProblemReport first;
    sound.setProblemReport(&first);
    sound.SndPlay(notSound, QStringLiteral("S2"), 0, 0);
    EXPECT_EQ(first.reported,
              QStringList{QStringLiteral(
                  "音を鳴らせません（S2）：step.wav 中身を WAV・MP3・MIDI として読めません")});

    RecordingProblemReport second;
    sound.setProblemReport(&second);
    sound.SndPlay(notSound, QStringLiteral("S3"), 0, 0);
    EXPECT_EQ(first.reported.size(), 1);
    EXPECT_EQ(second.reported,
              QStringList{QStringLiteral(
                  "音を鳴らせません（S3）：step.wav 中身を WAV・MP3・MIDI として読めません")});
    sound.SndCloseAll();
}

// The program makes its voice when the loading it started after showing its windows has ended,
// well or not; a request whose context has gone by then is dropped.
TEST(AudioModuleTest, WaitersRunOnTheUiThreadWhenTheLoadingHasEnded) {
    ensureCoreApplication();
    for (const char* path : {HAKOBE_AUDIO_MODULE, HAKOBE_OTHER_LAYOUT_MODULE}) {
        SCOPED_TRACE(path);
        AudioModule audio(QString::fromUtf8(path));
        QObject context;
        auto gone = std::make_unique<QObject>();
        int runs = 0;
        bool loadedWhenRun = false;
        audio.whenLoaded(&context, [&] {
            ++runs;
            loadedWhenRun = audio.engines() != nullptr;
        });
        audio.whenLoaded(gone.get(), [&] { ADD_FAILURE() << "its context had gone"; });
        gone.reset();
        QCoreApplication::processEvents();
        EXPECT_EQ(runs, 0) << "nothing runs before the loading has started";

        audio.startLoading();
        QElapsedTimer clock;
        clock.start();
        while (runs == 0 && clock.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(loadedWhenRun, QString::fromUtf8(path) == QStringLiteral(HAKOBE_AUDIO_MODULE));

        // Asked again once loaded, it runs at once from the event loop.
        audio.whenLoaded(&context, [&] { ++runs; });
        EXPECT_EQ(runs, 1);
        QCoreApplication::processEvents();
        EXPECT_EQ(runs, 2);
    }
}

// Without a usable module the program runs on silently: no sound is played or waited for, and
// there is no voice, so the announcements show as unusable.
TEST(AudioModuleTest, AnUnusableModuleLeavesTheProgramSilent) {
    ensureCoreApplication();
    QTemporaryDir folder;
    const QString notALibrary = folder.filePath(QStringLiteral("hakobe-audio.so"));
    writeBytes(notALibrary, "this is no shared library\n");
    const QString tone = folder.filePath(QStringLiteral("tone.wav"));
    writeToneWav(tone, 1000);

    const QString modules[] = {
        folder.filePath(QStringLiteral("missing.so")),
        notALibrary,
        QStringLiteral(HAKOBE_NO_ENTRY_MODULE),
        QStringLiteral(HAKOBE_OTHER_LAYOUT_MODULE),
    };
    for (const QString& path : modules) {
        SCOPED_TRACE(path.toStdString());
        AudioModule audio(path);
        EXPECT_EQ(audio.engines(), nullptr);
        ModuleSoundPlayer sound(audio);
        QElapsedTimer clock;
        clock.start();
        sound.SndPlay(tone, QStringLiteral("S1"), -1, 0);
        sound.SndCloseAll();
        EXPECT_LT(clock.elapsed(), 500);
        EXPECT_EQ(audio.createSpeechEngine(folder.filePath(QStringLiteral("speech.ini")), {}),
                  nullptr);
    }
}

// A recording hears what the device plays, from the capture's start to its stop, and nothing
// after it; with the dummy driver the device still mixes, so a recording without a sound card
// has its sound.
TEST(AudioModuleTest, ACaptureHearsTheSoundsAsPlayed) {
    ensureCoreApplication();
    QTemporaryDir folder;
    const QString tone = folder.filePath(QStringLiteral("tone.wav"));
    writeToneWav(tone, 300);

    AudioModule audio(QStringLiteral(HAKOBE_AUDIO_MODULE));
    ASSERT_NE(audio.engines(), nullptr);
    AudioTap tap;
    ASSERT_TRUE(audio.startCapture(tap));
    EXPECT_GT(tap.sampleRate(), 0);
    EXPECT_GT(tap.channels(), 0);
    {
        ModuleSoundPlayer sound(audio);
        sound.SndPlay(tone, QStringLiteral("S1"), -1, 0);
        sound.SndCloseAll();
    }
    audio.stopCapture();

    std::vector<int16_t> heard(AudioTap::kDefaultCapacity);
    heard.resize(tap.pop(heard.data(), heard.size()));
    const size_t perSecond = size_t(tap.sampleRate()) * size_t(tap.channels());
    EXPECT_GE(heard.size(), perSecond * 25 / 100) << "the tone's 300 ms and the mixer's buffers";
    int peak = 0;
    for (int16_t sample : heard) peak = std::max(peak, std::abs(int(sample)));
    EXPECT_GT(peak, 1000) << "the tone is in the capture";
    EXPECT_EQ(tap.lostSamples(), 0);

    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 100) QCoreApplication::processEvents();
    int16_t after[64];
    EXPECT_EQ(tap.pop(after, 64), 0u) << "nothing comes once the capture has stopped";
}

// SDL's dummy device waits a whole number of milliseconds after each buffer, shorter than the
// buffer; left alone it takes sound about 5 % faster than it is heard, so sounds end early and
// a recording's sound runs ahead of its pictures. The capture's sound keeps to the clock: it
// is never more than a few buffers ahead of the time it was captured over.
TEST(AudioModuleTest, TheDummyDeviceTakesSoundAtTheClocksPace) {
    ensureCoreApplication();
    AudioModule audio(QStringLiteral(HAKOBE_AUDIO_MODULE));
    ASSERT_NE(audio.engines(), nullptr);
    AudioTap tap;
    QElapsedTimer clock;
    ASSERT_TRUE(audio.startCapture(tap));
    clock.start();
    std::vector<int16_t> block(4096);
    size_t samples = 0;
    while (clock.elapsed() < 3000) {
        samples += tap.pop(block.data(), block.size());
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    audio.stopCapture();
    const double elapsedSeconds = clock.nsecsElapsed() / 1e9;
    samples += tap.pop(block.data(), block.size());
    const double heardSeconds = double(samples) / (tap.sampleRate() * tap.channels());
    // Three buffers of 5.8 ms: the one being mixed as the capture starts and stops, and one.
    EXPECT_LT(heardSeconds, elapsedSeconds + 0.02) << "the device runs ahead of the clock";
    // A busy machine may hold the device's thread back for a while, not for a tenth of it.
    EXPECT_GT(heardSeconds, elapsedSeconds * 0.9);
}
