// hakobe-tool record: the real simulator started offscreen by the tool, a run of the sample
// route 123 played on it in real time, and the file read back as a player would.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "tests/recording/media_probe.h"
#include "tests/tool_run.h"

namespace {

constexpr int kBoardWidth = 631;
constexpr int kBoardHeight = 284;

// Nothing plays for its first 1.5 s; then the route is set with its sounds, and the board
// stands at the route's second stop for its last second and a half.
constexpr const char* kRun =
    "# A quiet start, the route with its sounds, one stop on.\n"
    "wait 1.5s\n"
    "route 123 2\n"
    "wait sound\n"
    "step\n"
    "wait 1.5s\n";

QJsonObject onlyLine(const ToolRun& run) {
    const QByteArrayList lines = run.output.trimmed().split('\n');
    EXPECT_EQ(lines.size(), 1) << run.output.toStdString();
    return QJsonDocument::fromJson(lines.value(0)).object();
}

void writeText(const QString& path, const char* text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The mean difference per colour channel of two pictures of one size, over the part given,
// both first shrunk to a coarse grid so that the codec's blur and blocks count for little.
double coarseDifference(const QImage& a, const QImage& b, const QRect& part) {
    const QSize grid(part.width() / 6, part.height() / 6);
    const QImage x = a.copy(part)
                         .scaled(grid, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    const QImage y = b.copy(part)
                         .scaled(grid, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < grid.height(); ++row) {
        for (int column = 0; column < grid.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * grid.width() * grid.height());
}

class RecordTool : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        settings = dir.filePath("hakobe.in4");
        const ToolRun written = runHakobeTool(
            {"settings", "sample", settings, "--samples", QStringLiteral(HAKOBE_SAMPLE_DIR)});
        ASSERT_EQ(written.exitCode, 0) << written.errors.toStdString();
        runFile = dir.filePath("route.hakobe-run");
        writeText(runFile, kRun);
    }

    ToolRun record(const QString& out, QStringList more = {}) {
        return runHakobeTool(
            QStringList{"record", runFile, "--settings", settings, "--out", out} + more, 60000);
    }

    QTemporaryDir dir;
    QString settings;
    QString runFile;
};

TEST_F(RecordTool, RecordsTheRunWithItsSoundAndTheBoardAsRenderedAtTheStop) {
    const QByteArray settingsBefore = contentsOf(settings);
    const QStringList filesBefore = QDir(dir.path()).entryList(QDir::Files);
    const QString out = dir.filePath("route.mp4");
    const ToolRun run = record(out);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QJsonObject made = onlyLine(run);
    EXPECT_EQ(made["out"].toString(), out);
    EXPECT_TRUE(made["audio"].toBool());
    EXPECT_EQ(made["skipped"].toArray().size(), 0);
    // H.264's colour planes are half the size: an odd side is one pixel longer.
    EXPECT_EQ(made["width"].toInt(), kBoardWidth + 1);
    EXPECT_EQ(made["height"].toInt(), kBoardHeight);
    const double durationMs = made["durationMs"].toDouble();
    // At least the waits of the run, and not a great deal more: the route's sound is short.
    EXPECT_GT(durationMs, 3000);
    EXPECT_LT(durationMs, 15000);
    // The pictures span the file; the sound may run on by the encoder's last packet.
    EXPECT_NEAR(made["frames"].toDouble() * 1000 / 30, durationMs, 400);

    const MediaProbe probe = probeMedia(out);
    ASSERT_TRUE(probe.opened);
    EXPECT_EQ(probe.videoStreams, 1);
    EXPECT_EQ(probe.audioStreams, 1);
    EXPECT_EQ(probe.videoSize, QSize(kBoardWidth + 1, kBoardHeight));
    EXPECT_NEAR(probe.durationSeconds * 1000, durationMs, durationMs * 0.02);
    EXPECT_NEAR(double(probe.decodedFrames), made["frames"].toDouble(), 1);

    // Nothing plays during the first wait; the route's chime and reset sound follow it.
    const std::optional<double> quiet = audioPeakBetween(out, 0.2, 1.4);
    ASSERT_TRUE(quiet);
    EXPECT_LT(*quiet, 0.002);
    const std::optional<double> chime = audioPeakBetween(out, 1.5, durationMs / 1000 - 1.5);
    ASSERT_TRUE(chime);
    EXPECT_GT(*chime, 0.05);

    // The board at the route's second stop, as hakobe-tool render draws it.
    const QString rendered = dir.filePath("stop.png");
    const ToolRun render = runHakobeTool({"render", "--settings", settings, "--route", "123",
                                          "--section", "2", "--steps", "1", "--board", rendered},
                                         60000);
    ASSERT_EQ(render.exitCode, 0) << render.errors.toStdString();
    const QImage expected(rendered);
    ASSERT_EQ(expected.size(), QSize(kBoardWidth, kBoardHeight));
    const std::optional<QImage> frame = frameAt(out, durationMs / 1000 - 0.5);
    ASSERT_TRUE(frame);
    const QImage shown = frame->copy(0, 0, kBoardWidth, kBoardHeight);
    // The cells fill the board above the stop name's strip, which scrolls.
    const QRect cells(0, 0, kBoardWidth, kBoardHeight * 2 / 3);
    EXPECT_LT(coarseDifference(shown, expected, cells), 6.0);
    // A board at the first stop is told apart: the test can see a wrong stop.
    const QString firstStop = dir.filePath("first.png");
    ASSERT_EQ(runHakobeTool({"render", "--settings", settings, "--route", "123", "--section", "2",
                             "--board", firstStop},
                            60000)
                  .exitCode,
              0);
    EXPECT_GT(coarseDifference(shown, QImage(firstStop), cells),
              coarseDifference(shown, expected, cells));

    // Watching a run keeps nothing: the settings are as they were, and only the files made
    // here are new.
    EXPECT_EQ(contentsOf(settings), settingsBefore);
    QStringList filesAfter = QDir(dir.path()).entryList(QDir::Files);
    for (const char* name : {"route.mp4", "stop.png", "first.png"}) filesAfter.removeOne(name);
    EXPECT_EQ(filesAfter, filesBefore);
}

// The samples copied with their files but the two sounds played while the route is set, which
// hold the run until the device has played them out: how long that takes beyond the sound's own
// length is the device's buffer, not the simulator's, and may differ by a few frames.
void copySamplesWithoutRouteSounds(const QString& from, const QString& to) {
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QDir(to).mkpath(entry.fileName());
        for (const QFileInfo& file : QDir(entry.filePath()).entryInfoList(QDir::Files)) {
            if (file.fileName() == "route.mid" || file.fileName() == "reset.wav") continue;
            QFile::copy(file.filePath(),
                        QDir(to).filePath(entry.fileName() + "/" + file.fileName()));
        }
    }
    QFile::copy(QDir(from).filePath("settings.json"), QDir(to).filePath("settings.json"));
}

TEST_F(RecordTool, RecordingTheSameRunTwiceGivesTheSameFrames) {
    const QString samples = dir.filePath("samples");
    copySamplesWithoutRouteSounds(QStringLiteral(HAKOBE_SAMPLE_DIR), samples);
    ASSERT_TRUE(QFileInfo::exists(samples + "/fare/123.hy3"));
    ASSERT_EQ(runHakobeTool({"settings", "sample", settings, "--samples", samples}).exitCode, 0);
    const ToolRun first = record(dir.filePath("first.webm"));
    const ToolRun second = record(dir.filePath("second.webm"));
    ASSERT_EQ(first.exitCode, 0) << first.errors.toStdString();
    ASSERT_EQ(second.exitCode, 0) << second.errors.toStdString();
    const QJsonObject a = onlyLine(first);
    const QJsonObject b = onlyLine(second);
    EXPECT_NEAR(a["frames"].toDouble(), b["frames"].toDouble(), 1);
    // The kind comes from the name when --format is not given.
    EXPECT_EQ(probeMedia(dir.filePath("first.webm")).videoSize, QSize(kBoardWidth, kBoardHeight));
}

TEST_F(RecordTool, RefusesABadRunFileBeforeAnythingPlays) {
    writeText(runFile, "route 123 2\nwait 1s\nstep twice\n");
    const QString out = dir.filePath("bad.mp4");
    const ToolRun run = record(out);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.output.isEmpty()) << run.output.toStdString();
    EXPECT_TRUE(QString::fromUtf8(run.errors).contains(QStringLiteral("3 行目")))
        << run.errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(out));
}

TEST_F(RecordTool, ReportsAnActionThePanelWouldNotTake) {
    // データ送り before any route is set: its button is disabled.
    writeText(runFile, "step\nwait 500ms\n");
    const ToolRun run = record(dir.filePath("skip.gif"), {"--fps", "10"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QJsonObject made = onlyLine(run);
    const QJsonArray skipped = made["skipped"].toArray();
    ASSERT_EQ(skipped.size(), 1);
    EXPECT_EQ(skipped[0].toObject()["line"].toInt(), 1);
    EXPECT_EQ(skipped[0].toObject()["action"].toString(), "step");
    EXPECT_FALSE(made["audio"].toBool());
}

}  // namespace
