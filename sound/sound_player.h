#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <QString>
#include <QStringView>

// The four named channels. One sound plays per channel: a new sound on a channel ends the
// previous one, while sounds on different channels overlap.
inline constexpr std::array<const char*, 4> kSoundChannels{"S1", "S2", "S3", "S4"};

// 0 for "S1" up to 3 for "S4"; nothing for any other name.
std::optional<int> soundChannelIndex(QStringView channel);

// The one way the rest of the system plays a sound. Control code holds a reference to this so
// that its tests can hand in a recording fake instead of the real player.
class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;

    // Plays fileName from its start on the channel. sync != 0 returns only when the sound has
    // ended and then waits waitMs more; otherwise it returns at once. Failures are silent: an
    // empty or missing file leaves the channel as it was, any other failure leaves it closed.
    virtual void SndPlay(const QString& fileName, const QString& channel, int16_t sync,
                         int16_t waitMs) = 0;

    // Ends and closes every channel; called when the program closes.
    virtual void SndCloseAll() = 0;
};
