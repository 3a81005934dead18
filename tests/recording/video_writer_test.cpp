#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "recording/picture_buffers.h"
#include "recording/picture_changes.h"
#include "recording/rgb_to_yuv420.h"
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

// A picture's planes as an encoder frame holds them, filled with a mark that no conversion
// writes, so that rows left alone can be told.
struct Planes {
    explicit Planes(QSize size)
        : size(size),
          colourSize((size.width() + 1) / 2, (size.height() + 1) / 2),
          luma(size_t(size.width() * size.height()), kUntouched),
          blue(size_t(colourSize.width() * colourSize.height()), kUntouched),
          red(blue) {}
    Yuv420Planes view() {
        return {luma.data(), size.width(),       blue.data(), colourSize.width(),
                red.data(),  colourSize.width(), size};
    }
    int lumaAt(int x, int y) const { return luma[size_t(y * size.width() + x)]; }
    int blueAt(int x, int y) const { return blue[size_t(y * colourSize.width() + x)]; }
    int redAt(int x, int y) const { return red[size_t(y * colourSize.width() + x)]; }

    static constexpr uint8_t kUntouched = 7;
    QSize size;
    QSize colourSize;
    std::vector<uint8_t> luma, blue, red;
};

QImage filled(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// BT.601's video-range values, rounded from the standard's own weights: a player that reads
// the stream as SMPTE 170M, MPEG range shows these colours as they were drawn.
TEST(RgbToYuv420Test, ColoursGetTheirBt601VideoRangeValues) {
    struct Case {
        QColor colour;
        int luma, blue, red;
    };
    const Case cases[] = {
        {Qt::black, 16, 128, 128},
        {Qt::white, 235, 128, 128},
        {QColor(128, 128, 128), 126, 128, 128},
        {QColor(255, 0, 0), 81, 90, 240},
        {QColor(0, 255, 0), 145, 54, 34},
        {QColor(0, 0, 255), 41, 240, 110},
        {QColor(255, 160, 0), 162, 44, 181},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour.name().toStdString());
        Planes planes(QSize(2, 2));
        convertRowPairs(filled(QSize(2, 2), c.colour), 0, 1, planes.view());
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 2; ++x) EXPECT_NEAR(planes.lumaAt(x, y), c.luma, 1);
        }
        EXPECT_NEAR(planes.blueAt(0, 0), c.blue, 1);
        EXPECT_NEAR(planes.redAt(0, 0), c.red, 1);
    }
}

// Each 2 x 2 block's colour is its four pixels' average: a red row over a blue one gives the
// colour between them, a white dot on black none at all.
TEST(RgbToYuv420Test, ABlocksColourIsTheAverageOfItsPixels) {
    QImage redOverBlue = filled(QSize(2, 2), QColor(0, 0, 255));
    redOverBlue.setPixel(0, 0, qRgb(255, 0, 0));
    redOverBlue.setPixel(1, 0, qRgb(255, 0, 0));
    Planes mixed(QSize(2, 2));
    convertRowPairs(redOverBlue, 0, 1, mixed.view());
    EXPECT_NEAR(mixed.lumaAt(1, 0), 81, 1);
    EXPECT_NEAR(mixed.lumaAt(1, 1), 41, 1);
    EXPECT_NEAR(mixed.blueAt(0, 0), 165, 1);
    EXPECT_NEAR(mixed.redAt(0, 0), 175, 1);

    QImage dot = filled(QSize(2, 2), Qt::black);
    dot.setPixel(1, 1, qRgb(255, 255, 255));
    Planes grey(QSize(2, 2));
    convertRowPairs(dot, 0, 1, grey.view());
    EXPECT_EQ(grey.lumaAt(0, 0), 16);
    EXPECT_EQ(grey.lumaAt(1, 1), 235);
    EXPECT_EQ(grey.blueAt(0, 0), 128);
    EXPECT_EQ(grey.redAt(0, 0), 128);
}

