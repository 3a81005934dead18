#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "recording/video_writer.h"
#include "tests/recording/media_probe.h"

namespace {

constexpr int kFps = 30;
constexpr int kRate = 44100;
constexpr int kChannels = 2;

// The colour of the middle of picture `index`: a new one every ten pictures, far enough apart
// that no encoder's loss turns one into another.
QColor patchColour(int index) {
    static const QColor colours[] = {{220, 40, 40},  {40, 200, 60},  {40, 60, 220},
                                     {230, 200, 40}, {200, 60, 200}, {40, 200, 210}};
    return colours[(index / 10) % 6];
}

QImage picture(int index, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.fillRect(QRect(QPoint(size.width() / 4, size.height() / 4), size / 2),
                     patchColour(index));
    // A moving mark, so that no two pictures are alike.
    painter.fillRect(QRect(index * 4 % size.width(), 0, 4, 6), Qt::white);
    return image;
}

// The average colour of the middle eighth, as the eye would see the patch.
QColor middleOf(const QImage& image) {
    const QRect middle(image.width() * 7 / 16, image.height() * 7 / 16, image.width() / 8,
                       image.height() / 8);
    int64_t r = 0, g = 0, b = 0, n = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        for (int x = middle.left(); x <= middle.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            r += qRed(pixel);
            g += qGreen(pixel);
            b += qBlue(pixel);
            ++n;
        }
    }
    return QColor(int(r / n), int(g / n), int(b / n));
}

void expectNear(const QColor& seen, const QColor& fed) {
    EXPECT_NEAR(seen.red(), fed.red(), 24) << "red";
    EXPECT_NEAR(seen.green(), fed.green(), 24) << "green";
    EXPECT_NEAR(seen.blue(), fed.blue(), 24) << "blue";
}

// A 440 Hz tone at half the full level, handed over as fast as the writer asks.
VideoWriter::AudioSource tone(int frames) {
    auto samples = std::make_shared<std::vector<int16_t>>();
    for (int i = 0; i < frames; ++i) {
        const auto value = int16_t(16384 * std::sin(2 * M_PI * 440 * i / kRate));
        for (int c = 0; c < kChannels; ++c) samples->push_back(value);
    }
    auto read = std::make_shared<size_t>(0);
    return [samples, read](int16_t* out, int maxFrames) {
        const size_t left = (samples->size() - *read) / kChannels;
        const int frames = int(std::min<size_t>(left, size_t(maxFrames)));
        std::copy_n(samples->data() + *read, size_t(frames) * kChannels, out);
        *read += size_t(frames) * kChannels;
        return frames;
    };
}

VideoWriter::Options optionsFor(const QString& path, VideoFormat format, QSize size) {
    VideoWriter::Options options;
    options.file.path = path;
    options.file.format = format;
    options.file.frameSize = size;
    options.file.fps = kFps;
    options.file.sampleRate = kRate;
    options.file.channels = kChannels;
    // The test folder's disk may be nearly full.
    options.minFreeBytes = 0;
    // Pictures come here faster than in real time: none is dropped for it.
    options.queuedPictures = 1000;
    return options;
}

int64_t microsecondsOf(int index) { return int64_t(index) * 1'000'000 / kFps; }

class ClipTest : public ::testing::TestWithParam<VideoFormat> {};

