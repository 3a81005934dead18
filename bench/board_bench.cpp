#include <benchmark/benchmark.h>

#include <QApplication>

#include "board/widgets/form1.h"
#include "board/widgets/s_degit.h"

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

}  // namespace
