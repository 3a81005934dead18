/*
 * Assembles the outside world a HakobeSystem needs and hands it over: settings path, message host,
 * event pump, a sound player and a voice factory. With Sound::Module the player and the factory
 * share one AudioModule; otherwise an SDL player and an eSpeak voice serve. The system borrows the
 * player, messages and pump by reference, so it is declared after them and is destroyed before
 * them.
 */
#include "tools/offscreen_system.h"

#include "platform/widgets/japanese_face.h"
#include "platform/widgets/japanese_translations.h"
#include "sound/audio_module.h"
#include "sound/engines/espeak_speech_engine.h"
#include "sound/engines/sdl_sound_player.h"
#include "sound/module_sound_player.h"
#include "sound/speech_settings.h"
#include "sound/widgets/speech_adjust_dialog.h"
#include "tools/offscreen_platform.h"

// The comma expression sets the platform variables before QApplication reads them. QApplication
// keeps a reference to argc and uses argv for its whole life, so both are members declared ahead
// of app_.
OffscreenSystem::OffscreenSystem(const QString& settingsPath, Sound sound,
                                 const QString& audioModulePath)
    : app_((preferOffscreenPlatform(), std::make_unique<QApplication>(argc_, argv_))) {
    installJapaneseTranslations(*app_);
    preferJapaneseFace();
    mdlS_Tape::VoiceFactory createVoice;
    std::function<void(QObject*, std::function<void()>)> whenVoiceReady;
    if (sound == Sound::Module) {
        audio_ = std::make_unique<AudioModule>(audioModulePath);
        sound_ = std::make_unique<ModuleSoundPlayer>(*audio_);
        createVoice = [audio = audio_.get()] {
            return audio->createSpeechEngine(defaultSpeechSettingsPath(), &adjustSpeech);
        };
        whenVoiceReady = [audio = audio_.get()](QObject* context, std::function<void()> then) {
            audio->whenLoaded(context, std::move(then));
        };
        // Nothing is shown to wait for: the module loads while the settings are read.
        audio_->startLoading();
    } else {
        sound_ = std::make_unique<SdlSoundPlayer>();
        createVoice = []() -> std::unique_ptr<SpeechEngine> {
            return EspeakSpeechEngine::create(defaultSpeechSettingsPath(), &adjustSpeech).engine;
        };
        // The tool links the engines, so the voice can be made at once.
    }
    system_ = std::make_unique<HakobeSystem>(HakobeSystem::Outside{
        .sound = *sound_,
        .createVoice = std::move(createVoice),
        .whenVoiceReady = std::move(whenVoiceReady),
        .messages = messages_,
        .pump = pump_,
        .settingsPath = settingsPath,
        .quit = {},
        // Nothing is opened from the tool.
        .openFolder = {},
    });
}

// Defined here because the header merely forward-declares AudioModule, and unique_ptr needs the
// complete type to delete it.
OffscreenSystem::~OffscreenSystem() = default;

QStringList OffscreenSystem::messageTexts(qsizetype first) const {
    QStringList texts;
    for (qsizetype i = first; i < messages_.shown.size(); ++i) {
        texts.append(messages_.shown[i].text);
    }
    return texts;
}
