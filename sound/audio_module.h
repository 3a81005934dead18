#pragma once

#include <functional>
#include <future>
#include <memory>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>

#include "sound/audio_engines.h"

// The audio module, loaded on a thread of its own together with its device opening and voice
// data (AudioEngines::prepare), once the program has shown its windows: nothing at start-up
// needs a sound, and the loading would take time from the windows. The program loads it from a
// place fixed when it was built (installedPath), never from a path the user gives. Without the
// module the program runs silently, as without an audio device.
class AudioModule {
  public:
    explicit AudioModule(QString path);
    // Waits for a loading in progress and releases the module's engines, so every player and
    // engine made from the module must have gone before; the module itself stays loaded until
    // the program ends.
    ~AudioModule();
    AudioModule(const AudioModule&) = delete;
    AudioModule& operator=(const AudioModule&) = delete;

    // Starts the loading; nothing when it has started.
    void startLoading();
    // Runs then on the UI thread once the loading has ended, well or not (queued at once when
    // it has), unless context has gone by then. Made and called on the UI thread.
    void whenLoaded(QObject* context, std::function<void()> then);

    // The module's engines, starting the loading when it has not started and waiting for it;
    // nullptr when the module could not be loaded, the reason then written to stderr.
    const AudioEngines* engines();

    // None without the module.
    std::unique_ptr<SpeechEngine> createSpeechEngine(const QString& settingsPath,
                                                     SpeechAdjuster adjuster);

    // The sound as heard, delivered to the tap until stopCapture (see AudioEngines); false
    // without the module or an audio device.
    bool startCapture(AudioTap& tap);
    void stopCapture();

    // The module's place for this executable: hakobe-audio.so in the library folder beside
    // the folder of the executable, in the build tree as installed.
    static QString installedPath();

  private:
    struct Waiting {
        QPointer<QObject> context;
        std::function<void()> then;
    };
    void runWaiting();

    QString path_;
    std::future<const AudioEngines*> loading_;
    const AudioEngines* engines_ = nullptr;
    bool loaded_ = false;
    std::vector<Waiting> waiting_;
    // Lives on the UI thread: the loading thread posts its end to it.
    QObject notifier_;
};