// A 3 x 3 picture with a red last column and a blue last row: planes a column and a row larger
// (H.264's even size) repeat them, planes of its own size (VP9) take the colour of the half
// block from the last column alone.
TEST(RgbToYuv420Test, TheLastColumnAndRowFillThePlanesBeyondThePicture) {
    QImage picture = filled(QSize(3, 3), Qt::black);
    for (int y = 0; y < 3; ++y) picture.setPixel(2, y, qRgb(255, 0, 0));
    for (int x = 0; x < 3; ++x) picture.setPixel(x, 2, qRgb(0, 0, 255));
    for (const QSize size : {QSize(4, 4), QSize(3, 3)}) {
        SCOPED_TRACE(size.width());
        Planes planes(size);
        convertRowPairs(picture, 0, rowPairsOf(3), planes.view());
        for (int y = 0; y < size.height(); ++y) {
            EXPECT_EQ(planes.lumaAt(0, y), y < 2 ? 16 : 41) << y;
            for (int x = 2; x < size.width(); ++x) EXPECT_EQ(planes.lumaAt(x, y), y < 2 ? 81 : 41);
        }
        // Red over red in the top right block; the bottom row's blocks are blue over blue.
        EXPECT_NEAR(planes.blueAt(1, 0), 90, 1);
        EXPECT_NEAR(planes.redAt(1, 0), 240, 1);
        EXPECT_NEAR(planes.blueAt(0, 1), 240, 1);
        EXPECT_NEAR(planes.redAt(1, 1), 110, 1);
    }
}

// Only the pairs asked for are written: the encoder's frame keeps the rest from before.
TEST(RgbToYuv420Test, RowPairsNotAskedForAreLeftAsTheyAre) {
    Planes planes(QSize(4, 6));
    convertRowPairs(filled(QSize(4, 6), Qt::white), 1, 2, planes.view());
    for (int y = 0; y < 6; ++y) {
        EXPECT_EQ(planes.lumaAt(3, y), y == 2 || y == 3 ? 235 : Planes::kUntouched) << y;
    }
    EXPECT_EQ(planes.blueAt(0, 0), Planes::kUntouched);
    EXPECT_EQ(planes.blueAt(0, 1), 128);
    EXPECT_EQ(planes.redAt(1, 2), Planes::kUntouched);
}

std::vector<std::pair<int, int>> pairsOf(const std::vector<PictureChanges::Band>& bands) {
    std::vector<std::pair<int, int>> pairs;
    for (const PictureChanges::Band& band : bands) pairs.emplace_back(band.firstPair, band.endPair);
    return pairs;
}

// A change in a row makes its pair change; neighbouring pairs make one band. The picture is 11
// rows high, so its last pair has one row.
TEST(PictureChangesTest, ChangedRowsAreFoundInBandsOfRowPairs) {
    struct Case {
        std::vector<int> rows;
        std::vector<std::pair<int, int>> bands;
    };
    const Case cases[] = {
        {{}, {}},           {{0}, {{0, 1}}},    {{3}, {{1, 2}}},
        {{2, 3}, {{1, 2}}}, {{3, 4}, {{1, 3}}}, {{1, 7}, {{0, 1}, {3, 4}}},
        {{10}, {{5, 6}}},
    };
    const QImage before = filled(QSize(9, 11), Qt::black);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.rows));
        PictureChanges changes;
        EXPECT_EQ(pairsOf(changes.changedBands(before)), (std::vector<std::pair<int, int>>{{0, 6}}))
            << "all of the first picture";
        QImage after = before.copy();
        // The last column, so that a comparison that stops short of the row's end misses it.
        for (int row : c.rows) after.setPixel(8, row, qRgb(0, 0, 1));
        EXPECT_EQ(pairsOf(changes.changedBands(after)), c.bands);
        EXPECT_TRUE(changes.changedBands(after).empty()) << "the same picture again";
    }
}

TEST(PictureChangesTest, APictureOfAnotherSizeIsAllNew) {
    PictureChanges changes;
    changes.changedBands(filled(QSize(9, 11), Qt::black));
    EXPECT_EQ(pairsOf(changes.changedBands(filled(QSize(9, 12), Qt::black))),
              (std::vector<std::pair<int, int>>{{0, 6}}));
}

// Where a picture differs from the one before in a band of rows only, the file shows the band
// anew and the rest as it was. The band starts and ends on odd rows, halfway into the pairs
// that the colour is taken from; the picture's odd size is padded by H.264, kept by VP9. Greys
// only, so that the colour shared by two rows never mixes.
class BandTest : public ::testing::TestWithParam<VideoFormat> {};

