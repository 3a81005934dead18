#include <gtest/gtest.h>

#include <QByteArrayList>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/tool_run.h"

namespace {

ToolRun hakobeTool(const QStringList& args) { return runHakobeTool(args); }

// The keys of a printed object, in the order printed.
void expectKeyOrder(const QByteArray& line, const QStringList& keys) {
    qsizetype at = 0;
    for (const QString& key : keys) {
        const qsizetype next = line.indexOf('"' + key.toUtf8() + "\":", at);
        ASSERT_GE(next, at) << "key " << key.toStdString() << " in "
                            << line.left(200).toStdString();
        at = next;
    }
}

TEST(FareDump, PrintsEachLoadOfTheBundledRoutes) {
    const QString fare = QStringLiteral(HAKOBE_SAMPLE_DIR "/fare/");
    const ToolRun run = hakobeTool({"fare", "dump", fare + "123.hy3", fare + "999.hy3",
                                    fare + "missing.hy3", "--section", "3"});

    EXPECT_EQ(run.exitCode, 1);  // the missing file could not be read
    ASSERT_EQ(run.lines().size(), 3);
    expectKeyOrder(run.lines()[0],
                   {"file", "result", "description", "DataCount", "DataPos", "rows"});
    expectKeyOrder(run.lines()[0], {"row", "Chimei", "SeiriNum", "Col"});

    const QJsonObject loaded = QJsonDocument::fromJson(run.lines()[0]).object();
    EXPECT_EQ(loaded["result"].toString(), "Loaded");
    EXPECT_EQ(loaded["description"].toString(), "");
    EXPECT_EQ(loaded["DataCount"].toInt(), 18);
    EXPECT_EQ(loaded["DataPos"].toInt(), 2);
    const QJsonArray rows = loaded["rows"].toArray();
    ASSERT_EQ(rows.size(), 18);
    const QJsonObject third = rows[2].toObject();
    EXPECT_EQ(third["row"].toInt(), 3);
    EXPECT_EQ(third["Chimei"].toString(), QStringLiteral("市役所前"));
    EXPECT_EQ(third["SeiriNum"].toInt(), 3);
    ASSERT_EQ(third["Col"].toArray().size(), 150);
    EXPECT_EQ(third["Col"].toArray()[0].toInt(), 170);
    EXPECT_EQ(third["Col"].toArray()[2].toInt(), 0);  // ticket 3 is issued here: blank

    // Each further load reports on the same table, which keeps route 123.
    const QJsonObject noData = QJsonDocument::fromJson(run.lines()[1]).object();
    EXPECT_EQ(noData["result"].toString(), "NoData");
    EXPECT_EQ(noData["DataCount"].toInt(), 18);
    EXPECT_EQ(noData["rows"].toArray().size(), 18);
    const QJsonObject notFound = QJsonDocument::fromJson(run.lines()[2]).object();
    EXPECT_EQ(notFound["result"].toString(), "NotFound");
    EXPECT_EQ(notFound["file"].toString(), fare + "missing.hy3");
}

TEST(FareDump, ContentsItRefusesAreStillProcessed) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile cut(dir.filePath("cut.hy3"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(QByteArray("\x02\x00\x04\x00", 4));  // two records, the first name 4 bytes long
    cut.close();

    const ToolRun run = hakobeTool({"fare", "dump", cut.fileName()});

    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines().size(), 1);
    const QJsonObject refused = QJsonDocument::fromJson(run.lines()[0]).object();
    // Not even the first record is there to read.
    EXPECT_EQ(refused["result"].toString(), "NotFareData");
    EXPECT_EQ(refused["description"].toString(), QString());
    EXPECT_EQ(refused["DataCount"].toInt(), 0);
    EXPECT_EQ(refused["rows"].toArray().size(), 0);
}

TEST(FareDump, WrongCommandLinesAreUsageErrors) {
    const QStringList cases[] = {
        {"fare"},
        {"fare", "dump"},
        {"fare", "dump", "a.hy3", "--section", "301"},
        {"fare", "dump", "a.hy3", "--section"},
        {"fare", "dump", "a.hy3", "--sections", "2"},
        {"fare", "load", "a.hy3"},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const ToolRun run = hakobeTool(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.lines().isEmpty());
        EXPECT_TRUE(run.errors.contains("usage: hakobe-tool fare dump"));
    }
}

}  // namespace
