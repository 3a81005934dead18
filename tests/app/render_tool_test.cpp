// hakobe-tool render: the real windows started offscreen by the tool, on a route made here.

#include <optional>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPoint>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/cp932.h"
#include "tests/control/fare_bytes.h"
#include "tests/tool_run.h"

namespace {

// Puts the subcommand in front of the arguments, so the tests pass only options.
ToolRun render(const QStringList& args) {
    return runHakobeTool(QStringList{"render"} + args, 60000);
}

// Trimming drops the final newline, which would otherwise count as a second line. Text that is not
// a JSON object gives an empty one, whose strings read as "" and numbers as 0, so compare result
// with a word before relying on the other keys.
QJsonObject onlyLine(const ToolRun& run) {
    const QByteArrayList lines = run.output.trimmed().split('\n');
    EXPECT_EQ(lines.size(), 1) << run.output.toStdString();
    return QJsonDocument::fromJson(lines.value(0)).object();
}

// Stop e is named 停<e>; its fare for ticket k is 10 * e + k.
void writeRoute(const QString& path, int records) {
    QByteArray bytes;
    // The record count comes first in the file, ahead of the records.
    fare_bytes::appendInt16(bytes, records);
    for (int e = 1; e <= records; ++e) {
        bytes.append(fare_bytes::record(*cp932::encode(QStringLiteral("停%1").arg(e)), e,
                                        [e](int k) { return static_cast<int16_t>(10 * e + k); }));
    }
    fare_bytes::writeFile(path, bytes);
}

class RenderTool : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The file name has no leading zeros although the first test asks for 00123: the route is
        // looked up by its number.
        writeRoute(dir.filePath("123.hy3"), 5);
    }
    QTemporaryDir dir;
};

TEST_F(RenderTool, ShowsTheStopReachedAfterStepping) {
    const QString board = dir.filePath("board.png");
    const QString panel = dir.filePath("panel.png");
    const ToolRun run =
        render({"--fare-dir", dir.path(), "--route", "00123", "--section", "2", "--steps", "4",
                "--back", "1", "--late-night", "--board", board, "--panel", panel});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QJsonObject shown = onlyLine(run);
    EXPECT_EQ(shown["result"].toString(), "shown");
    EXPECT_EQ(shown["message"].toString(), "");
    // Rows 3, 4 and 5, where the fourth step stops (5 records), then back to row 4.
    EXPECT_EQ(shown["DataPos"].toInt(), 3);
    const QJsonArray cells = shown["cells"].toArray();
    ASSERT_EQ(cells.size(), 40);
    // Cell 1 keeps the 0 of the reset, which a cell shows as nothing.
    EXPECT_EQ(cells[0].toString(), "");
    for (int k = 2; k <= 40; ++k) {
        EXPECT_EQ(cells[k - 1].toString(), QString::number(2 * (10 * 4 + k))) << "cell " << k;
    }
    EXPECT_EQ(shown["chimei"].toString(), QStringLiteral("停4"));
    // Nothing failed on the way: no announcement folder is no problem.
    ASSERT_TRUE(shown.contains("status"));
    EXPECT_EQ(shown["status"].toString(), "");
    EXPECT_FALSE(QImage(board).isNull());
    EXPECT_FALSE(QImage(panel).isNull());
    // Offscreen, the windows cannot be raised or shaped; the tool does not print Qt's notes
    // on that.
    EXPECT_FALSE(run.errors.contains("This plugin does not support")) << run.errors.toStdString();
}

TEST_F(RenderTool, ReportsTheMessageOfAMissingRoute) {
    const ToolRun run = render({"--fare-dir", dir.path(), "--route", "9", "--section", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QJsonObject shown = onlyLine(run);
    EXPECT_EQ(shown["result"].toString(), "message");
    EXPECT_EQ(shown["message"].toString(),
              QStringLiteral("指定した系統のデータがありません...\r\nファイル：") +
                  QDir::toNativeSeparators(dir.filePath("9.hy3")));
    EXPECT_EQ(shown["DataPos"].toInt(), 0);
    const QJsonArray cells = shown["cells"].toArray();
    ASSERT_EQ(cells.size(), 40);
    for (const QJsonValue& cell : cells) EXPECT_EQ(cell.toString(), "");
    EXPECT_EQ(shown["chimei"].toString(), "");
}

// The status line names the last problem met without a box: here the step sound, played by the
// real player on its channel after the announcement file was refused at route setting.
TEST_F(RenderTool, TheStatusNamesTheLastProblemMetWithoutABox) {
    QFile tape(dir.filePath("123tp.csv"));
    ASSERT_TRUE(tape.open(QIODevice::WriteOnly));
    tape.write("one,1,2\r\ntwo,x,0\r\n");
    tape.close();
    QFile step(dir.filePath("step.wav"));
    ASSERT_TRUE(step.open(QIODevice::WriteOnly));
    step.write("this is no sound\n");
    step.close();

    const ToolRun refused = render(
        {"--fare-dir", dir.path(), "--tape-dir", dir.path(), "--route", "123", "--section", "1"});
    ASSERT_EQ(refused.exitCode, 0) << refused.errors.toStdString();
    EXPECT_EQ(onlyLine(refused)["status"].toString(),
              QStringLiteral("放送データを読めません：123tp.csv 2行目: 型が一致しません。"));

    const QString json = dir.filePath("settings.json");
    QFile file(json);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{
                                 {"OptionInfo",
                                  QJsonObject{
                                      {"DataDirInfo", QJsonObject{{"FareDataDir", dir.path()},
                                                                  {"TapeDataDir", dir.path()}}},
                                      {"SoundInfo", QJsonObject{{"SndStepAlways", -1},
                                                                {"SndStepByColumn", 0},
                                                                {"SndStepFile", step.fileName()}}},
                                  }},
                             })
                   .toJson());
    file.close();
    const QString settings = dir.filePath("sound.in4");
    ASSERT_EQ(runHakobeTool({"settings", "write", json, settings}).exitCode, 0);

    const ToolRun stepped =
        render({"--settings", settings, "--route", "123", "--section", "1", "--steps", "1"});
    ASSERT_EQ(stepped.exitCode, 0) << stepped.errors.toStdString();
    const QJsonObject shown = onlyLine(stepped);
    EXPECT_EQ(shown["DataPos"].toInt(), 1);
    EXPECT_EQ(
        shown["status"].toString(),
        QStringLiteral("音を鳴らせません（S2）：step.wav 中身を WAV・MP3・MIDI として読めません"));
}

}  // namespace

