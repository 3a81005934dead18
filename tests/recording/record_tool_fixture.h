#pragma once

// The real hakobe-tool run and record started by the tests, on the sample route, in real time,
// and what they made read back as a player would.

#include <cstdlib>
#include <vector>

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

inline constexpr int kBoardWidth = 631;
inline constexpr int kBoardHeight = 284;

// Nothing plays for its first 1.5 s; then the route is set with its sounds, and the board
// stands at the route's second stop for its last second and a half.
inline constexpr const char* kRun =
    "# A quiet start, the route with its sounds, one stop on.\n"
    "wait 1.5s\n"
    "route 123 2\n"
    "wait sound\n"
    "step\n"
    "wait 1.5s\n";

inline QJsonObject onlyLine(const ToolRun& run) {
    const QByteArrayList lines = run.output.trimmed().split('\n');
    EXPECT_EQ(lines.size(), 1) << run.output.toStdString();
    return QJsonDocument::fromJson(lines.value(0)).object();
}

inline void writeText(const QString& path, const char* text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

inline QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The part of a picture shrunk to a coarse grid, so that the codec's blur and blocks count for
// little when two are compared.
inline QImage coarse(const QImage& image, const QRect& part) {
    return image.copy(part)
        .scaled(part.size() / 6, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// The mean difference per colour channel of two coarse pictures of one size.
inline double difference(const QImage& x, const QImage& y) {
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * x.width() * x.height());
}

inline double coarseDifference(const QImage& a, const QImage& b, const QRect& part) {
    return difference(coarse(a, part), coarse(b, part));
}

// The fare cells, right of the stop name's strip, which scrolls.
inline const QRect kCells(125, 0, 504, kBoardHeight);

// The largest mean difference per colour channel over squares of 24 pixels of the part: one
// cell that shows another fare stands out, where the mean over the whole part would drown it.
inline double tileDifference(const QImage& a, const QImage& b, const QRect& part) {
    constexpr int kTile = 24;
    double worst = 0;
    for (int top = part.top(); top + kTile <= part.bottom() + 1; top += kTile) {
        for (int left = part.left(); left + kTile <= part.right() + 1; left += kTile) {
            double sum = 0;
            for (int y = top; y < top + kTile; ++y) {
                const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
                const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
                for (int x = left; x < left + kTile; ++x) {
                    sum += std::abs(qRed(p[x]) - qRed(q[x])) +
                           std::abs(qGreen(p[x]) - qGreen(q[x])) +
                           std::abs(qBlue(p[x]) - qBlue(q[x]));
                }
            }
            worst = std::max(worst, sum / (3.0 * kTile * kTile));
        }
    }
    return worst;
}

// The MP4 of the board at ×1 as record's line tells of it: one picture of the board's size (an
// odd side one pixel longer, as H.264 needs), one sound as long as the pictures, and the file
// as long as the line says.
inline void expectBoardVideo(const QString& out, const QJsonObject& made) {
    const MediaProbe probe = probeMedia(out);
    ASSERT_TRUE(probe.opened);
    EXPECT_EQ(probe.videoStreams, 1);
    EXPECT_EQ(probe.audioStreams, 1);
    EXPECT_EQ(probe.videoSize, QSize(kBoardWidth + 1, kBoardHeight));
    const double durationMs = made["durationMs"].toDouble();
    EXPECT_NEAR(probe.durationSeconds * 1000, durationMs, durationMs * 0.02);
    EXPECT_NEAR(double(probe.decodedFrames), made["frames"].toDouble(), 1);
    // The sound neither runs ahead of the pictures nor lags behind them.
    EXPECT_NEAR(probe.audioSeconds, probe.decodedFrames / 30.0, 0.15);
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

    ToolRun record(const QString& out, QStringList more = {}, int timeoutMs = 60000) {
        return runHakobeTool(
            QStringList{"record", runFile, "--settings", settings, "--out", out} + more, timeoutMs);
    }

    QTemporaryDir dir;
    QString settings;
    QString runFile;
};

// The times at which the fare cells change, seen as a player shows the file.
inline std::vector<double> cellChanges(const QString& path) {
    std::vector<double> changes;
    QImage previous;
    eachFrame(path, [&](double seconds, const QImage& frame) {
        const QRect cells(0, 0, kBoardWidth, kBoardHeight * 2 / 3);
        if (!previous.isNull() && coarseDifference(previous, frame, cells) > 2.0) {
            changes.push_back(seconds);
        }
        previous = frame;
        return true;
    });
    return changes;
}
