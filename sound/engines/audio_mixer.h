#pragma once

#include <memory>

#include <QString>

class AudioTap;

// One opened audio device shared by the sound player and the speech engine. Mixer channels
// 0 to 3 carry the sound channels "S1" to "S4", channel 4 carries speech, so that speech and
// sounds overlap and each can be cut off alone.
class AudioMixer {
  public:
    static constexpr int kSpeechChannel = 4;

    // The shared mixer, opened on first use (or taken from the opening in the background);
    // nullptr when there is no audio device. A failed
    // open is remembered for the rest of the run: each try costs SDL a probe of every driver.
    static std::shared_ptr<AudioMixer> acquire();

    // Starts opening the device on a thread of its own, so that the probe of the sound drivers
    // (a tenth of a second where there is no device) passes while the windows are made; the
    // next acquire takes its result, waiting for it if it is not there yet. The guard takes
    // an opening nobody asked for when it goes, so that it ends before the program does.
    class BackgroundOpening {
      public:
        BackgroundOpening() = default;
        ~BackgroundOpening();
        BackgroundOpening(const BackgroundOpening&) = delete;
        BackgroundOpening& operator=(const BackgroundOpening&) = delete;
    };
    [[nodiscard]] static BackgroundOpening openInBackground();

    // For tests: how often acquire has tried to open the device, and forgetting a failed open
    // so that the next acquire tries again (after a test has taken the device away).
    static int openAttempts();
    static void forgetFailedOpen();

    // The mixed output of every channel, copied to the tap after each buffer is mixed, until
    // stopCapture. The capture keeps the device open. False without an audio device.
    static bool startCapture(AudioTap& tap);
    static void stopCapture();

    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    int sampleRate() const { return sampleRate_; }
    int channelCount() const { return channelCount_; }
    // Whether the mixer channel has a sound on it.
    bool isPlaying(int channel) const;
    // Milliseconds of sound in a buffer of the mixer's own sample format.
    int durationMs(uint32_t byteCount) const;

  private:
    AudioMixer(int sampleRate, int channelCount);
    static std::shared_ptr<AudioMixer> open();

    int sampleRate_;
    int channelCount_;
};

// The General MIDI sound font MIDI files are rendered with: $SDL_SOUNDFONTS when set, else
// the first .sf2/.sf3 of the system's sound-font folders (Debian's default-GM.sf2 link first).
// Empty when none is installed.
QString findGeneralMidiSoundFont();
