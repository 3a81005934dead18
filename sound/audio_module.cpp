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
    if (engines == nullptr || engines->layout != AudioEngines::kLayout) {
        qWarning("音声モジュール %s はこのプログラムと版が合いません。音と音声合成なしで動きます",
                 qUtf8Printable(path));
        return nullptr;
    }
    engines->prepare();
    return engines;
}

}  // namespace

AudioModule::AudioModule(const QString& path)
    : loading_(std::async(std::launch::async, [path] { return load(path); })) {}

AudioModule::~AudioModule() {
    if (const AudioEngines* module = engines()) {
        module->release();
    }
}

const AudioEngines* AudioModule::engines() {
    if (loading_.valid()) {
        engines_ = loading_.get();
    }
    return engines_;
}

std::unique_ptr<SpeechEngine> AudioModule::createSpeechEngine(const QString& settingsPath,
                                                              SpeechAdjuster adjuster) {
    const AudioEngines* module = engines();
    return module ? module->createSpeechEngine(settingsPath, std::move(adjuster)) : nullptr;
}

QString AudioModule::installedPath() {
    return QCoreApplication::applicationDirPath() +
           QStringLiteral("/" HAKOBE_AUDIO_MODULE_FROM_BINDIR);
}
