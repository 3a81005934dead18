#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>

#include <QByteArray>
#include <QTimer>

class AudioTap;
struct Mix_Chunk;

// Sound made while it plays, as speech is: the audio thread pulls it buffer by buffer.
class MixerStream {
  public:
    virtual ~MixerStream() = default;
    // Audio thread: the next len bytes in the mixer's format, silence where nothing is ready
    // yet. False once the stream has given its last sound, which the mixer then lets go of.
    virtual bool fill(uint8_t* out, size_t len) = 0;
    // The channel has let go of the stream: nothing more will be asked of it.
    virtual void halted() = 0;
};

// One audio device shared by the sound player and the speech engine. Mixer channels 0 to 3
// carry the sound channels "S1" to "S4", channel 4 carries speech, so that speech and sounds
// overlap and each can be cut off alone.
//
// The device is open only while there is something to play. SDL's audio thread asks for sound
// every buffer even while the device is paused, and its ALSA driver looks for new devices ten
// times a second for as long as SDL's audio is set up; so a while after the last sound has
// ended the device is closed and SDL's audio let go of, and the next sound sets both up again
// and starts from its first sample. Made and used on the UI thread, which must run an event
// loop for the closing to happen; the audio thread only tells it that a channel has ended.
class AudioMixer {
  public:
    static constexpr int kSpeechChannel = 4;
    static constexpr int kChannelCount = 5;
    // Long enough that typing a route on the keypad, a sound at each key, keeps the device open.
    static constexpr int kIdleCloseMs = 2000;

    // The shared mixer, its device found on first use (or taken from the opening in the
    // background); nullptr when there is no audio device. A failed open is remembered for the
    // rest of the run: each try costs SDL a probe of every driver.
    static std::shared_ptr<AudioMixer> acquire();

    // Starts opening the device on a thread of its own, so that the probe of the sound drivers
    // (a tenth of a second where there is no device) passes beside the UI thread; the next
    // acquire takes its result, waiting for it if it is not there yet. The guard ends an
    // opening nobody took when it goes, so that it ends before the program does.
    class BackgroundOpening {
      public:
        BackgroundOpening() = default;
        ~BackgroundOpening();
        BackgroundOpening(const BackgroundOpening&) = delete;
        BackgroundOpening& operator=(const BackgroundOpening&) = delete;
    };
    [[nodiscard]] static BackgroundOpening openInBackground();

    // For tests: how often acquire has tried to find the device, and forgetting a failed try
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

    // The device's format as last opened; sounds are loaded in it.
    int sampleRate() const { return format_.sampleRate; }
    int channelCount() const { return format_.channelCount; }
    // Milliseconds of sound in a buffer of the mixer's own sample format.
    int durationMs(uint32_t byteCount) const;

    // The file decoded whole into the mixer's format, the device opened for it; nullptr when
    // it cannot be decoded or the device cannot be opened.
    Mix_Chunk* load(const QByteArray& fileName);
    // Plays the chunk once from its start on the channel, opening the device when it is closed.
    bool play(int channel, Mix_Chunk* chunk);
    // Plays the stream on the channel until it has given its last sound or the channel is halted.
    bool play(int channel, std::shared_ptr<MixerStream> stream);
    void halt(int channel);
    // Frees a chunk load gave; one still playing is stopped first.
    void free(Mix_Chunk* chunk);
    bool isPlaying(int channel) const;

    bool isOpen() const { return open_; }
    // Closes the device when nothing plays: what the mixer does by itself kIdleCloseMs after
    // the last sound; tests and the benchmark ask for it at once.
    void closeIfIdle();

  private:
    struct Format {
        int sampleRate = 0;
        int channelCount = 0;
    };
    struct StreamSlot;

    // The device has been opened in this format.
    explicit AudioMixer(Format format);
    static std::shared_ptr<AudioMixer> adopt(Format format);
    static std::shared_ptr<AudioMixer> open();
    static bool openDevice(Format* format);
    static void channelEnded(int channel);
    static void fillStream(int channel, void* out, int len, void* slot);
    static void streamHalted(int channel, void* slot);

    bool ensureOpen();
    // Waits for a closing in progress, so that nothing touches the mixer while it closes.
    void settle();
    void endStream(int channel, uint64_t generation);

    Format format_;
    bool open_ = true;
    std::future<void> closing_;
    // Endless silence, which a stream's sound is written over.
    Mix_Chunk* carrier_ = nullptr;
    std::array<std::unique_ptr<StreamSlot>, kChannelCount> streams_;
    uint64_t streamGeneration_ = 0;
    // Lives on the UI thread; the audio thread posts to it.
    QTimer idleClose_;
};
