#include <ctime>

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "board/widgets/form1.h"
#include "board/widgets/s_degit.h"
#include "stopname/widgets/chimei_ctl_a.h"

namespace {

// Setting a fare on all 40 cells of the board, each drawn anew, as a stop step does.
void BM_RedrawFortyFareCells(benchmark::State& state) {
    Form1 board;
    int16_t fare = 100;
    for (auto _ : state) {
        for (int i = 1; i <= 40; ++i) {
            board.Degit[i]->setValue(int16_t(fare + i));
        }
        fare = fare == 800 ? 100 : fare + 10;
        benchmark::DoNotOptimize(board.Degit[40]->surface().constBits());
    }
    state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(BM_RedrawFortyFareCells)->Unit(benchmark::kMicrosecond);

// The lamp test: every segment of all 40 cells lit, then all cleared.
void BM_LampTestFortyCells(benchmark::State& state) {
    Form1 board;
    for (auto _ : state) {
        for (int i = 1; i <= 40; ++i) {
            board.Degit[i]->ResetDegit(true);
        }
        for (int i = 1; i <= 40; ++i) {
            board.Degit[i]->ResetDegit(false);
        }
    }
}
BENCHMARK(BM_LampTestFortyCells)->Unit(benchmark::kMicrosecond);

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One second of a long stop name scrolling at Speed 200 on a shown board at the zoom given,
// with LED dots from x2 on: the share of one core it takes, next to the control alone in
// stopname_bench.
void BM_ScrollOnTheBoardOneSecond(benchmark::State& state) {
    const int zoom = static_cast<int>(state.range(0));
    Form1 board;
    auto* chimei = new ChimeiCtl_A;
    board.setChimeiControl(chimei);
    board.setZoom(zoom);
    board.setLedDots(true);
    board.show();
    chimei->SetScrollStartWait(0);
    chimei->SetSpeed(200);
    double cpu = 0.0;
    double wall = 0.0;
    for (auto _ : state) {
        chimei->SetChimei(
            QStringLiteral("中央公園東口前停留所市民会館北口運動公園前総合病院正面玄関前"));
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = processCpuSeconds();
        loop.exec();
        cpu += processCpuSeconds() - cpuBefore;
        wall += static_cast<double>(clock.nsecsElapsed()) * 1e-9;
    }
    state.counters["cpu_percent_of_one_core"] = 100.0 * cpu / wall;
}
BENCHMARK(BM_ScrollOnTheBoardOneSecond)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