// Two seconds of pictures and a tone, read back as a player reads them.
TEST_P(ClipTest, ATwoSecondClipReadsBackWithItsPicturesAndSound) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("clip.") + videoFormatName(GetParam()));
    const QSize size(320, 240);
    QString error;
    auto writer = VideoWriter::start(optionsFor(path, GetParam(), size), tone(2 * kRate), error);
    ASSERT_NE(writer, nullptr) << error.toStdString();
    for (int i = 0; i < 2 * kFps; ++i) writer->addFrame(picture(i, size), microsecondsOf(i));
    const VideoWriter::Summary summary = writer->finish();

    EXPECT_TRUE(summary.error.isEmpty()) << summary.error.toStdString();
    EXPECT_EQ(summary.frames, 2 * kFps);
    EXPECT_EQ(summary.droppedFrames, 0);
    EXPECT_EQ(summary.repeatedFrames, 0);
    EXPECT_TRUE(summary.audio);
    EXPECT_EQ(summary.size, size);
    EXPECT_NEAR(summary.durationMs, 2000, 40);

    const MediaProbe probe = probeMedia(path);
    ASSERT_TRUE(probe.opened);
    EXPECT_EQ(probe.videoStreams, 1);
    EXPECT_EQ(probe.audioStreams, 1);
    EXPECT_EQ(probe.videoSize, size);
    EXPECT_NEAR(probe.durationSeconds, 2.0, 0.04);
    EXPECT_EQ(probe.decodedFrames, 2 * kFps);
    EXPECT_GT(probe.audioPeak, 0.35) << "the tone is heard";
    EXPECT_LT(probe.audioPeak, 0.7) << "at the level it was fed";

    for (int index : {5, 25, 47}) {
        SCOPED_TRACE(index);
        const std::optional<QImage> shown = frameAt(path, (index + 0.5) / kFps);
        ASSERT_TRUE(shown.has_value());
        expectNear(middleOf(*shown), patchColour(index));
    }
}

INSTANTIATE_TEST_SUITE_P(WithSound, ClipTest,
                         ::testing::Values(VideoFormat::Mp4, VideoFormat::WebM),
                         [](const auto& info) {
                             return videoFormatName(info.param).toStdString();
                         });

class LoopTest : public ::testing::TestWithParam<VideoFormat> {};

// The loops have no sound even when there is some, and every picture fed.
TEST_P(LoopTest, ALoopHasEveryPictureAndNoSound) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("loop.") + videoFormatName(GetParam()));
    const QSize size(161, 73);
    QString error;
    auto writer = VideoWriter::start(optionsFor(path, GetParam(), size), tone(kRate), error);
    ASSERT_NE(writer, nullptr) << error.toStdString();
    for (int i = 0; i < 24; ++i) writer->addFrame(picture(i, size), microsecondsOf(i));
    const VideoWriter::Summary summary = writer->finish();
    EXPECT_TRUE(summary.error.isEmpty()) << summary.error.toStdString();
    EXPECT_FALSE(summary.audio);
    EXPECT_EQ(summary.frames, 24);

    const MediaProbe probe = probeMedia(path);
    ASSERT_TRUE(probe.opened);
    EXPECT_EQ(probe.videoStreams, 1);
    EXPECT_EQ(probe.audioStreams, 0);
    EXPECT_EQ(probe.videoSize, size);
    EXPECT_EQ(probe.decodedFrames, 24);
    const std::optional<QImage> shown = frameAt(path, 15.5 / kFps);
    ASSERT_TRUE(shown.has_value());
    expectNear(middleOf(*shown), patchColour(15));
}

INSTANTIATE_TEST_SUITE_P(WithoutSound, LoopTest,
                         ::testing::Values(VideoFormat::Apng, VideoFormat::Gif),
                         [](const auto& info) {
                             return videoFormatName(info.param).toStdString();
                         });

// H.264 halves the colour planes, so an odd board size gets one more row, a copy of the last;
// VP9 keeps the size as it is.
TEST(VideoWriterTest, AnOddSizeIsKeptWhereTheFormatAllows) {
    QTemporaryDir folder;
    const QSize board(630, 285);
    for (const auto& [format, expected] :
         {std::pair{VideoFormat::Mp4, QSize(630, 286)}, std::pair{VideoFormat::WebM, board}}) {
        SCOPED_TRACE(videoFormatName(format).toStdString());
        const QString path = folder.filePath(QStringLiteral("odd.") + videoFormatName(format));
        QString error;
        auto writer = VideoWriter::start(optionsFor(path, format, board), tone(kRate / 2), error);
        ASSERT_NE(writer, nullptr) << error.toStdString();
        for (int i = 0; i < 15; ++i) writer->addFrame(picture(i, board), microsecondsOf(i));
        EXPECT_EQ(writer->finish().size, expected);
        const MediaProbe probe = probeMedia(path);
        EXPECT_EQ(probe.videoSize, expected);
        EXPECT_EQ(probe.decodedFrames, 15);
    }
}

