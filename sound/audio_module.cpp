/*
 * Loads the audio library in the background and lends out its table of functions. startLoading
 * runs load on another thread, which posts runWaiting to notifier_ as it ends. engines takes the
 * result from the future once and keeps it in engines_, blocking while the loading still runs. The
 * speech and capture calls go through engines, and a failed load stays nullptr without another
 * try.
 */
#include "sound/audio_module.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

const AudioEngines* load(const QString& path) {
    QLibrary library(path);
    // The players and engines the module makes may live until the program ends.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
        qWarning("音声モジュールを読み込めません。音と音声合成なしで動きます: %s",
                 qUtf8Printable(library.errorString()));
        return nullptr;
    }
    const auto entry = reinterpret_cast<AudioEnginesEntry>(library.resolve(kAudioEnginesEntry));
    if (entry == nullptr) {
        qWarning("%s は音声モジュールではありません。音と音声合成なしで動きます",
                 qUtf8Printable(path));
        return nullptr;
    }
    const AudioEngines* engines = entry();
    // The layout is compared before any function pointer is used, because a table of another
    // layout may hold something else in their places.
    if (engines == nullptr || engines->layout != AudioEngines::kLayout) {
        qWarning("音声モジュール %s はこのプログラムと版が合いません。音と音声合成なしで動きます",
                 qUtf8Printable(path));
        return nullptr;
    }
    engines->prepare();
    return engines;
}

}  // namespace

AudioModule::AudioModule(QString path) : path_(std::move(path)) {}

AudioModule::~AudioModule() {
    // Without this check engines() would start a loading just to release it.
    if (!loading_.valid() && !loaded_) return;
    if (const AudioEngines* module = engines()) {
        module->release();
    }
}

void AudioModule::startLoading() {
    // Taking the result leaves the future invalid, so loaded_ is what prevents a second loading
    // from then on.
    if (loading_.valid() || loaded_) return;
    loading_ = std::async(std::launch::async, [this, path = path_] {
        const AudioEngines* module = load(path);
        // Posted before the result is returned, so runWaiting may still wait a moment in
        // engines().
        QMetaObject::invokeMethod(
            &notifier_, [this] { runWaiting(); }, Qt::QueuedConnection);
        return module;
    });
}

void AudioModule::whenLoaded(QObject* context, std::function<void()> then) {
    waiting_.push_back({context, std::move(then)});
    // Before that, the callback stays in waiting_ until the loading thread's own post; registering
    // it does not start a loading.
    if (loaded_) {
        QMetaObject::invokeMethod(
            &notifier_, [this] { runWaiting(); }, Qt::QueuedConnection);
    }
}

const AudioEngines* AudioModule::engines() {
    startLoading();
    if (loading_.valid()) {
        engines_ = loading_.get();
        loaded_ = true;
    }
    return engines_;
}

void AudioModule::runWaiting() {
    // The loading has ended: taking its result does not wait.
    engines();
    std::vector<Waiting> due;
    // Emptying the list first lets a callback call whenLoaded without disturbing the loop, and a
    // second queued run finds nothing to repeat.
    due.swap(waiting_);
    for (const Waiting& waiting : due) {
        // The pointer turns null when its object is destroyed; a context passed as null counts as
        // gone too.
        if (waiting.context) waiting.then();
    }
}

std::unique_ptr<SpeechEngine> AudioModule::createSpeechEngine(const QString& settingsPath,
                                                              SpeechAdjuster adjuster) {
    const AudioEngines* module = engines();
    return module ? module->createSpeechEngine(settingsPath, std::move(adjuster)) : nullptr;
}

bool AudioModule::startCapture(AudioTap& tap) {
    const AudioEngines* module = engines();
    return module != nullptr && module->startCapture(&tap);
}

void AudioModule::stopCapture() {
    if (const AudioEngines* module = engines()) module->stopCapture();
}

QString AudioModule::installedPath() {
    return QCoreApplication::applicationDirPath() +
           QStringLiteral("/" HAKOBE_AUDIO_MODULE_FROM_BINDIR);
}
