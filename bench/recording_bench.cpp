#include <benchmark/benchmark.h>
#include <QImage>
#include <QTemporaryDir>

#include "board/widgets/form1.h"
#include "recording/picture_buffers.h"
#include "recording/video_writer.h"

namespace {

// The UI thread's share of a recording, per picture: the board drawn into an image of its
// size and handed to the writer, at x1 (631 x 284) and x4 (2524 x 1136). The writer
// encodes on its own thread; a queue that is full drops the picture without waiting.
void BM_RecordOneBoardPicture(benchmark::State& state) {
    Form1 board;
    board.setZoom(static_cast<int>(state.range(0)));
    board.show();
    const QSize size = board.size();
    VideoWriter::Options options;
    QTemporaryDir folder;
    options.file.path = folder.filePath(QStringLiteral("board.mp4"));
    options.file.format = VideoFormat::Mp4;
    options.file.frameSize = size;
    options.minFreeBytes = 0;
    int64_t timeUs = 0;
    QString error;
    auto writer = VideoWriter::start(options, {}, error);
    if (!writer) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    PictureBuffers buffers;
    for (auto _ : state) {
        QImage& image = buffers.take(size, QImage::Format_RGB32);
        board.render(&image);
        writer->addFrame(image, timeUs);
        timeUs += 1'000'000 / options.file.fps;
    }
    state.counters["width"] = size.width();
    state.counters["height"] = size.height();
}
BENCHMARK(BM_RecordOneBoardPicture)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
