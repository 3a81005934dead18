// What showing and scrolling a stop name costs next to a 60 Hz frame (16.7 ms): SetChimei of a
// short and a long name, opening the bitmap faces once, and the share of one core a running
// scroll takes.
#include <ctime>

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "stopname/bitmap_face.h"
#include "stopname/widgets/chimei_ctl_a.h"

namespace {

const QString kSixCells = QStringLiteral("市役所前通り");
const QString kThirtyCells =
    QStringLiteral("中央公園東口前停留所市民会館北口運動公園前総合病院正面玄関前");

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_SetChimei(benchmark::State& state, const QString& name) {
    ChimeiCtl_A control;
    for (auto _ : state) {
        control.SetChimei(name);
        benchmark::DoNotOptimize(control.StripImage().constBits());
    }
    state.SetLabel(QStringLiteral("%1 cells").arg(name.size()).toStdString());
}
BENCHMARK_CAPTURE(BM_SetChimei, six_cells, kSixCells)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SetChimei, thirty_cells, kThirtyCells)->Unit(benchmark::kMicrosecond);

// Finding and opening the Gothic and half-width bitmap faces, as the first name shown does
// once in a run (each file is unpacked and read whole).
void BM_OpenBitmapFaces(benchmark::State& state) {
    using chimei::BitmapFaces;
    for (auto _ : state) {
        const BitmapFaces faces(QString::fromLatin1(BitmapFaces::kInstalledFolder));
        benchmark::DoNotOptimize(faces.face(BitmapFaces::File::Gothic));
        benchmark::DoNotOptimize(faces.face(BitmapFaces::File::HalfWidth));
    }
}
BENCHMARK(BM_OpenBitmapFaces)->Unit(benchmark::kMillisecond);

// One second of a shown control scrolling a long name at the given Speed, the event loop
// running as in the program.
void BM_ScrollOneSecond(benchmark::State& state) {
    ChimeiCtl_A control;
    control.show();
    control.SetScrollStartWait(0);
    control.SetSpeed(static_cast<int16_t>(state.range(0)));
    double cpu = 0.0;
    double wall = 0.0;
    int top = 0;
    for (auto _ : state) {
        control.SetChimei(kThirtyCells);
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = processCpuSeconds();
        loop.exec();
        cpu += processCpuSeconds() - cpuBefore;
        wall += static_cast<double>(clock.nsecsElapsed()) * 1e-9;
        top = control.StripPos().y();
    }
    state.counters["cpu_percent_of_one_core"] = 100.0 * cpu / wall;
    // At Speed 5 the strip has not reached its restart point after a second: -50 here
    // shows the pace of 10 x Speed pixels a second.
    state.counters["strip_top_after"] = top;
}
BENCHMARK(BM_ScrollOneSecond)
    ->Arg(5)
    ->Arg(200)
    ->Arg(2000)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
