// Recording the same run twice, alone on the machine: the run plays in real time, so a machine
// busy with other tests would stretch the simulator's own work by more than a frame.

#include "tests/recording/record_tool_fixture.h"

namespace {

TEST_F(RecordTool, RecordingTheSameRunTwiceGivesTheSameFramesAtTheSameTimes) {
    const ToolRun first = record(dir.filePath("first.webm"));
    const ToolRun second = record(dir.filePath("second.webm"));
    ASSERT_EQ(first.exitCode, 0) << first.errors.toStdString();
    ASSERT_EQ(second.exitCode, 0) << second.errors.toStdString();
    EXPECT_NEAR(onlyLine(first)["frames"].toDouble(), onlyLine(second)["frames"].toDouble(), 1);
    // The kind comes from the name when --format is not given.
    EXPECT_EQ(probeMedia(dir.filePath("first.webm")).videoSize, QSize(kBoardWidth, kBoardHeight));
    // The route shown after the quiet start, then the step once its sounds have played out.
    const std::vector<double> a = cellChanges(dir.filePath("first.webm"));
    const std::vector<double> b = cellChanges(dir.filePath("second.webm"));
    ASSERT_GE(a.size(), 2u);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        // One frame apart at most; WebM keeps times in whole milliseconds.
        EXPECT_NEAR(a[i], b[i], 1.0 / 30 + 0.002) << "change " << i;
    }
}

}  // namespace