namespace {

// The first pixel where two pictures differ, or nothing when they are the same size and the
// same pixel for pixel.
std::optional<QPoint> firstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return QPoint(-1, -1);
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            if (left.pixel(x, y) != right.pixel(x, y)) return QPoint(x, y);
        }
    }
    return std::nullopt;
}

}  // namespace

// The editor's board beside the table shows a stop as the simulator shows it after stepping
// there: the same cells, the same name on the strip, the same pixels. The names here are short
// enough to stand still on the strip, so the strip is compared with the rest.
class EditorRender : public RenderTool,
                     public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(EditorRender, ShowsTheSelectedStopAsTheSimulatorDoes) {
    const auto [stop, lateNight] = GetParam();
    const QString editorBoard = dir.filePath("editor-board.png");
    const QString simulatorBoard = dir.filePath("board.png");
    QStringList editorArgs{
        "--editor", dir.filePath("123.hy3"), "--png", dir.filePath("e.png"), "--board", editorBoard,
        "--row",    QString::number(stop)};
    QStringList boardArgs{"--fare-dir", dir.path(),    "--route", "123",
                          "--section",  "1",           "--steps", QString::number(stop - 1),
                          "--board",    simulatorBoard};
    if (lateNight) {
        editorArgs << "--late-night";
        boardArgs << "--late-night";
    }
    const ToolRun editor = render(editorArgs);
    ASSERT_EQ(editor.exitCode, 0) << editor.errors.toStdString();
    const ToolRun board = render(boardArgs);
    ASSERT_EQ(board.exitCode, 0) << board.errors.toStdString();
    const QJsonObject fromEditor = onlyLine(editor);
    const QJsonObject fromBoard = onlyLine(board);
    EXPECT_EQ(fromEditor["result"].toString(), "shown");
    EXPECT_EQ(fromEditor["cells"].toArray(), fromBoard["cells"].toArray());
    EXPECT_EQ(fromEditor["chimei"].toString(), fromBoard["chimei"].toString());
    EXPECT_EQ(fromEditor["chimei"].toString(), QStringLiteral("停%1").arg(stop));
    const QImage picture(dir.filePath("e.png"));
    EXPECT_GT(picture.width(), 1000) << "the table and the board side by side";

    const QImage fromEditorBoard(editorBoard);
    const QImage fromSimulatorBoard(simulatorBoard);
    ASSERT_FALSE(fromEditorBoard.isNull());
    ASSERT_FALSE(fromSimulatorBoard.isNull());
    EXPECT_EQ(fromEditorBoard.size(), fromSimulatorBoard.size());
    const std::optional<QPoint> differs = firstDifference(fromEditorBoard, fromSimulatorBoard);
    EXPECT_FALSE(differs) << "first differing pixel (" << differs.value_or(QPoint()).x() << ", "
                          << differs.value_or(QPoint()).y() << ")";
}

INSTANTIATE_TEST_SUITE_P(Stops, EditorRender,
                         ::testing::Combine(::testing::Values(1, 3, 5), ::testing::Bool()));

TEST(EditorRenderRefusal, AFileTheSimulatorRefusesIsToldAndExitsOne) {
    QTemporaryDir dir;
    fare_bytes::writeFile(dir.filePath("7.hy3"), QByteArray("\x01", 1));
    const ToolRun run = runHakobeTool(
        {"render", "--editor", dir.filePath("7.hy3"), "--png", dir.filePath("e.png")}, 60000);
    EXPECT_EQ(run.exitCode, 1);
    const QJsonObject shown = onlyLine(run);
    EXPECT_EQ(shown["result"].toString(), "message");
    EXPECT_FALSE(shown["message"].toString().isEmpty());
}
