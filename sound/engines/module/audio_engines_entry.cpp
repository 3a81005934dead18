// The audio module: the sound player and the speech engine behind the table the program
// looks up when it loads the module.
#include <memory>

#include "sound/audio_engines.h"
#include "sound/engines/audio_mixer.h"
#include "sound/engines/espeak_speech_engine.h"
#include "sound/engines/sdl_sound_player.h"

namespace {

// The device opening prepare started; its end waits for the opening if nothing took it.
std::unique_ptr<AudioMixer::BackgroundOpening> opening;

void prepare() {
    opening.reset(new AudioMixer::BackgroundOpening(AudioMixer::openInBackground()));
    EspeakSpeechEngine::prepare();
}

void release() {
    AudioMixer::stopCapture();
    opening.reset();
}

std::unique_ptr<SoundPlayer> createSoundPlayer() { return std::make_unique<SdlSoundPlayer>(); }

std::unique_ptr<SpeechEngine> createSpeechEngine(const QString& settingsPath,
                                                 SpeechAdjuster adjuster) {
    return std::move(EspeakSpeechEngine::create(settingsPath, std::move(adjuster)).engine);
}

bool startCapture(AudioTap* tap) { return AudioMixer::startCapture(*tap); }

void stopCapture() { AudioMixer::stopCapture(); }

const AudioEngines engines{
    .prepare = &prepare,
    .release = &release,
    .createSoundPlayer = &createSoundPlayer,
    .createSpeechEngine = &createSpeechEngine,
    .startCapture = &startCapture,
    .stopCapture = &stopCapture,
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const AudioEngines* hakobe_audio_engines() {
    return &engines;
}
