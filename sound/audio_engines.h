#pragma once

#include <memory>

#include <QString>

#include "sound/sound_ports.h"

class AudioTap;

// What the audio module gives the program: the sound player over the audio device and the
// speech engine. The module holds the sound and speech libraries, about fifty shared libraries
// in all with their own dependencies, so that the program starts without loading them and
// loads the module beside its windows being made.
struct AudioEngines {
    // Raised whenever a member, or the interface of what a member makes, changes; a module
    // built for another layout is not used. 3: the sound player tells of the sounds it cannot
    // play; 4: the player and the voice say whether they are still sounding; 5: a recording
    // can take the mixed sound.
    static constexpr int kLayout = 5;
    int layout = kLayout;
    // Starts opening the audio device and reading the voice data, each on a thread of its own.
    void (*prepare)();
    // Ends what prepare started and nothing took; called once, before the program ends, when
    // every player and engine made from the module has gone.
    void (*release)();
    std::unique_ptr<SoundPlayer> (*createSoundPlayer)();
    // None when the reading dictionary, the voice data or the audio device is missing.
    std::unique_ptr<SpeechEngine> (*createSpeechEngine)(const QString& settingsPath,
                                                        SpeechAdjuster adjuster);
    // Hands the device's mixed output, as heard, to the tap until stopCapture, opening the
    // device if need be; false when there is no audio device. The tap must outlive the
    // capture. Nothing is copied while no capture runs.
    bool (*startCapture)(AudioTap* tap);
    // Once it has returned, the device's thread no longer touches the tap.
    void (*stopCapture)();
};

// The module's one exported function, returning its engines.
inline constexpr char kAudioEnginesEntry[] = "hakobe_audio_engines";
using AudioEnginesEntry = const AudioEngines* (*)();
