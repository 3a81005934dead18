// hakobe-tool record: the real simulator started offscreen by the tool, a run of the sample
// route 123 played on it in real time, and the file read back as a player would.

#include <vector>

#include <QProcess>
#include <QThread>

#include "tests/recording/record_tool_fixture.h"

namespace {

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

    expectBoardVideo(out, made);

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

// The tour the README records: route 123 from its second section to its last stop, each
// stop's announcements heard out and three seconds at each.
TEST_F(RecordTool, ATourOfTheSampleRouteShowsEveryStopInTurnWithItsAnnouncements) {
    const QString out = dir.filePath("tour.mp4");
    const QString tour = QStringLiteral(HAKOBE_SAMPLE_DIR "/route-123.hakobe-run");
    const ToolRun run =
        runHakobeTool({"record", tour, "--settings", settings, "--out", out}, 10 * 60 * 1000);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QJsonObject made = onlyLine(run);
    EXPECT_TRUE(made["audio"].toBool());
    EXPECT_EQ(made["skipped"].toArray().size(), 0);
    // Over two minutes too.
    expectBoardVideo(out, made);

    // Each stop as hakobe-tool render draws it, from the route's second section (row 2) to
    // its last row (18).
    constexpr int kStops = 17;
    std::vector<QImage> stops;
    for (int step = 0; step < kStops; ++step) {
        const QString png = dir.filePath(QStringLiteral("stop%1.png").arg(step));
        const ToolRun render =
            runHakobeTool({"render", "--settings", settings, "--route", "123", "--section", "2",
                           "--steps", QString::number(step), "--board", png});
        ASSERT_EQ(render.exitCode, 0) << render.errors.toStdString();
        stops.push_back(QImage(png).convertToFormat(QImage::Format_RGB32));
    }
    // The frames, ten a second, each taken for the stop it looks like when it looks like one
    // at all (the empty board before the route and the lamp test of its setting do not): a
    // cell showing another fare differs by more than 15, the codec's blur by less than 11.
    // Each stop stands for seconds, so the one shown is the last found or the one after it.
    std::vector<double> shownAt(kStops, -1);
    int last = -1;
    int64_t frameCount = 0;
    eachFrame(out, [&](double seconds, const QImage& frame) {
        if (frameCount++ % 3 != 0) return true;
        const QImage shown = frame.convertToFormat(QImage::Format_RGB32);
        for (int stop = std::max(last, 0); stop <= std::min(last + 1, kStops - 1); ++stop) {
            if (tileDifference(shown, stops[stop], kCells) >= 12.0) continue;
            last = stop;
            if (shownAt[stop] < 0) shownAt[stop] = seconds;
            break;
        }
        return true;
    });
    for (int stop = 0; stop < kStops; ++stop) {
        ASSERT_GE(shownAt[stop], 0) << "stop " << stop << " is never shown";
    }

    // At each stop its announcements are heard, and the three seconds it stands are quiet.
    const std::vector<double> peaks = audioPeaksPerTenth(out);
    ASSERT_FALSE(peaks.empty());
    for (int stop = 0; stop + 1 < kStops; ++stop) {
        const size_t from = size_t(shownAt[stop] * 10);
        const size_t to = std::min(peaks.size(), size_t(shownAt[stop + 1] * 10));
        double loudest = 0;
        int quiet = 0;
        int longestQuiet = 0;
        for (size_t tenth = from; tenth < to; ++tenth) {
            loudest = std::max(loudest, peaks[tenth]);
            quiet = peaks[tenth] < 0.002 ? quiet + 1 : 0;
            longestQuiet = std::max(longestQuiet, quiet);
        }
        EXPECT_GT(loudest, 0.05) << "stop " << stop << " from " << shownAt[stop] << " s";
        EXPECT_GE(longestQuiet, 25) << "stop " << stop << " from " << shownAt[stop] << " s";
    }
}

// Ended from outside (Ctrl+C, a service stopping it), the recording is finished: the file
// plays up to the signal, and the line says what it holds.
TEST_F(RecordTool, ASignalEndsTheRecordingWithAPlayableFile) {
    writeText(runFile, "route 123 2\nwait 60s\n");
    const QString out = dir.filePath("cut.mp4");
    QProcess tool;
    tool.start(QStringLiteral(HAKOBE_TOOL),
               {"record", runFile, "--settings", settings, "--out", out});
    ASSERT_TRUE(tool.waitForStarted());
    // The file is there once the recording has started; then a few seconds of the run.
    for (int waited = 0; !QFileInfo::exists(out) && waited < 600; ++waited) QThread::msleep(100);
    ASSERT_TRUE(QFileInfo::exists(out));
    QThread::sleep(3);
    tool.terminate();
    ASSERT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(tool.readAllStandardError()).contains(QStringLiteral("SIGTERM")));
    const QJsonObject made =
        QJsonDocument::fromJson(tool.readAllStandardOutput().trimmed()).object();
    const double durationMs = made["durationMs"].toDouble();
    EXPECT_GT(durationMs, 1000);
    EXPECT_LT(durationMs, 10000);

    // The file was finished: it plays to the signal.
    expectBoardVideo(out, made);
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

// Recorded or only played, an action the panel would not take is skipped and told with its
// line; playing makes no file.
TEST_F(RecordTool, ReportsAnActionThePanelWouldNotTake) {
    // データ送り before any route is set: there is no stop to go to.
    writeText(runFile, "step\nwait 500ms\n");
    const QString gif = dir.filePath("skip.gif");
    const ToolRun recorded = record(gif, {"--fps", "10"});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.errors.toStdString();
    EXPECT_FALSE(onlyLine(recorded)["audio"].toBool());
    QFile::remove(gif);
    const QStringList filesBefore = QDir(dir.path()).entryList(QDir::Files);
    const ToolRun played = runHakobeTool({"run", runFile, "--settings", settings}, 60000);
    ASSERT_EQ(played.exitCode, 0) << played.errors.toStdString();
    EXPECT_GE(onlyLine(played)["durationMs"].toDouble(), 500);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), filesBefore);

    for (const ToolRun* run : {&recorded, &played}) {
        const QJsonArray skipped = onlyLine(*run)["skipped"].toArray();
        ASSERT_EQ(skipped.size(), 1);
        EXPECT_EQ(skipped[0].toObject()["line"].toInt(), 1);
        EXPECT_EQ(skipped[0].toObject()["action"].toString(), "step");
        EXPECT_EQ(skipped[0].toObject()["error"].toString().toStdString(), "NoRoute");
    }
}

}  // namespace
