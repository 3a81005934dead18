// A module with the entry but a table of another layout, as an audio module left from another
// version of the program would be.
#include "sound/audio_engines.h"

namespace {
AudioEngines engines{.layout = AudioEngines::kLayout + 1,
                     .prepare = nullptr,
                     .release = nullptr,
                     .createSoundPlayer = nullptr,
                     .createSpeechEngine = nullptr,
                     .startCapture = nullptr,
                     .stopCapture = nullptr};
}

extern "C" __attribute__((visibility("default"))) const AudioEngines* hakobe_audio_engines() {
    return &engines;
}
