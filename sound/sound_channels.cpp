/*
 * Looks a channel name up by linear search over the fixed list.
 */
#include "sound/sound_channels.h"

#include <QLatin1String>

std::optional<int> soundChannelIndex(QStringView channel) {
    for (size_t i = 0; i < kSoundChannels.size(); ++i) {
        // Case counts: "s1" matches nothing.
        if (channel == QLatin1String(kSoundChannels[i])) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}
