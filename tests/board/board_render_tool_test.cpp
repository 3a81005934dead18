// hakobe-tool render --board with --zoom and --led: the board's picture enlarged, also where
// the screen has two device pixels to a pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const QRect kStripInside(34, 45, 33, 192);  // the stop-name frame's inside on the board

struct Rendered {
    int exitCode = -1;
    QImage board;
    QByteArray errors;
};

Rendered render(const QStringList& flags, int scaleFactor = 1) {
    QTemporaryDir dir;
    const QString path = dir.filePath("board.png");
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_SCALE_FACTOR", QString::number(scaleFactor));
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(HAKOBE_TOOL),
               QStringList{"render", "--fare-dir", HAKOBE_SAMPLE_FARE, "--route", "123",
                           "--section", "2", "--board", path} +
                   flags);
    EXPECT_TRUE(tool.waitForFinished(60000));
    return {tool.exitCode(), QImage(path).convertToFormat(QImage::Format_RGB32),
            tool.readAllStandardError()};
}

// Every `step`-th pixel of `zoomed` against the pixel of `unzoomed` it enlarges; pixels inside
// `skip` (board pixels) are left out.
int mismatches(const QImage& unzoomed, const QImage& zoomed, int zoom, const QRect& skip = {},
               int step = 3) {
    int wrong = 0;
    for (int y = 0; y < zoomed.height(); y += step) {
        for (int x = 0; x < zoomed.width(); x += step) {
            if (!skip.contains(x / zoom, y / zoom) &&
                zoomed.pixel(x, y) != unzoomed.pixel(x / zoom, y / zoom)) {
                ++wrong;
            }
        }
    }
    return wrong;
}

// Each run sets a route, with the lamp test's three seconds: a few runs cover the zooms.
TEST(RenderZoom, TheBoardEnlargedIsTheBoardPixelForPixelUntilLedsRoundTheDots) {
    const Rendered one = render({});
    const Rendered two = render({"--zoom", "2"});
    const Rendered fourLeds = render({"--zoom", "4", "--led"});
    const Rendered oneLeds = render({"--led"});
    ASSERT_EQ(one.exitCode, 0) << one.errors.toStdString();
    ASSERT_EQ(one.board.size(), QSize(631, 284));
    ASSERT_EQ(two.board.size(), QSize(1262, 568));
    ASSERT_EQ(fourLeds.board.size(), QSize(2524, 1136));
    EXPECT_EQ(mismatches(one.board, two.board, 2), 0);
    // LEDs change the inside of the stop-name frame only, and nothing at ×1.
    EXPECT_EQ(mismatches(one.board, fourLeds.board, 4, kStripInside), 0);
    EXPECT_GT(mismatches(one.board, fourLeds.board, 4, {}, 1), 40);
    EXPECT_EQ(mismatches(one.board, oneLeds.board, 1, {}, 1), 0);
}

TEST(RenderZoomDevicePixels, TheBoardUsesTheScreensDevicePixelsAndEnlargesThem) {
    // At two device pixels to a pixel the board at its own size is drawn in device pixels,
    // and enlarged each device pixel becomes a square.
    const Rendered one = render({}, 2);
    const Rendered zoomed = render({"--zoom", "2"}, 2);
    ASSERT_EQ(one.exitCode, 0) << one.errors.toStdString();
    ASSERT_EQ(one.board.size(), QSize(1262, 568));
    ASSERT_EQ(zoomed.board.size(), QSize(2524, 1136));
    EXPECT_EQ(mismatches(one.board, zoomed.board, 2), 0);
}

TEST(RenderZoomFlags, AZoomOutsideOneToFourIsRefused) {
    for (const char* zoom : {"0", "5", "two"}) {
        const Rendered refused = render({"--zoom", zoom});
        EXPECT_NE(refused.exitCode, 0) << zoom;
        EXPECT_TRUE(refused.errors.contains("--zoom")) << refused.errors.toStdString();
    }
}

}  // namespace
