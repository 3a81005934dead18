#include <ctime>
#include <vector>

#include <benchmark/benchmark.h>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "board/widgets/form1.h"
#include "recording/media_file.h"
#include "recording/picture_buffers.h"
#include "recording/video_writer.h"

namespace {

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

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

// The writer's share, per frame of an MP4 without sound: what changed converted and the frame
// encoded, on x264's threads too, counted as the whole process's CPU. The board stands still
// (range 1 = 0) or a strip of it scrolls by a dot a frame, as a long stop name does (1);
// cores_at_30fps is what a recording at 30 frames a second costs beyond the drawing.
void BM_WriteBoardFrame(benchmark::State& state) {
    const int zoom = static_cast<int>(state.range(0));
    const bool scrolling = state.range(1) != 0;
    Form1 board;
    board.setZoom(zoom);
    board.show();
    QImage still(board.size(), QImage::Format_RGB32);
    board.render(&still);
    // Pictures that differ as the board's do from frame to frame, drawn before the clock runs;
    // a still board's come as copies, so that each is compared as a new picture would be.
    const QRect strip(0, still.height() / 6, still.width(), still.height() / 3);
    std::vector<QImage> pictures;
    for (int shift = 0; shift < 16; ++shift) {
        QImage picture = still.copy();
        if (scrolling) {
            QPainter painter(&picture);
            painter.drawImage(strip.topLeft() - QPoint(shift * zoom, 0), still, strip);
            painter.drawImage(strip.topLeft() + QPoint(strip.width() - shift * zoom, 0), still,
                              strip);
        }
        pictures.push_back(picture);
    }
    QTemporaryDir folder;
    MediaFile::Spec spec;
    spec.path = folder.filePath(QStringLiteral("board.mp4"));
    spec.format = VideoFormat::Mp4;
    spec.frameSize = still.size();
    QString error;
    std::unique_ptr<MediaFile> file = MediaFile::create(spec, error);
    if (!file) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    int64_t index = 0;
    const double cpuBefore = processCpuSeconds();
    for (auto _ : state) {
        error = file->writeFrame(pictures[size_t(index) % pictures.size()], index);
        ++index;
    }
    const double cpuSeconds = processCpuSeconds() - cpuBefore;
    if (!error.isEmpty()) state.SkipWithError(error.toStdString().c_str());
    state.counters["cores_at_30fps"] = cpuSeconds / double(index) * 30;
    state.counters["width"] = still.width();
    state.counters["height"] = still.height();
}
BENCHMARK(BM_WriteBoardFrame)
    ->ArgsProduct({{1, 4}, {0, 1}})
    ->ArgNames({"zoom", "scrolling"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
