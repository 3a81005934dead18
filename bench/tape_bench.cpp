// Reading announcement files at the size limit: line ends, NULs and the densest records, with
// the records held and the peak memory of the process printed beside the time.
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "sound/tape_file.h"

namespace {

double peakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

void readFileOf(benchmark::State& state, const QByteArray& unit) {
    QTemporaryDir dir;
    QByteArray bytes = unit.repeated(kMaxTapeFileBytes / unit.size());
    QFile file(dir.filePath("1tp.csv"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        state.SkipWithError("cannot write the file");
        return;
    }
    file.close();
    bytes.clear();

    TapeState tape;
    for (auto _ : state) {
        tape = TapeState{};
        benchmark::DoNotOptimize(readTapeFile(dir.path() + u'/', "1", tape));
    }
    state.SetBytesProcessed(state.iterations() * file.size());
    state.counters["lines"] = tape.TapeCount;
    state.counters["records"] = static_cast<double>(tape.TapeData.size());
    state.counters["peak_MiB"] = peakMemoryMiB();
}

void BM_ReadLineEnds(benchmark::State& state) { readFileOf(state, "\n"); }
void BM_ReadNuls(benchmark::State& state) { readFileOf(state, QByteArray(1, '\0')); }
// Three empty fields a line: the most records a file of this size can hold.
void BM_ReadEmptyRecords(benchmark::State& state) { readFileOf(state, ",,\n"); }
void BM_ReadShortRecords(benchmark::State& state) { readFileOf(state, "a,1,2\r\n"); }
// Japanese announcements in both encodings, each checked whole for UTF-8 before it is read.
void BM_ReadJapaneseUtf8(benchmark::State& state) {
    readFileOf(state, QStringLiteral("次は、市役所前です。,1,2\r\n").toUtf8());
}
void BM_ReadJapaneseCp932(benchmark::State& state) {
    // 次は、市役所前です。
    readFileOf(state,
               "\x8E\x9F\x82\xCD\x81\x41\x8E\x73\x96\xF0\x8F\x8A\x91\x4F\x82\xC5\x82\xB7"
               "\x81\x42,1,2\r\n");
}

BENCHMARK(BM_ReadLineEnds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadNuls)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadEmptyRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadShortRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadJapaneseUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadJapaneseCp932)->Unit(benchmark::kMillisecond);

}  // namespace
