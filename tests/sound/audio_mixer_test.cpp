// The device is open only while something plays: a while after the last sound it is closed and
// SDL's threads end, and the next sound opens it again. Runs on SDL's dummy driver, whose
// audio thread asks for sound every buffer as a sound card's would.

#include <atomic>
#include <cstring>

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "sound/engines/audio_mixer.h"
#include "sound/engines/sdl_sound_player.h"
#include "sound/ui_wait.h"
#include "tests/sound/test_sounds.h"

namespace {

// How many threads of this process have a name that starts with prefix (SDL names its own).
int threadsNamed(const QString& prefix) {
    int count = 0;
    for (const QString& task :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly) &&
            QString::fromUtf8(comm.readAll()).startsWith(prefix)) {
            ++count;
        }
    }
    return count;
}

// Runs the event loop, where the mixer's closing happens, until done or the bound has passed.
bool eventually(const std::function<bool()>& done, int boundMs) {
    QElapsedTimer clock;
    clock.start();
    waitUntil([&] { return done() || clock.elapsed() > boundMs; }, 10);
    return done();
}

// A stream of a fixed number of loud buffers, recording what the mixer asks of it.
class CountedStream final : public MixerStream {
  public:
    explicit CountedStream(int buffers) : left_(buffers) {}

    bool fill(uint8_t* out, size_t len) override {
        ++fills;
        std::memset(out, left_ > 0 ? 0x40 : 0, len);
        return --left_ > 0;
    }
    void halted() override { ++halts; }

    std::atomic<int> fills{0};
    std::atomic<int> halts{0};

  private:
    int left_;
};

class AudioMixerIdleTest : public testing::Test {
  protected:
    void SetUp() override {
        ensureCoreApplication();
        ASSERT_TRUE(dir.isValid());
        mixer = AudioMixer::acquire();
        ASSERT_NE(mixer, nullptr) << "SDL_AUDIODRIVER=dummy expected";
    }

    QString tone(const char* name, int lengthMs) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        writeToneWav(path, lengthMs);
        return path;
    }

    QTemporaryDir dir;
    std::shared_ptr<AudioMixer> mixer;
    SdlSoundPlayer player;
};

TEST_F(AudioMixerIdleTest, TheDeviceClosesAWhileAfterTheLastSoundAndSdlsAudioThreadEnds) {
    player.SndPlay(tone("short.wav", 200), "S1", 0, 0);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(mixer->isOpen());
    // SDL names its threads once they run.
    EXPECT_TRUE(eventually([] { return threadsNamed("SDLAudio") == 1; }, 1000));
    ASSERT_TRUE(eventually([&] { return !mixer->isOpen(); }, AudioMixer::kIdleCloseMs + 5000));
    // Not before the grace after the sound has passed, which a coarse timer may end 5 % early.
    EXPECT_GE(clock.elapsed(), AudioMixer::kIdleCloseMs * 95 / 100);
    EXPECT_TRUE(eventually([] { return threadsNamed("SDLAudio") == 0; }, 5000));
    // The channel still holds its sound, as after any end.
    EXPECT_TRUE(player.openSound("S1").has_value());
    EXPECT_FALSE(player.isPlaying("S1"));
}

TEST_F(AudioMixerIdleTest, TheDeviceStaysOpenWhileASoundPlays) {
    player.SndPlay(tone("long.wav", AudioMixer::kIdleCloseMs + 2000), "S2", 0, 0);
    waitFor(AudioMixer::kIdleCloseMs + 500);
    mixer->closeIfIdle();
    EXPECT_TRUE(mixer->isOpen());
    EXPECT_TRUE(player.isPlaying("S2"));
}

TEST_F(AudioMixerIdleTest, TheNextSoundOpensTheDeviceAgainAndPlaysToItsEnd) {
    const QString file = tone("tone.wav", 400);
    player.SndPlay(file, "S1", 1, 0);
    mixer->closeIfIdle();
    ASSERT_FALSE(mixer->isOpen());
    // Freeing and halting what the closed device played is harmless.
    player.SndCloseAll();

    QElapsedTimer clock;
    clock.start();
    player.SndPlay(file, "S1", 1, 0);
    EXPECT_GE(clock.elapsed(), 400);
    EXPECT_TRUE(mixer->isOpen());
    ASSERT_TRUE(player.openSound("S1").has_value());
    EXPECT_EQ(player.openSound("S1")->lengthMs, 400);

    player.SndPlay(file, "S2", 0, 0);
    mixer->closeIfIdle();
    EXPECT_TRUE(mixer->isOpen());
    EXPECT_TRUE(player.isPlaying("S2"));
}

TEST_F(AudioMixerIdleTest, AStreamIsLetGoOfOnceItHasGivenItsLastSound) {
    auto stream = std::make_shared<CountedStream>(5);
    ASSERT_TRUE(mixer->play(AudioMixer::kSpeechChannel, stream));
    EXPECT_TRUE(mixer->isPlaying(AudioMixer::kSpeechChannel));
    ASSERT_TRUE(eventually([&] { return !mixer->isPlaying(AudioMixer::kSpeechChannel); }, 5000));
    EXPECT_GE(stream->fills.load(), 5);
    EXPECT_EQ(stream->halts.load(), 1);
    EXPECT_TRUE(eventually([&] { return !mixer->isOpen(); }, AudioMixer::kIdleCloseMs + 5000));
}

TEST_F(AudioMixerIdleTest, AHaltedStreamIsToldOnceAndAskedForNothingMore) {
    auto stream = std::make_shared<CountedStream>(1000000);
    ASSERT_TRUE(mixer->play(AudioMixer::kSpeechChannel, stream));
    ASSERT_TRUE(eventually([&] { return stream->fills.load() > 0; }, 5000));
    mixer->halt(AudioMixer::kSpeechChannel);
    EXPECT_EQ(stream->halts.load(), 1);
    const int fills = stream->fills.load();
    waitFor(100);
    EXPECT_EQ(stream->fills.load(), fills);
    EXPECT_FALSE(mixer->isPlaying(AudioMixer::kSpeechChannel));
    mixer->closeIfIdle();
    EXPECT_FALSE(mixer->isOpen());
    // A stream after the close opens the device again.
    auto next = std::make_shared<CountedStream>(3);
    ASSERT_TRUE(mixer->play(AudioMixer::kSpeechChannel, next));
    EXPECT_TRUE(mixer->isOpen());
    EXPECT_TRUE(eventually([&] { return next->halts.load() == 1; }, 5000));
}

// SDL's ALSA driver looks for new devices ten times a second while SDL's audio is set up; a
// machine without a sound card must not keep it looking after the failed open.
TEST(AudioMixerWithoutDevice, LetsGoOfSdlsAudioSoNothingWatchesForDevices) {
    ensureCoreApplication();
    const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "alsa");
    AudioMixer::forgetFailedOpen();
    std::shared_ptr<AudioMixer> found;
    {
        const AudioMixer::BackgroundOpening opening = AudioMixer::openInBackground();
        found = AudioMixer::acquire();
    }
    // SDL names its threads once they run, so a thread left behind takes a moment to show.
    const bool watching = eventually([] { return threadsNamed("SDLHotplug") > 0; }, 300);
    const bool hasCard = found != nullptr;
    found.reset();
    qputenv("SDL_AUDIODRIVER", driver);
    AudioMixer::forgetFailedOpen();
    if (hasCard) {
        GTEST_SKIP() << "this machine has a sound card for ALSA";
    }
    EXPECT_FALSE(watching);
    EXPECT_EQ(threadsNamed("SDLAudio"), 0);
}

}  // namespace
