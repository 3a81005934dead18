#pragma once

#include <array>
#include <optional>

#include <QStringView>

// The four named channels. One sound plays per channel: a new sound on a channel ends the
// previous one, while sounds on different channels overlap.
inline constexpr std::array<const char*, 4> kSoundChannels{"S1", "S2", "S3", "S4"};

// 0 for "S1" up to 3 for "S4"; nothing for any other name.
std::optional<int> soundChannelIndex(QStringView channel);
