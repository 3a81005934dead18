// The route editor's core on the largest route the board takes: 301 stops, every one of the
// 150 columns filled, long names. Opening is set beside the simulator's own route setting
// read of the same file (the editor may take 3 times as long); an edit with its check must fit
// in a frame (16.7 ms), in the core and through the real window with its board view drawn, and
// a 300 × 40 paste and its undo within 100 ms each.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "control/fare_records.h"
#include "control/fare_table.h"
#include "editor/board_stop.h"
#include "editor/route_cells.h"
#include "editor/route_document.h"
#include "editor/widgets/route_editor.h"
#include "editor/widgets/stops_model.h"
#include "editor/widgets/stops_view.h"
#include "platform/cp932.h"
#include "settings/plain_options.h"
#include "tests/editor/recording_editor_host.h"

namespace {

// The largest route, written once for all the benchmarks.
class LargestRoute {
  public:
    LargestRoute() {
        std::vector<FareRecord> records(301);
        for (int r = 0; r < 301; ++r) {
            // 30 full-width characters: a name that scrolls, as long as real ones get.
            records[r].name = *cp932::encode(
                QStringLiteral("県立中央総合病院前北口第%1バスターミナル乗り場東口行き")
                    .arg(r, 4, 10, QChar(u'0')));
            records[r].SeiriNum = static_cast<int16_t>(r % 40 + 1);
            for (int k = 0; k < FareRow::ColCount; ++k) {
                records[r].Cols[k] = static_cast<int16_t>(100 + (r + k) % 400);
            }
        }
        QFile file(path());
        if (file.open(QIODevice::WriteOnly)) file.write(fareFileBytes(records));
    }
    QString path() const { return dir_.filePath("301.hy3"); }

  private:
    QTemporaryDir dir_;
};

const LargestRoute& largestRoute() {
    static const LargestRoute route;
    return route;
}

// The block a spreadsheet would put on the clipboard: 300 rows of 40 fares.
QString block300x40() {
    QString text;
    for (int r = 0; r < 300; ++r) {
        for (int k = 0; k < 40; ++k) {
            if (k > 0) text += u'\t';
            text += QString::number(150 + (r * 7 + k) % 300);
        }
        text += u'\n';
    }
    return text;
}

void BM_SimulatorRouteSetting(benchmark::State& state) {
    FareTable table;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.LoadFareFile(largestRoute().path(), 1));
    }
}
BENCHMARK(BM_SimulatorRouteSetting)->Unit(benchmark::kMillisecond);

void BM_EditorOpen(benchmark::State& state) {
    RouteDocument document;
    for (auto _ : state) {
        if (!document.open(largestRoute().path()).ok) state.SkipWithError("the route did not open");
        benchmark::DoNotOptimize(document.rowCount());
    }
}
BENCHMARK(BM_EditorOpen)->Unit(benchmark::kMillisecond);

// One fare typed, the command pushed, the whole route checked, and the board's stop made.
void BM_EditWithCheck(benchmark::State& state) {
    RouteDocument document;
    document.open(largestRoute().path());
    document.undoStack().setUndoLimit(100);
    PlainOptions options;
    int i = 0;
    for (auto _ : state) {
        const int row = i % 301;
        if (document.setCell(row, route_cells::columnOfCol(i % 40 + 1),
                             QString::number(100 + i % 300))) {
            state.SkipWithError("the edit was refused");
        }
        benchmark::DoNotOptimize(document.check());
        BoardStopRequest request;
        request.row = row;
        benchmark::DoNotOptimize(boardStop(document.records(), request, options));
        ++i;
    }
    state.counters["problems"] = static_cast<double>(document.check().problems.size());
}
BENCHMARK(BM_EditWithCheck)->Unit(benchmark::kMillisecond);

// The same through the window: a fare committed in the current cell as the cell editor commits
// it, the check, the problems list and the board view following, and everything painted, as
// one frame of the editor would be. Moving to the cell first is not timed.
void BM_EditInWindow(benchmark::State& state) {
    RecordingEditorHost host;
    PlainOptions options;
    RouteEditor editor(host, options);
    editor.setRecentKept(false);
    editor.show();
    if (!editor.openFile(largestRoute().path())) {
        state.SkipWithError("the route did not open");
        return;
    }
    editor.document().undoStack().setUndoLimit(100);
    QCoreApplication::processEvents();
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int row = i % 301;
        const int column = route_cells::columnOfCol(i % 40 + 1);
        editor.stops().selectBlock({row, column, 1, 1});
        QCoreApplication::processEvents();
        state.ResumeTiming();
        if (!editor.stopsModel().setData(editor.stopsModel().index(row, column),
                                         QString::number(100 + i % 300), Qt::EditRole)) {
            state.SkipWithError("the edit was refused");
        }
        QCoreApplication::processEvents();
        ++i;
    }
    state.counters["problems"] = static_cast<double>(editor.document().check().problems.size());
}
BENCHMARK(BM_EditInWindow)->Unit(benchmark::kMillisecond);

void BM_Paste300x40(benchmark::State& state) {
    RouteDocument document;
    document.open(largestRoute().path());
    const QString text = block300x40();
    for (auto _ : state) {
        if (document.paste(1, route_cells::columnOfCol(1), text)) state.SkipWithError("refused");
        state.PauseTiming();
        document.undoStack().undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Paste300x40)->Unit(benchmark::kMillisecond);

void BM_UndoPaste300x40(benchmark::State& state) {
    RouteDocument document;
    document.open(largestRoute().path());
    const QString text = block300x40();
    for (auto _ : state) {
        state.PauseTiming();
        if (document.paste(1, route_cells::columnOfCol(1), text)) state.SkipWithError("refused");
        state.ResumeTiming();
        document.undoStack().undo();
    }
}
BENCHMARK(BM_UndoPaste300x40)->Unit(benchmark::kMillisecond);

}  // namespace
