// What the board shows of a stop the editor selects: the stop display's rules for fares,
// late night, the start section, information digits and the stop name.
#include <gtest/gtest.h>

#include "editor/board_stop.h"
#include "platform/runtime_error.h"
#include "settings/plain_options.h"

namespace {

// Only record 1 is filled in; the other two keep their defaults. Cols counts from 0, so Cols[0] is
// what the tests call cell 1, and Cols[44] is Col(45), beyond the 40 cells.
std::vector<FareRecord> route() {
    std::vector<FareRecord> records(3);
    records[1].name = "\x96\x7B\x92\xAC";  // 本町
    records[1].SeiriNum = 2;
    records[1].Cols[0] = 210;
    records[1].Cols[1] = 0;
    records[1].Cols[2] = -1;
    // 16384 is the smallest fare whose double, 32768, no longer fits 16 bits signed.
    records[1].Cols[3] = 16384;
    records[1].Cols[44] = 7;
    return records;
}

// With the default start section 1, no cell lies below the start, so no fare is held back.
BoardStopRequest request(int row, bool lateNight = false, int16_t startSection = 1) {
    BoardStopRequest r;
    r.row = row;
    r.lateNight = lateNight;
    r.startSection = startSection;
    return r;
}

// Takes the cell number counted from 1, so i must be at least 1.
QString cell(const BoardStop& stop, int i) { return valueText(stop.cells[i - 1]); }

TEST(BoardStop, FaresAndNameAsTheStopDisplaySendsThem) {
    PlainOptions options;
    const BoardStop stop = boardStop(route(), request(1), options);
    EXPECT_EQ(stop.chimei, "本町");
    EXPECT_EQ(cell(stop, 1), "210");
    EXPECT_EQ(cell(stop, 3), "-1");
    EXPECT_EQ(cell(stop, 4), "16384");
    EXPECT_FALSE(stop.error);
}

TEST(BoardStop, LateNightDoublesAndStopsAtAnOverflowAsTheBoardDoes) {
    PlainOptions options;
    // Cells are filled in order: 210 becomes 420, 0 stays 0, -1 is left as it is, and the fourth
    // overflows, which ends the work before the name.
    const BoardStop stop = boardStop(route(), request(1, true), options);
    EXPECT_EQ(cell(stop, 1), "420");
    EXPECT_EQ(cell(stop, 2), "0");
    EXPECT_EQ(cell(stop, 3), "-1") << "-1 is never doubled";
    ASSERT_TRUE(stop.error);
    EXPECT_EQ(*stop.error, RuntimeError(err::Overflow).description());
    EXPECT_EQ(cell(stop, 4), "0") << "the failing cell keeps route setting's 0";
    EXPECT_EQ(stop.chimei, "") << "the name is sent last";
}

TEST(BoardStop, CellsBelowTheStartSectionStayAt0AndInformationDigitsOverwrite) {
    PlainOptions options;
    options.info.DegitOptInfo.InfoColUse = 1;
    // Both settings count from 0: column 44 is Col(45) and cell 39 is cell 40.
    options.info.DegitOptInfo.InfoColColumn = 44;
    options.info.DegitOptInfo.InfoColCell = 39;
    std::vector<FareRecord> records = route();
    records[1].Cols[3] = 170;
    const BoardStop stop = boardStop(records, request(1, false, 2), options);
    // Col(1) holds 210, so the 0 here comes from the start section 2.
    EXPECT_EQ(cell(stop, 1), "0");
    EXPECT_EQ(cell(stop, 2), "0");
    EXPECT_EQ(cell(stop, 4), "170");
    EXPECT_EQ(cell(stop, 40), "7") << "Col(45) on cell 40";
}

}  // namespace
