#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "sound/engines/audio_mixer.h"
#include "sound/engines/espeak_speech_engine.h"
#include "sound/engines/sdl_sound_player.h"
#include "tests/sound/test_sounds.h"

namespace {

QString sentenceOf(int characters) {
    const QString sentence = QStringLiteral("次は、市役所前です。お降りの方はお知らせください。");
    QString text;
    while (text.size() < characters) {
        text += sentence;
    }
    return text.left(characters);
}

// From SpeakText until the mixer takes the first sound of the sentence, the voice thread
// rendering it meanwhile. SDL's dummy driver asks for sound every device buffer (23 ms), as a
// sound card would. With closedBefore, each sentence comes after the device has been closed
// for being idle, as the first announcement after a pause does, and opens it again.
void speechFirstSound(benchmark::State& state, bool closedBefore) {
    QTemporaryDir dir;
    EspeakSpeechEngine::Creation creation = EspeakSpeechEngine::create(dir.filePath("s.ini"));
    if (!creation.engine) {
        state.SkipWithError("no speech engine: run with SDL_AUDIODRIVER=dummy");
        return;
    }
    EspeakSpeechEngine& engine = *creation.engine;
    const std::shared_ptr<AudioMixer> mixer = AudioMixer::acquire();
    const QString text = sentenceOf(static_cast<int>(state.range(0)));
    QElapsedTimer clock;
    int64_t returnNs = 0;
    int64_t renderedNs = 0;
    for (auto _ : state) {
        if (closedBefore) {
            mixer->closeIfIdle();
            // The closing runs beside the UI thread, and in use it is long over by the next
            // sentence; only the opening again is measured.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        clock.start();
        engine.SpeakText(text);
        returnNs += clock.nsecsElapsed();
        while (engine.progress().peakQueuedChunks == 0 && clock.elapsed() < 5000) {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        renderedNs += clock.nsecsElapsed();
        while (!engine.progress().sounding && clock.elapsed() < 5000) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        engine.StopSpeech();
    }
    const double iterations = static_cast<double>(state.iterations());
    // How long the UI thread is held, and when the first chunk is ready for the mixer.
    state.counters["SpeakText_ms"] = benchmark::Counter(returnNs / 1e6 / iterations);
    state.counters["firstChunk_ms"] = benchmark::Counter(renderedNs / 1e6 / iterations);
}

void BM_SpeechFirstSound(benchmark::State& state) { speechFirstSound(state, false); }
BENCHMARK(BM_SpeechFirstSound)
    ->Arg(69)
    ->Arg(5000)
    ->Arg(20000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_SpeechFirstSoundAfterIdle(benchmark::State& state) { speechFirstSound(state, true); }
BENCHMARK(BM_SpeechFirstSoundAfterIdle)
    ->Arg(69)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A key's sound after the device has been closed for being idle: how long SndPlay holds the
// UI thread while it sets the device up again, loads the file and starts it.
void BM_SoundAfterIdle(benchmark::State& state) {
    QTemporaryDir dir;
    const QString wav = dir.filePath("key.wav");
    writeToneWav(wav, 100);
    SdlSoundPlayer player;
    if (!player.hasAudioDevice()) {
        state.SkipWithError("no audio device: run with SDL_AUDIODRIVER=dummy");
        return;
    }
    const std::shared_ptr<AudioMixer> mixer = AudioMixer::acquire();
    for (auto _ : state) {
        state.PauseTiming();
        player.SndCloseAll();
        mixer->closeIfIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        state.ResumeTiming();
        player.SndPlay(wav, QStringLiteral("S1"), 0, 0);
    }
}
BENCHMARK(BM_SoundAfterIdle)->Iterations(20)->Unit(benchmark::kMillisecond);

// The speech engine made when the panel is, and with it the audio device (the sound player asks
// for the device only at its first sound, and the program starts opening it in the background
// at once, so this is the longest the panel can wait for it). Run it without SDL_AUDIODRIVER on
// a machine without sound to see the cost of SDL probing its drivers.
void BM_StartUpAudio(benchmark::State& state) {
    QElapsedTimer clock;
    int64_t playerNs = 0;
    for (auto _ : state) {
        clock.start();
        SdlSoundPlayer player;
        playerNs += clock.nsecsElapsed();
        EspeakSpeechEngine::Creation creation = EspeakSpeechEngine::create(QString());
        benchmark::DoNotOptimize(creation.engine);
    }
    state.counters["player_ms"] =
        benchmark::Counter(playerNs / 1e6 / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_StartUpAudio)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SynchronousMidi(benchmark::State& state) {
    QTemporaryDir dir;
    const QString midi = dir.filePath("melody.mid");
    writeMelodyMidi(midi, 6, 250);
    SdlSoundPlayer player;
    for (auto _ : state) {
        player.SndPlay(midi, "S1", 1, 0);
    }
}
BENCHMARK(BM_SynchronousMidi)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
