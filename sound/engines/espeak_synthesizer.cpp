#include "sound/engines/espeak_synthesizer.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include <espeak-ng/speak_lib.h>

namespace {

// The one thread all calls into the library run on, in the order they were given.
class VoiceThread {
  public:
    static VoiceThread& instance() {
        static VoiceThread thread;
        return thread;
    }

    void post(std::function<void()> task) {
        {
            std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
        }
        wake_.notify_one();
    }

    // Runs task on the voice thread and gives its result; at once when already on it.
    template <typename Task>
    auto call(Task task) -> decltype(task()) {
        if (std::this_thread::get_id() == thread_.get_id()) {
            return task();
        }
        std::packaged_task<decltype(task())()> packaged(std::move(task));
        auto result = packaged.get_future();
        post([&packaged] { packaged(); });
        return result.get();
    }

    ~VoiceThread() {
        {
            std::lock_guard lock(mutex_);
            ending_ = true;
            tasks_.clear();
        }
        wake_.notify_one();
        thread_.join();
    }

  private:
    VoiceThread() : thread_([this] { run(); }) {}

    void run() {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return ending_ || !tasks_.empty(); });
                if (ending_) {
                    return;
                }
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            task();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool ending_ = false;
    // Last, so that it starts once the members it uses are made.
    std::thread thread_;
};

int passSamples(short* samples, int count, espeak_EVENT* events) {
    if (samples && count > 0 && events && events->user_data) {
        const auto* sink = static_cast<const EspeakSynthesizer::SampleSink*>(events->user_data);
        // 1 asks the library to end the sentence.
        return (*sink)(samples, static_cast<size_t>(count)) ? 0 : 1;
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
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, EspeakSynthesizer::kChunkMs,
                                       nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) {
        *failure = QStringLiteral("音声合成のデータ (espeak-ng-data) が見つかりません");
        return 0;
    }
    if (espeak_SetVoiceByName("ja") != EE_OK) {
        *failure = QStringLiteral("音声合成の日本語の声が見つかりません");
        return 0;
    }
    espeak_SetSynthCallback(passSamples);
    sampleRate = rate;
    return sampleRate;
}

}  // namespace

std::unique_ptr<EspeakSynthesizer> EspeakSynthesizer::create(QString* failure) {
    QString reason;
    const int sampleRate =
        VoiceThread::instance().call([&reason] { return initializedSampleRate(&reason); });
    if (sampleRate <= 0) {
        if (failure) {
            *failure = reason;
        }
        return nullptr;
    }
    return std::unique_ptr<EspeakSynthesizer>(new EspeakSynthesizer(sampleRate));
}

void EspeakSynthesizer::prepare() {
    VoiceThread::instance().post([] {
        QString ignored;  // create reports a failure: it asks again and gets the same answer
        initializedSampleRate(&ignored);
    });
}

void EspeakSynthesizer::runOnVoiceThread(std::function<void()> task) {
    VoiceThread::instance().post(std::move(task));
}

std::optional<std::vector<int16_t>> EspeakSynthesizer::synthesize(const QString& kana,
                                                                  const SpeechSettings& settings) {
    return VoiceThread::instance().call([&]() -> std::optional<std::vector<int16_t>> {
        std::vector<int16_t> samples;
        const bool rendered =
            synthesizeInChunks(kana, settings, [&samples](const int16_t* chunk, size_t count) {
                samples.insert(samples.end(), chunk, chunk + count);
                return true;
            });
        if (!rendered) {
            return std::nullopt;
        }
        return samples;
    });
}

bool EspeakSynthesizer::synthesizeInChunks(const QString& kana, const SpeechSettings& settings,
                                           const SampleSink& sink) {
    const SpeechSettings applied = settings.clamped();
    espeak_SetParameter(espeakRATE, applied.rate, 0);
    espeak_SetParameter(espeakPITCH, applied.pitch, 0);
    espeak_SetParameter(espeakVOLUME, applied.volume, 0);
    const QByteArray text = kana.toUtf8();
    bool ended = false;
    const SampleSink watched = [&](const int16_t* samples, size_t count) {
        ended = !sink(samples, count);
        return !ended;
    };
    const espeak_ERROR result =
        espeak_Synth(text.constData(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                     nullptr, const_cast<SampleSink*>(&watched));
    return ended || result == EE_OK;
}
