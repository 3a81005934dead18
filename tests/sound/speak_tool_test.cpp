/*
 * Runs the speak command of the tool as a user would and checks its exit code and the JSON it
 * prints. One run passes a reading table with a good and a bad line, the other leaves out the
 * table's path.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "tests/tool_run.h"

namespace {

// The given table stands in for the user's, and its bad lines are listed with their reasons.
TEST(SpeakTool, ReadsWithTheGivenTableAndListsItsBadLines) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("yomi.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("# 表記,読み\n十三,とみ\n熊谷\n").toUtf8());
    file.close();

    const ToolRun run = runHakobeTool({"speak", "次は、十三です。", "--readings", path});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QJsonObject out = QJsonDocument::fromJson(run.output).object();
    // 十三 is read トミ, as the table says, and the は of 次は becomes ワ.
    EXPECT_EQ(out["reading"].toString(), QStringLiteral("ツギワ、トミデス。"));
    EXPECT_GT(out["samples"].toInt(), 0);
    EXPECT_EQ(out["readingsFile"].toString(), path);
    const QJsonArray skipped = out["readingsSkipped"].toArray();
    ASSERT_EQ(skipped.size(), 1);
    EXPECT_EQ(skipped[0].toObject()["line"].toInt(), 3);
    EXPECT_EQ(skipped[0].toObject()["reason"].toString(), QStringLiteral("カンマがありません"));
}

TEST(SpeakTool, RefusesReadingsWithoutAFile) {
    EXPECT_NE(runHakobeTool({"speak", "次は", "--readings"}).exitCode, 0);
}

}  // namespace
