// hakobe-tool chimei --zoom and --led: the strip's picture enlarged as a zoomed board shows it.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "tests/tool_run.h"

namespace {

constexpr QRgb kBack = 0xFF808080;

// Converting to RGB32 lets pictures be compared by colour, whatever pixel format the PNG was read
// back in. A failed run is reported here but does not end the calling test.
QImage picture(const QTemporaryDir& dir, const QString& name, const QStringList& flags) {
    const QString path = dir.filePath(name);
    const ToolRun run =
        runHakobeTool(QStringList{"chimei", "駅前総合病院"} + flags + QStringList{"--png", path});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

class ChimeiToolZoom : public ::testing::TestWithParam<int> {
  protected:
    QTemporaryDir dir;
};

TEST_P(ChimeiToolZoom, EnlargesEveryDotAndDrawsLedsOnlyWhenAsked) {
    const int zoom = GetParam();
    const QImage plain = picture(dir, "plain.png", {});
    const QImage zoomed = picture(dir, "zoomed.png", {"--zoom", QString::number(zoom)});
    const QImage leds = picture(dir, "leds.png", {"--zoom", QString::number(zoom), "--led"});
    // Six characters of 32 pixels each give the height of 192.
    ASSERT_EQ(plain.size(), QSize(37, 192));
    ASSERT_EQ(zoomed.size(), plain.size() * zoom);
    ASSERT_EQ(leds.size(), plain.size() * zoom);
    int lit = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb pixel = plain.pixel(x, y);
            ASSERT_EQ(zoomed.pixel(zoom * x, zoom * y), pixel) << x << "," << y;
            // The first and last pixel of each enlarged square are compared, so a square shifted
            // or smoothed at these corners fails. With zoom 3, dot (4, 6) covers 12 to 14 across
            // and 18 to 20 down.
            ASSERT_EQ(zoomed.pixel(zoom * x + zoom - 1, zoom * y + zoom - 1), pixel);
            if (pixel != kBack) {
                ++lit;
                // A round LED reaches past its square along the row.
                EXPECT_NE(leds.pixel(zoom * x - 1, zoom * y + zoom / 2), kBack);
            }
        }
    }
    // Without this a blank picture would pass, since the LED check runs only for lit dots.
    EXPECT_GT(lit, 100);
    EXPECT_NE(leds, zoomed);
}

INSTANTIATE_TEST_SUITE_P(Zooms, ChimeiToolZoom, ::testing::Values(2, 3, 4));

TEST(ChimeiTool, RefusesAZoomOutOfRangeAndLedsAtOneChangeNothing) {
    QTemporaryDir dir;
    // 0 and 5 lie just outside the accepted 2 to 4 and the plain size of 1; "x" is not a number.
    for (const char* zoom : {"0", "5", "x"}) {
        const ToolRun run = runHakobeTool({"chimei", "駅", "--zoom", zoom});
        EXPECT_NE(run.exitCode, 0) << zoom;
        EXPECT_TRUE(run.errors.contains("--zoom")) << run.errors.toStdString();
    }
    EXPECT_EQ(picture(dir, "a.png", {"--led"}), picture(dir, "b.png", {}));
}

}  // namespace
