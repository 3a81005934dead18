#include "sound/espeak_synthesizer.h"

#include <espeak-ng/speak_lib.h>

namespace {

bool& synthesizerAlive() {
    static bool alive = false;
    return alive;
}

int collectSamples(short* samples, int count, espeak_EVENT* events) {
    if (samples && count > 0 && events) {
        auto* out = static_cast<std::vector<int16_t>*>(events->user_data);
        out->insert(out->end(), samples, samples + count);
    }
    return 0;
}

}  // namespace

std::unique_ptr<EspeakSynthesizer> EspeakSynthesizer::create(QString* failure) {
    auto fail = [failure](const char* reason) {
        if (failure) {
            *failure = QString::fromUtf8(reason);
        }
        return nullptr;
    };
    if (synthesizerAlive()) {
        return fail("音声合成は既に使用中です");
    }
    // Without DONT_EXIT the library ends the whole program when its data is missing.
    const int sampleRate =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (sampleRate <= 0) {
        return fail("音声合成のデータ (espeak-ng-data) が見つかりません");
    }
    if (espeak_SetVoiceByName("ja") != EE_OK) {
        espeak_Terminate();
        return fail("音声合成の日本語の声が見つかりません");
    }
    espeak_SetSynthCallback(collectSamples);
    synthesizerAlive() = true;
    return std::unique_ptr<EspeakSynthesizer>(new EspeakSynthesizer(sampleRate));
}

EspeakSynthesizer::~EspeakSynthesizer() {
    espeak_Terminate();
    synthesizerAlive() = false;
}

std::optional<std::vector<int16_t>> EspeakSynthesizer::synthesize(const QString& kana,
                                                                  const SpeechSettings& settings) {
    const SpeechSettings applied = settings.clamped();
    espeak_SetParameter(espeakRATE, applied.rate, 0);
    espeak_SetParameter(espeakPITCH, applied.pitch, 0);
    espeak_SetParameter(espeakVOLUME, applied.volume, 0);
    const QByteArray text = kana.toUtf8();
    std::vector<int16_t> samples;
    const espeak_ERROR result = espeak_Synth(text.constData(), text.size() + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8, nullptr, &samples);
    if (result != EE_OK) {
        return std::nullopt;
    }
    return samples;
}
