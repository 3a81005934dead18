/*
 * Plays small generated files through SdlSoundPlayer and checks what each channel holds, whether
 * it still sounds and how long a call keeps its caller. The fixture's tests write into a temporary
 * folder, pass a path and a channel to SndPlay, then ask openSound and isPlaying; the two differ,
 * since a channel stays open after its sound has ended. Later tests turn to AudioMixer, which
 * shares one device among its users. Its count of openings and its memory of a failed one outlive
 * a single test, so counts are compared with a value taken at the start, and a forced failure is
 * undone before the test ends.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include "sound/engines/audio_mixer.h"
#include "sound/engines/sdl_sound_player.h"
#include "sound/engines/sound_font.h"
#include "tests/sound/test_sounds.h"
#include "tests/support/recording_problem_report.h"

namespace {

// Runs on SDL's dummy driver, which plays in real time without a sound card.
class SdlSoundPlayerTest : public testing::Test {
  protected:
    // The application object must exist before a synchronous play, whose wait lets Qt timers run.
    // A fatal failure here keeps the test body from running without a device.
    void SetUp() override {
        ensureCoreApplication();
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(player.hasAudioDevice()) << "SDL_AUDIODRIVER=dummy expected";
    }

    // The content is a WAV whatever the name says. tone("named.ogg", 300) thus gives a sound file
    // whose name is the thing under test.
    QString tone(const char* name, int lengthMs) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        writeToneWav(path, lengthMs);
        return path;
    }

    // Declared before the player so that it is destroyed after it: the files outlast the player
    // that has them open.
    QTemporaryDir dir;
    SdlSoundPlayer player;
};

TEST_F(SdlSoundPlayerTest, GeneratedWavMp3AndMidiPlayOnTheirDevices) {
    const QString wav = tone("tone.wav", 500);
    const QString mp3 = dir.filePath("silence.mp3");
    writeSilentMp3(mp3, 40);
    const QString midi = dir.filePath("note.mid");
    writeOneNoteMidi(midi, 400);

    // Lengths are held to a range, since the three formats do not give them with the same
    // precision.
    struct Case {
        QString file;
        QString channel;
        SoundDevice device;
        int minimumMs;
        int maximumMs;
    };
    // The MP3 is 40 frames of 1152 samples at 44100 Hz: 40 * 1152 * 1000 / 44100 is 1044 ms in
    // whole numbers, so 1014 to 1100 ms is accepted. The WAV may differ from its 500 ms by one.
    const Case cases[] = {
        {wav, "S1", SoundDevice::WaveAudio, 499, 501},
        {mp3, "S2", SoundDevice::MpegVideo, 40 * 1152 * 1000 / 44100 - 30, 1100},
        // The note rings on after its release, so the rendering is longer than the note.
        {midi, "S3", SoundDevice::Sequencer, 400, 10000},
    };
    // MIDI renders only through a General MIDI sound font.
    ASSERT_FALSE(findGeneralMidiSoundFont().isEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        player.SndPlay(c.file, c.channel, 0, 0);
        const std::optional<OpenSound> sound = player.openSound(c.channel);
        ASSERT_TRUE(sound.has_value());
        EXPECT_EQ(sound->device, c.device);
        EXPECT_GE(sound->lengthMs, c.minimumMs);
        EXPECT_LE(sound->lengthMs, c.maximumMs);
        EXPECT_TRUE(player.isPlaying(c.channel));
    }
}

TEST_F(SdlSoundPlayerTest, ANewSoundOnAChannelEndsThePreviousOne) {
    // Both sounds last two seconds, so the first is still playing when the second takes its
    // channel.
    const QString first = tone("first.wav", 2000);
    const QString second = tone("second.wav", 2000);
    player.SndPlay(first, "S1", 0, 0);
    player.SndPlay(second, "S1", 0, 0);
    ASSERT_TRUE(player.openSound("S1"));
    EXPECT_EQ(player.openSound("S1")->fileName, second);
    EXPECT_TRUE(player.isPlaying("S1"));
}

TEST_F(SdlSoundPlayerTest, SoundsOnDifferentChannelsOverlap) {
    const QString step = tone("step.wav", 2000);
    const QString chime = tone("chime.wav", 2000);
    player.SndPlay(step, "S2", 0, 0);
    player.SndPlay(chime, "S3", 0, 0);
    EXPECT_TRUE(player.isPlaying("S2"));
    EXPECT_TRUE(player.isPlaying("S3"));
    // Starting the chime on S3 must not have replaced what S2 holds.
    EXPECT_EQ(player.openSound("S2")->fileName, step);
}

TEST_F(SdlSoundPlayerTest, AFileThatCannotBePlayedClosesTheChannel) {
    const QString playing = tone("playing.wav", 2000);
    // Two ways to be unplayable: these two have good content under a name that is not accepted,
    // the next two an accepted name over content that is not what it says.
    const QString wave = tone("named.wave", 300);
    const QString ogg = tone("named.ogg", 300);
    const QString broken = dir.filePath("broken.wav");
    // The length is passed because the bytes contain zeros. Without it QByteArray would stop at
    // the first one and keep five bytes.
    writeBytes(broken, QByteArray("RIFF\x10\x00\x00\x00WAVEjunkjunk", 20));
    const QString notMidi = dir.filePath("text.mid");
    writeBytes(notMidi, "not a midi file at all");

    for (const QString& file : {wave, ogg, broken, notMidi}) {
        SCOPED_TRACE(file.toStdString());
        // Started afresh in each round, because the file before it has closed the channel.
        player.SndPlay(playing, "S1", 0, 0);
        ASSERT_TRUE(player.isPlaying("S1"));
        player.SndPlay(file, "S1", 0, 0);
        EXPECT_FALSE(player.isPlaying("S1"));
        EXPECT_FALSE(player.openSound("S1").has_value());
    }
}

// The counterpart of a file that cannot be played: where there is no file to open at all, the
// channel keeps its sound.
TEST_F(SdlSoundPlayerTest, AMissingFileOrEmptyNameLeavesTheChannelPlaying) {
    const QString playing = tone("playing.wav", 2000);
    // Started once, before the loop, so the same sound has to survive all three calls.
    player.SndPlay(playing, "S1", 0, 0);
    for (const QString& file : {dir.filePath("missing.wav"), QString(), dir.path()}) {
        SCOPED_TRACE(file.toStdString());
        player.SndPlay(file, "S1", 0, 0);
        EXPECT_TRUE(player.isPlaying("S1"));
        EXPECT_EQ(player.openSound("S1")->fileName, playing);
    }
}

// Each sound that does not play is reported with its channel, its file's name and why; an empty
// name (no sound chosen) and a sound that plays are not.
TEST_F(SdlSoundPlayerTest, ASoundThatCannotBePlayedIsReportedWithItsChannel) {
    RecordingProblemReport problems;
    player.setProblemReport(&problems);
    const QString text = dir.filePath("step.wav");
    writeBytes(text, "this is no sound\n");
    const QString notMidi = dir.filePath("route.mid");
    writeBytes(notMidi, "not a midi file at all");
    // A folder whose name ends in .wav passes the check of the name, so the report must come from
    // its being a folder.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.wav"));
    struct Case {
        QString file;
        const char* channel;
        const char16_t* reported;  // null: nothing
    };
    // The expected text holds the file's name without its folder, then the reason. The last two
    // cases expect silence: an empty name, and a tone that plays.
    const Case cases[] = {
        {text, "S2", u"音を鳴らせません（S2）：step.wav 中身を WAV・MP3・MIDI として読めません"},
        {notMidi, "S1",
         u"音を鳴らせません（S1）：route.mid 中身を WAV・MP3・MIDI として読めません"},
        {tone("chime.ogg", 100), "S3",
         u"音を鳴らせません（S3）：chime.ogg 名前が .wav、.mp3、.mid のどれでも終わっていません"},
        {dir.filePath("gone.wav"), "S4", u"音を鳴らせません（S4）：gone.wav ファイルがありません"},
        {dir.filePath("folder.wav"), "S1", u"音を鳴らせません（S1）：folder.wav フォルダーです"},
        {QString(), "S2", nullptr},
        {tone("tone.wav", 100), "S2", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // Emptied for each case, so that the comparison covers the reports of one call, and a
        // second report for the same sound would fail it.
        problems.reported.clear();
        player.SndPlay(c.file, c.channel, 0, 0);
        EXPECT_EQ(problems.reported,
                  c.reported ? QStringList{QString::fromUtf16(c.reported)} : QStringList{});
    }

    // Taken away, the report hears of nothing more.
    player.setProblemReport(nullptr);
    problems.reported.clear();
    // The same file on the same channel was reported in the loop, so silence now comes from the
    // report having been taken away.
    player.SndPlay(text, "S2", 0, 0);
    EXPECT_TRUE(problems.reported.isEmpty());
}

TEST_F(SdlSoundPlayerTest, APathWithBlanksAndJapanesePlays) {
    const QString file = tone("発車 ベル.wav", 300);
    player.SndPlay(file, "S4", 0, 0);
    EXPECT_TRUE(player.isPlaying("S4"));
}

TEST_F(SdlSoundPlayerTest, AnUnknownChannelPlaysNothing) {
    const QString file = tone("tone.wav", 300);
    player.SndPlay(file, "S5", 0, 0);
    // S5 is none of the known channels. Asking each of those shows that the sound was not put on
    // another one instead.
    for (const char* channel : kSoundChannels) {
        EXPECT_FALSE(player.openSound(channel).has_value());
    }
}

TEST_F(SdlSoundPlayerTest, AsynchronousPlayReturnsWhileTheSoundPlays) {
    // The tone lasts three seconds; a call that waited for it would return with the channel
    // already silent.
    player.SndPlay(tone("long.wav", 3000), "S2", 0, 0);
    EXPECT_TRUE(player.isPlaying("S2"));
}

TEST_F(SdlSoundPlayerTest, SynchronousPlayReturnsAfterTheSoundAndTheWait) {
    const QString file = tone("sync.wav", 400);
    QElapsedTimer clock;
    clock.start();
    // The third argument, 1, makes the call wait for the end of the sound; the fourth is a further
    // wait in milliseconds.
    player.SndPlay(file, "S2", 1, 0);
    EXPECT_GE(clock.elapsed(), 400);
    EXPECT_FALSE(player.isPlaying("S2"));
    // The channel stays open with its sound after the end.
    EXPECT_TRUE(player.openSound("S2").has_value());

    clock.restart();
    player.SndPlay(file, "S2", 1, 250);
    // 400 ms of sound and 250 ms of wait.
    EXPECT_GE(clock.elapsed(), 650);

    // A negative wait is no wait, not a near-endless one.
    clock.restart();
    // Just the lower bound is checked afterwards; a wait that took -1 for a huge number would show
    // as a test that does not finish.
    player.SndPlay(file, "S2", 1, -1);
    EXPECT_GE(clock.elapsed(), 400);
}

TEST_F(SdlSoundPlayerTest, ASynchronousMidiPlayEndsWithTheAudibleReleaseOfItsLastNote) {
    ASSERT_FALSE(findGeneralMidiSoundFont().isEmpty());
    const QString midi = dir.filePath("melody.mid");
    // Six notes of 250 ms make 1500 ms, the least that both the sound's length and the call may
    // take.
    writeMelodyMidi(midi, 6, 250);
    QElapsedTimer clock;
    clock.start();
    player.SndPlay(midi, "S1", 1, 0);
    // Read before the channel is asked anything, so that it measures the play alone.
    const qint64 elapsed = clock.elapsed();
    ASSERT_TRUE(player.openSound("S1").has_value());
    const qint64 lengthMs = player.openSound("S1")->lengthMs;
    // The notes themselves are never cut; the synthesizer's silent tail is not waited for. The
    // wait is held to the sound's own length with room for a busy machine, not to a clock.
    EXPECT_GE(lengthMs, 1500);
    EXPECT_LT(lengthMs, 2500);
    EXPECT_GE(elapsed, 1500);
    EXPECT_LT(elapsed, lengthMs + 1200);
    EXPECT_FALSE(player.isPlaying("S1"));
}

TEST_F(SdlSoundPlayerTest, TimersKeepRunningDuringASynchronousPlay) {
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(20);
    player.SndPlay(tone("sync.wav", 300), "S2", 1, 0);
    // About 15 ticks fit into 300 ms at 20 ms each. Asking for more than 3 shows that events are
    // handled during the wait, yet allows for a slow machine.
    EXPECT_GT(ticks, 3);
}

TEST_F(SdlSoundPlayerTest, ASynchronousPlayEndsWhenItsChannelIsReusedMeanwhile) {
    const QString longSound = tone("long.wav", 5000);
    const QString shortSound = tone("short.wav", 100);
    // A handler running inside the wait plays on the same channel, as a timer may.
    QTimer::singleShot(100, [&] { player.SndPlay(shortSound, "S2", 0, 0); });
    QElapsedTimer clock;
    clock.start();
    player.SndPlay(longSound, "S2", 1, 0);
    // The long sound alone would take 5000 ms, so returning before 4000 shows that the wait ended
    // with the sound it was for.
    EXPECT_LT(clock.elapsed(), 4000);
    // The short sound may have ended by now, so the test asks what the channel holds, not whether
    // it plays.
    EXPECT_EQ(player.openSound("S2")->fileName, shortSound);
}

TEST_F(SdlSoundPlayerTest, CloseAllEndsEveryChannel) {
    player.SndCloseAll();  // nothing open: no harm
    const QString file = tone("tone.wav", 2000);
    for (const char* channel : kSoundChannels) {
        player.SndPlay(file, channel, 0, 0);
    }
    player.SndCloseAll();
    for (const char* channel : kSoundChannels) {
        EXPECT_FALSE(player.isPlaying(channel));
        EXPECT_FALSE(player.openSound(channel).has_value());
    }
}

// Stands outside the fixture, whose SetUp demands a device. The driver's name has to be changed
// before the player first asks for the device.
TEST(SdlSoundPlayerWithoutDevice, PlaysNothingAndGoesOn) {
    ensureCoreApplication();
    QTemporaryDir dir;
    const QString file = dir.filePath("tone.wav");
    writeToneWav(file, 200);
    const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    {
        SdlSoundPlayer player;
        EXPECT_FALSE(player.hasAudioDevice());
        player.SndPlay(file, "S1", 0, 0);
        // A synchronous play has no sound to wait for here and must still return.
        player.SndPlay(file, "S2", 1, 100);
        EXPECT_FALSE(player.isPlaying("S1"));
        EXPECT_FALSE(player.openSound("S2").has_value());
        player.SndCloseAll();
    }
    qputenv("SDL_AUDIODRIVER", driver);
    // The failure is remembered beyond this player; left in place, it would deny the device to the
    // tests that follow.
    AudioMixer::forgetFailedOpen();
}

TEST(AudioMixerAcquire, RemembersAFailedOpenForTheRun) {
    const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    const int before = AudioMixer::openAttempts();
    EXPECT_EQ(AudioMixer::acquire(), nullptr);
    EXPECT_EQ(AudioMixer::openAttempts(), before + 1);
    // The sound player and then the speech engine ask at start: the second is told at once.
    qputenv("SDL_AUDIODRIVER", driver);
    // The working driver is back by now, so a null here comes from the remembered failure and not
    // from a second try. The unchanged count below confirms it.
    EXPECT_EQ(AudioMixer::acquire(), nullptr);
    EXPECT_EQ(SdlSoundPlayer().hasAudioDevice(), false);
    EXPECT_EQ(AudioMixer::openAttempts(), before + 1);

    AudioMixer::forgetFailedOpen();
    const std::shared_ptr<AudioMixer> opened = AudioMixer::acquire();
    EXPECT_NE(opened, nullptr);
    // One failed attempt and one that succeeded, the latter made possible by forgetting the first.
    EXPECT_EQ(AudioMixer::openAttempts(), before + 2);
}

TEST(AudioMixerAcquire, SharesOneOpenedDeviceBetweenItsUsers) {
    const int before = AudioMixer::openAttempts();
    const std::shared_ptr<AudioMixer> first = AudioMixer::acquire();
    ASSERT_NE(first, nullptr);
    const std::shared_ptr<AudioMixer> second = AudioMixer::acquire();
    // The same object, not merely an equal one: the pointers are compared, and the count rises by
    // one for both users.
    EXPECT_EQ(first, second);
    EXPECT_EQ(AudioMixer::openAttempts(), before + 1);
}

TEST(AudioMixerAcquire, TakesTheDeviceOpenedInTheBackground) {
    const int before = AudioMixer::openAttempts();
    // Held outside the block so that the device stays open after the guard is gone; the second
    // block depends on that.
    std::shared_ptr<AudioMixer> opened;
    {
        const AudioMixer::BackgroundOpening opening = AudioMixer::openInBackground();
        // Takes over the opening already under way instead of starting its own, so the count rises
        // by one and not two.
        opened = AudioMixer::acquire();
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(AudioMixer::acquire(), opened);
        EXPECT_EQ(AudioMixer::openAttempts(), before + 1);
    }
    // Once open, a further background opening has nothing to do.
    {
        const AudioMixer::BackgroundOpening opening = AudioMixer::openInBackground();
        EXPECT_EQ(AudioMixer::acquire(), opened);
    }
    EXPECT_EQ(AudioMixer::openAttempts(), before + 1);
}

TEST(AudioMixerAcquire, AnOpeningNobodyTookEndsWithItsGuard) {
    const int before = AudioMixer::openAttempts();
    { const AudioMixer::BackgroundOpening opening = AudioMixer::openInBackground(); }
    // The attempt is already counted once the guard has ended, even though no one asked for its
    // device.
    EXPECT_EQ(AudioMixer::openAttempts(), before + 1);
    // The device it opened was let go with it, so the next user opens it again.
    EXPECT_NE(AudioMixer::acquire(), nullptr);
    EXPECT_EQ(AudioMixer::openAttempts(), before + 2);
}

TEST(SdlSoundPlayer, AsksForTheDeviceAtItsFirstSoundOnly) {
    ensureCoreApplication();
    QTemporaryDir dir;
    const QString file = dir.filePath("tone.wav");
    writeToneWav(file, 50);
    // The counts below hold if no one else has the device open: a mixer already shared would be
    // handed over without a new attempt.
    const int before = AudioMixer::openAttempts();
    SdlSoundPlayer player;
    EXPECT_EQ(AudioMixer::openAttempts(), before);
    // Synchronous, so the 50 ms tone has ended when the count is read.
    player.SndPlay(file, "S1", 1, 0);
    EXPECT_EQ(AudioMixer::openAttempts(), before + 1);
    EXPECT_TRUE(player.openSound("S1").has_value());
}

}  // namespace
