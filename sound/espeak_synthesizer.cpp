#include "sound/espeak_synthesizer.h"

#include <espeak-ng/speak_lib.h>

namespace {

int collectSamples(short* samples, int count, espeak_EVENT* events) {
    if (samples && count > 0 && events) {
        auto* out = static_cast<std::vector<int16_t>*>(events->user_data);
        out->insert(out->end(), samples, samples + count);
    }
    return 0;
}

// The library is set up once and kept for the rest of the run: setting it up again after
// espeak_Terminate hangs in espeak-ng 1.51. Returns the sample rate, 0 when it failed.
int initializedSampleRate(QString* failure) {
    static int sampleRate = 0;
    if (sampleRate > 0) {
        return sampleRate;
    }
    // Without DONT_EXIT the library ends the whole program when its data is missing.
    const int rate =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) {
        *failure = QStringLiteral("音声合成のデータ (espeak-ng-data) が見つかりません");
        return 0;
    }
    if (espeak_SetVoiceByName("ja") != EE_OK) {
        *failure = QStringLiteral("音声合成の日本語の声が見つかりません");
        return 0;
    }
    espeak_SetSynthCallback(collectSamples);
    sampleRate = rate;
    return sampleRate;
}

}  // namespace

std::unique_ptr<EspeakSynthesizer> EspeakSynthesizer::create(QString* failure) {
    QString reason;
    const int sampleRate = initializedSampleRate(&reason);
    if (sampleRate <= 0) {
        if (failure) {
            *failure = reason;
        }
        return nullptr;
    }
    return std::unique_ptr<EspeakSynthesizer>(new EspeakSynthesizer(sampleRate));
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
