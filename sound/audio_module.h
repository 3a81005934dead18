#pragma once

#include <future>
#include <memory>

#include <QString>

#include "sound/audio_engines.h"

// The audio module, loaded on a thread of its own from the moment this is made, together with
// its device opening and voice data (AudioEngines::prepare), while the windows are made. The
// program loads it from a place fixed when it was built (installedPath), never from a path
// the user gives. Without the module the program runs silently, as without an audio device.
class AudioModule {
  public:
    explicit AudioModule(const QString& path);
    // Waits for the loading and releases the module's engines, so every player and engine
    // made from the module must have gone before; the module itself stays loaded until the
    // program ends.
    ~AudioModule();
    AudioModule(const AudioModule&) = delete;
    AudioModule& operator=(const AudioModule&) = delete;

    // The module's engines, waiting for the loading; nullptr when the module could not be
    // loaded, the reason then written to stderr.
    const AudioEngines* engines();

    // None without the module.
    std::unique_ptr<SpeechEngine> createSpeechEngine(const QString& settingsPath,
                                                     SpeechAdjuster adjuster);

    // The module's place for this executable: hakobe-audio.so in the library folder beside
    // the folder of the executable, in the build tree as installed.
    static QString installedPath();

  private:
    std::future<const AudioEngines*> loading_;
    const AudioEngines* engines_ = nullptr;
};