// Two pictures for one frame drop the later; a gap is filled with the last picture, so that
// the pictures stay at their times beside the sound.
TEST(VideoWriterTest, PicturesOffTheFrameClockAreDroppedOrRepeatedAndCounted) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("gaps.mp4"));
    const QSize size(160, 120);
    QString error;
    auto writer = VideoWriter::start(optionsFor(path, VideoFormat::Mp4, size), tone(kRate), error);
    ASSERT_NE(writer, nullptr) << error.toStdString();
    writer->addFrame(picture(0, size), 0);
    writer->addFrame(picture(40, size), 5'000);  // the same frame
    writer->addFrame(picture(10, size), microsecondsOf(10));
    writer->addFrame(picture(20, size), microsecondsOf(20));
    const VideoWriter::Summary summary = writer->finish();
    EXPECT_EQ(summary.frames, 21);
    EXPECT_EQ(summary.droppedFrames, 1);
    EXPECT_EQ(summary.repeatedFrames, 18);
    EXPECT_NEAR(summary.durationMs, 1000, 1) << "all of the second of sound is kept";

    const MediaProbe probe = probeMedia(path);
    EXPECT_EQ(probe.decodedFrames, 21);
    const std::optional<QImage> repeated = frameAt(path, 9.5 / kFps);
    ASSERT_TRUE(repeated.has_value());
    expectNear(middleOf(*repeated), patchColour(0));
}

// A disk about to fill stops the recording with a message and leaves a file that plays.
TEST(VideoWriterTest, TooLittleFreeSpaceStopsTheRecordingWithAPlayableFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("full.mp4"));
    const QSize size(160, 120);
    VideoWriter::Options options = optionsFor(path, VideoFormat::Mp4, size);
    options.minFreeBytes = std::numeric_limits<int64_t>::max();
    QString error;
    auto writer = VideoWriter::start(options, tone(kRate), error);
    ASSERT_NE(writer, nullptr) << error.toStdString();
    for (int i = 0; i < 30 && !writer->hasStopped(); ++i) {
        writer->addFrame(picture(i, size), microsecondsOf(i));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(writer->hasStopped());
    const VideoWriter::Summary summary = writer->finish();
    EXPECT_TRUE(summary.error.contains(QStringLiteral("空き"))) << summary.error.toStdString();
    EXPECT_LT(summary.frames, 30);

    const MediaProbe probe = probeMedia(path);
    ASSERT_TRUE(probe.opened);
    EXPECT_EQ(probe.videoStreams, 1);
    EXPECT_EQ(probe.decodedFrames, summary.frames);
    EXPECT_GE(probe.decodedFrames, 1);
}

// A writer that goes without being finished, as when the program is closed, finishes its file.
TEST(VideoWriterTest, AWriterThatGoesFinishesItsFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("closed.webm"));
    const QSize size(160, 120);
    {
        QString error;
        auto writer =
            VideoWriter::start(optionsFor(path, VideoFormat::WebM, size), tone(kRate), error);
        ASSERT_NE(writer, nullptr) << error.toStdString();
        for (int i = 0; i < kFps; ++i) writer->addFrame(picture(i, size), microsecondsOf(i));
    }
    const MediaProbe probe = probeMedia(path);
    ASSERT_TRUE(probe.opened);
    EXPECT_EQ(probe.decodedFrames, kFps);
    EXPECT_NEAR(probe.durationSeconds, 1.0, 0.02);
}

// Only a regular file is written over; a folder in the way is left as it is.
TEST(VideoWriterTest, APathThatIsNoRegularFileIsRefused) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("taken.mp4"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.mp4")));
    QString error;
    auto writer =
        VideoWriter::start(optionsFor(path, VideoFormat::Mp4, QSize(64, 48)), tone(kRate), error);
    EXPECT_EQ(writer, nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("普通のファイルではない"))) << error.toStdString();
    EXPECT_TRUE(QFileInfo(path).isDir());
}

}  // namespace
