#include "tools/offscreen_system.h"

#include "platform/widgets/japanese_face.h"
#include "platform/widgets/japanese_translations.h"
#include "sound/engines/espeak_speech_engine.h"
#include "sound/widgets/speech_adjust_dialog.h"
#include "tools/offscreen_platform.h"

OffscreenSystem::OffscreenSystem(const QString& settingsPath)
    : app_((preferOffscreenPlatform(), std::make_unique<QApplication>(argc_, argv_))) {
    installJapaneseTranslations(*app_);
    preferJapaneseFace();
    system_ = std::make_unique<HakobeSystem>(HakobeSystem::Outside{
        .sound = sound_,
        .createVoice = []() -> std::unique_ptr<SpeechEngine> {
            return EspeakSpeechEngine::create(defaultSpeechSettingsPath(), &adjustSpeech).engine;
        },
        // The tool links the engines, so the voice can be made at once.
        .whenVoiceReady = {},
        .messages = messages_,
        .pump = pump_,
        .settingsPath = settingsPath,
        .quit = {},
        // Nothing is opened from the tool.
        .openFolder = {},
    });
}

QStringList OffscreenSystem::messageTexts(qsizetype first) const {
    QStringList texts;
    for (qsizetype i = first; i < messages_.shown.size(); ++i) {
        texts.append(messages_.shown[i].text);
    }
    return texts;
}