TEST_P(BandTest, APictureChangedInABandShowsTheBandAndTheRestAsTheyAre) {
    const QSize size(161, 75);
    const QRect band(0, 33, 161, 13);
    const QColor dark(20, 20, 20), grey(128, 128, 128), light(200, 200, 200), white(Qt::white);
    QImage base(size, QImage::Format_RGB32);
    {
        QPainter painter(&base);
        painter.fillRect(QRect(0, 0, 80, 60), dark);
        painter.fillRect(QRect(80, 0, 81, 60), grey);
        painter.fillRect(QRect(0, 60, 161, 15), light);
    }
    QImage banded = base.copy();
    QPainter(&banded).fillRect(band, white);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("band.") + videoFormatName(GetParam()));
    QString error;
    auto writer = VideoWriter::start(optionsFor(path, GetParam(), size), tone(kRate), error);
    ASSERT_NE(writer, nullptr) << error.toStdString();
    for (int i = 0; i < 30; ++i) {
        writer->addFrame(i >= 10 && i < 20 ? banded : base, microsecondsOf(i));
    }
    ASSERT_TRUE(writer->finish().error.isEmpty());

    const auto expectGrey = [](const QImage& shown, int x, int y, const QColor& fed) {
        SCOPED_TRACE(testing::Message() << "at " << x << "," << y);
        ASSERT_TRUE(shown.valid(x, y));
        expectNear(shown.pixelColor(x, y), fed);
    };
    const std::optional<QImage> withBand = frameAt(path, 15.5 / kFps);
    ASSERT_TRUE(withBand.has_value());
    const int right = withBand->width() - 1;
    const int bottom = withBand->height() - 1;
    for (int y : {band.top(), band.top() + 6, band.bottom()}) {
        expectGrey(*withBand, 40, y, white);
        expectGrey(*withBand, 120, y, white);
        expectGrey(*withBand, right, y, white);
    }
    expectGrey(*withBand, 40, 20, dark);
    expectGrey(*withBand, right, 20, grey);
    expectGrey(*withBand, 120, 52, grey);
    expectGrey(*withBand, 40, bottom, light);
    expectGrey(*withBand, right, bottom, light);

    const std::optional<QImage> after = frameAt(path, 25.5 / kFps);
    ASSERT_TRUE(after.has_value());
    expectGrey(*after, 40, band.top(), dark);
    expectGrey(*after, right, band.bottom(), grey);
}

INSTANTIATE_TEST_SUITE_P(FourTwoZero, BandTest,
                         ::testing::Values(VideoFormat::Mp4, VideoFormat::WebM),
                         [](const auto& info) {
                             return videoFormatName(info.param).toStdString();
                         });

// An image handed on is not given out again while it is held; once let go of, it is, with
// what was drawn in it. A new one is black, as where no window draws.
TEST(PictureBuffersTest, AnImageIsUsedAgainOnlyOnceNoOneElseHoldsIt) {
    PictureBuffers buffers;
    const QSize size(64, 48);
    QImage& first = buffers.take(size, QImage::Format_RGB32);
    EXPECT_EQ(first.pixel(0, 0), qRgb(0, 0, 0));
    first.fill(Qt::red);
    const uchar* firstPixels = first.constBits();
    std::optional<QImage> held = first;

    const QImage& second = buffers.take(size, QImage::Format_RGB32);
    EXPECT_NE(second.constBits(), firstPixels);
    EXPECT_EQ(second.pixel(63, 47), qRgb(0, 0, 0));
    EXPECT_EQ(held->pixel(0, 0), QColor(Qt::red).rgb());

    held.reset();
    const QImage& again = buffers.take(size, QImage::Format_RGB32);
    EXPECT_EQ(again.constBits(), firstPixels);
    EXPECT_EQ(again.pixel(0, 0), QColor(Qt::red).rgb());
    EXPECT_NE(buffers.take(QSize(32, 48), QImage::Format_RGB32).constBits(), firstPixels);
}

// Pictures drawn into images used again, handed over faster than they are encoded, are
// recorded as they were drawn: none is drawn over while the writer still holds it.
TEST(VideoWriterTest, PicturesInImagesUsedAgainAreRecordedAsTheyWereDrawn) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("reused.mp4"));
    const QSize size(320, 240);
    QString error;
    auto writer = VideoWriter::start(optionsFor(path, VideoFormat::Mp4, size), tone(kRate), error);
    ASSERT_NE(writer, nullptr) << error.toStdString();
    PictureBuffers buffers;
    for (int i = 0; i < 2 * kFps; ++i) {
        QImage& image = buffers.take(size, QImage::Format_RGB32);
        QPainter(&image).drawImage(0, 0, picture(i, size));
        writer->addFrame(image, microsecondsOf(i));
    }
    const VideoWriter::Summary summary = writer->finish();
    EXPECT_EQ(summary.frames, 2 * kFps);
    EXPECT_EQ(summary.droppedFrames, 0);
    for (int index : {5, 15, 25, 35, 47, 55}) {
        SCOPED_TRACE(index);
        const std::optional<QImage> shown = frameAt(path, (index + 0.5) / kFps);
        ASSERT_TRUE(shown.has_value());
        expectNear(middleOf(*shown), patchColour(index));
    }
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
