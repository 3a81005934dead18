#include <gtest/gtest.h>

#include <QByteArrayList>
#include <QFile>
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
    // Searches the raw line, because a parsed QJsonObject does not keep the order in which the
    // keys were printed.
    qsizetype at = 0;
    for (const QString& key : keys) {
        const qsizetype next = line.indexOf('"' + key.toUtf8() + "\":", at);
        // indexOf gives -1 for a key that is absent and also for one that stands only before the
        // previous key, so this one check catches both.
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
    // Section 3 of the command line is stored counted from 0.
    EXPECT_EQ(loaded["DataPos"].toInt(), 2);
    const QJsonArray rows = loaded["rows"].toArray();
    ASSERT_EQ(rows.size(), 18);
    const QJsonObject third = rows[2].toObject();
    EXPECT_EQ(third["row"].toInt(), 3);
    EXPECT_EQ(third["Chimei"].toString(), QStringLiteral("市役所前"));
    EXPECT_EQ(third["SeiriNum"].toInt(), 3);
    ASSERT_EQ(third["Col"].toArray().size(), 150);
    // The JSON array counts from 0, so index 0 is Col(1) and index 2 is Col(3).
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

// A record with an empty name, ticket 0 and 150 zero fares.
QByteArray emptyRecord() { return QByteArray(2 + 2 + 150 * 2, '\0'); }

// A file that is not fare data ends the run with 1, as a missing one does, its line printed;
// a route with no stops or too few for the section is fare data, and route setting answers it.
TEST(FareDump, FilesThatAreNotFareDataFailTheRun) {
    struct Case {
        const char* name;
        QByteArray bytes;  // empty: the bundled route of that name
        int section;
        const char* result;
        const char* description;
        int exitCode;
    };
    const Case cases[] = {
        // two records, the file ending in the first name's length
        {"cut short", QByteArray("\x02\x00\x04\x00", 4), 1, "NotFareData", "", 1},
        // a text file: its first two bytes read as a count of 25960, past the file's end
        {"text", "hello, world\n", 1, "NotFareData", "", 1},
        // count -32768: no route has a negative number of stops
        {"lowest count", QByteArray("\x00\x80", 2), 1, "NotFareData", "", 1},
        // count 302, every record there: one more than the board has rows for
        {"302 records", QByteArray("\x2E\x01", 2) + emptyRecord().repeated(302), 1, "Failed",
         "インデックスが有効範囲にありません。", 1},
        {"999", QByteArray(), 1, "NoData", "", 0},
        {"8", QByteArray(), 6, "SectionTooLarge", "", 0},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString path = QStringLiteral(HAKOBE_SAMPLE_DIR "/fare/%1.hy3").arg(c.name);
        if (!c.bytes.isEmpty()) {
            path = dir.filePath(QString::fromUtf8(c.name) + ".hy3");
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }

        const ToolRun run =
            hakobeTool({"fare", "dump", path, "--section", QString::number(c.section)});

        EXPECT_EQ(run.exitCode, c.exitCode);
        ASSERT_EQ(run.lines().size(), 1);
        const QJsonObject line = QJsonDocument::fromJson(run.lines()[0]).object();
        EXPECT_EQ(line["file"].toString(), path);
        EXPECT_EQ(line["result"].toString(), QString::fromUtf8(c.result));
        EXPECT_EQ(line["description"].toString(), QString::fromUtf8(c.description));
        EXPECT_EQ(line["DataCount"].toInt(), 0);
        EXPECT_EQ(line["rows"].toArray().size(), 0);
    }
}

// The files after a refused one are loaded and printed all the same.
TEST(FareDump, ARefusedFileLeavesTheOthersToBeRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile text(dir.filePath("notes.hy3"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("hello, world\n");
    text.close();

    const ToolRun run = hakobeTool(
        {"fare", "dump", text.fileName(), QStringLiteral(HAKOBE_SAMPLE_DIR "/fare/8.hy3")});

    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.lines().size(), 2);
    EXPECT_EQ(QJsonDocument::fromJson(run.lines()[0]).object()["result"].toString(), "NotFareData");
    const QJsonObject loaded = QJsonDocument::fromJson(run.lines()[1]).object();
    EXPECT_EQ(loaded["result"].toString(), "Loaded");
    EXPECT_EQ(loaded["DataCount"].toInt(), 6);
}

TEST(FareDump, WrongCommandLinesAreUsageErrors) {
    // Section 301 is one past the highest section, 300. The other lines lack a command, a file or
    // a value, or use an unknown option or command.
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
        // The arguments are judged before any file is loaded, so no object is printed for a.hy3
        // even where it precedes the wrong option.
        EXPECT_TRUE(run.lines().isEmpty());
        EXPECT_TRUE(run.errors.contains("usage: hakobe-tool fare dump"));
    }
}

}  // namespace
