// What one ticket preview costs, drawn at every stop shown: a sample ticket, and the heaviest
// plug-ins the format's limits allow with the longest stop name a fare file holds.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "tests/ticket/plugin_texts.h"
#include "ticket/plugin_reader.h"
#include "ticket/seiriken_host.h"
#include "ticket/ticket_drawing.h"

namespace {

using namespace plugin_texts;

TicketValues stop(const QString& chimei) {
    return {.chimei = chimei,
            .date = QStringLiteral("12-20-2026"),
            .time = QStringLiteral("08:05:09"),
            .route = 123,
            .seiriNum = 12,
            .position = 4,
            .corp = 0};
}

void drawPlugin(benchmark::State& state, const QByteArray& text, const QString& chimei) {
    const ticket::PluginRead read = ticket::readTicketPlugin(text);
    if (!read.valid()) {
        state.SkipWithError(qPrintable(read.error()));
        return;
    }
    const TicketValues values = stop(chimei);
    ticket::TicketWork work;
    for (auto _ : state) benchmark::DoNotOptimize(ticket::drawTicket(*read.plugin, values, &work));
    state.counters["characters"] = static_cast<double>(work.characters);
    state.counters["outline_rows"] = static_cast<double>(work.outlineRows);
    state.counters["frames"] = static_cast<double>(work.framesDrawn);
    state.counters["frame_pixels"] = static_cast<double>(work.framePixels);
}

QByteArray sample(const char* file) {
    QFile f(QStringLiteral(HAKOBE_SAMPLE_DIR "/ticket/") + QString::fromLatin1(file));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void BM_DrawSampleTicket(benchmark::State& state) {
    drawPlugin(state, sample("barcode.4SP"), QStringLiteral("市役所前"));
}

// 255 elements of 250 characters and the name, at the largest size, with a name of 32767.
void BM_DrawLongTextsAtLargestSize(benchmark::State& state) {
    drawPlugin(
        state,
        heaviestTextPlugin(QStringLiteral("停").repeated(250).toUtf8() + "{chimei}", 400, 255),
        longestChimei().left(32767));
}

// Every element repeats the longest name as often as its line allows, at the largest and the
// smallest size.
void BM_DrawRepeatedNames(benchmark::State& state) {
    drawPlugin(state,
               heaviestTextPlugin(longestValue("{chimei}"), static_cast<int>(state.range(0))),
               longestChimei());
}

// Glyphs Qt fills as outlines, in the preview: a complex kanji at the largest size in every
// element, whole and narrowed to a tenth (still above the glyph cache's 64 pixels).
void BM_DrawLargestGlyphs(benchmark::State& state) {
    drawPlugin(state,
               heaviestTextPlugin(QStringLiteral("鬱").toUtf8(), 400, 256, "0, 0, 1000, 1000"),
               QString());
}
void BM_DrawNarrowedLargeGlyphs(benchmark::State& state) {
    drawPlugin(state,
               heaviestTextPlugin(QStringLiteral("鬱").repeated(25).toUtf8(), 400, 256,
                                  "0, 0, 1000, 1000"),
               QString());
}

// Not text: 256 rounded frames of the widest line over the whole preview, and the frames with
// as much text as the bounds let through (twenty large kanji, a name at the smallest size in
// eighteen elements) in place of 38 of them; with a radius of 100, and as thin circles, the
// frames that cost the most for the pixels they are counted at.
const QByteArray kFrame = "[rect]\nbox = 0, 0, 1000, 1000\nwidth = 50\nradius = 100\n";
const QByteArray kCircle = "[rect]\nbox = 0, 0, 1000, 1000\nwidth = 1\nradius = 500\n";

void BM_DrawHeaviestFrames(benchmark::State& state) {
    drawPlugin(state, largestInfo() + kFrame.repeated(256), QString());
}
// Rounded frames that paint few pixels for the rows and curves Qt rasterizes: circles of the
// thinnest line, and rings round the preview with only their hole's corners in it. And square
// frames, filled whole.
void BM_DrawThinFrames(benchmark::State& state) {
    drawPlugin(state, largestInfo() + kCircle.repeated(256), QString());
}
void BM_DrawFramesAroundThePreview(benchmark::State& state) {
    drawPlugin(state,
               largestInfo() + QByteArray("[rect]\nbox = -60, -60, 1120, 1120\nwidth = 50\n"
                                          "radius = 500\n")
                                   .repeated(256),
               QString());
}
void BM_DrawSquareFrames(benchmark::State& state) {
    drawPlugin(
        state,
        largestInfo() + QByteArray("[rect]\nbox = 0, 0, 1000, 1000\nfill = 1\n").repeated(256),
        QString());
}
void BM_DrawFramesAndText(benchmark::State& state) {
    const QByteArray kanji =
        "[text]\nbox = 0, 0, 1000, 1000\nsize = 400\nvalue = " + QStringLiteral("鬱").toUtf8() +
        "\n";
    const QByteArray name = "[text]\nbox = " + kWidestBox + "\nsize = 4\nvalue = {chimei}\n";
    const QByteArray& frame = state.range(0) == 500 ? kCircle : kFrame;
    drawPlugin(state, largestInfo() + kanji.repeated(20) + name.repeated(18) + frame.repeated(218),
               longestChimei());
}

void BM_DrawDensestBarcodes(benchmark::State& state) {
    drawPlugin(state, heaviestBarcodePlugin(), QString());
}

// As the board asks for it: the file read afresh, then drawn.
void BM_PreviewOfTheHeaviestFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("heavy.4SP"));
    writeFile(path, heaviestTextPlugin(longestValue("{chimei}")));
    const TicketValues values = stop(longestChimei());
    for (auto _ : state) benchmark::DoNotOptimize(RZ4_DrawSeiriken(path, values));
}

BENCHMARK(BM_DrawSampleTicket)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawLongTextsAtLargestSize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawRepeatedNames)->Arg(400)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawLargestGlyphs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawNarrowedLargeGlyphs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawHeaviestFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawThinFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawFramesAroundThePreview)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawSquareFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawFramesAndText)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawDensestBarcodes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewOfTheHeaviestFile)->Unit(benchmark::kMillisecond);

}  // namespace
