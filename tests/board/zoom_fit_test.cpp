/*
 * Checks which zooms of the board fit a given screen area, and which zoom is shown when the stored
 * one does not fit. The first table asks about every zoom from 1 to 4 for each area, with sizes
 * exactly at a limit and one pixel below it; the second gives a stored zoom and an area and
 * expects the zoom to show.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/zoom_fit.h"

namespace {

struct FitCase {
    const char* name;
    QSize area;
    // Whether ×1 to ×4 fit.
    bool fits[4];
};

class ZoomFit : public testing::TestWithParam<FitCase> {};

TEST_P(ZoomFit, OffersTheZoomsAtWhichTheWholeBoardIsOnTheScreen) {
    const FitCase& c = GetParam();
    for (int zoom = 1; zoom <= 4; ++zoom) {
        // Zooms count from 1 and the array from 0, so ×1 is looked up in fits[0].
        EXPECT_EQ(zoomFits(zoom, c.area), c.fits[zoom - 1]) << "×" << zoom;
    }
}

// The board is 631 × 284 pixels: ×2 1262 × 568, ×3 1893 × 852, ×4 2524 × 1136.
const FitCase kFitCases[] = {
    {"1280_by_800", QSize(1280, 800), {true, true, false, false}},
    {"1280_by_800_under_a_desktop_bar", QSize(1280, 776), {true, true, false, false}},
    {"1024_by_768", QSize(1024, 768), {true, false, false, false}},
    {"exactly_x2", QSize(1262, 568), {true, true, false, false}},
    {"one_pixel_too_narrow_for_x2", QSize(1261, 568), {true, false, false, false}},
    {"one_pixel_too_low_for_x2", QSize(1262, 567), {true, false, false, false}},
    {"1920_by_1080", QSize(1920, 1080), {true, true, true, false}},
    {"exactly_x4", QSize(2524, 1136), {true, true, true, true}},
    {"3840_by_2160", QSize(3840, 2160), {true, true, true, true}},
    // Wide enough for ×4 but only as high as ×2 needs.
    {"a_wide_low_strip", QSize(3000, 600), {true, true, false, false}},
    // ×1 even where the board does not fit: it is never shown smaller.
    {"smaller_than_the_board", QSize(600, 200), {true, false, false, false}},
    {"no_screen", QSize(), {true, false, false, false}},
};

// The name function puts the case's name in the test's name; GoogleTest accepts only letters,
// digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Table, ZoomFit, testing::ValuesIn(kFitCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FittingCase {
    int stored;
    QSize area;
    int shown;
};

class FittingZoom : public testing::TestWithParam<FittingCase> {};

TEST_P(FittingZoom, AStoredZoomThatDoesNotFitComesUpAtTheLargestThatDoes) {
    const FittingCase& c = GetParam();
    EXPECT_EQ(fittingZoom(c.stored, c.area), c.shown);
}

// On 1280 × 800 a stored 4 or 3 comes down to 2, as ×3 would need 1893 × 852, while a stored 1
// stays 1: room to spare never raises it. QSize() is an invalid size, and gives 1.
INSTANTIATE_TEST_SUITE_P(
    Table, FittingZoom,
    testing::Values(FittingCase{4, QSize(1280, 800), 2}, FittingCase{3, QSize(1280, 800), 2},
                    FittingCase{2, QSize(1280, 800), 2}, FittingCase{1, QSize(1280, 800), 1},
                    FittingCase{4, QSize(1920, 1080), 3}, FittingCase{4, QSize(2560, 1440), 4},
                    FittingCase{4, QSize(1024, 768), 1}, FittingCase{4, QSize(), 1}));

}  // namespace
