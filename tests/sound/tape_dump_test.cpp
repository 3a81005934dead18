/*
 * Runs the tape dump command of the tool on announcement files and checks the exit code and the
 * JSON on its output. Most tests write a file named after a route, such as 4tp.csv, into a
 * temporary folder, run the tool on that folder and route, and parse what it prints. Where the
 * order of the members matters, the raw bytes are searched as well. The exit code is 0 for a file
 * read whole, 1 for one that is missing or refused, and 2 for a wrong command line.
 */
#include <vector>

#include <gtest/gtest.h>

#include <QByteArrayList>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "sound/tape_file.h"
#include "tests/tool_run.h"

namespace {

// Puts the word "tape" in front, so the tests give only what follows it on the command line.
ToolRun tapeDump(const QStringList& args) { return runHakobeTool(QStringList{"tape"} + args); }

TEST(TapeDump, ReadsTheBundledFileWhoseNameDiffersInCase) {
    // The separator is added as route setting adds it.
    const ToolRun run = tapeDump({"dump", HAKOBE_SAMPLE_DIR "/tape", "8"});

    EXPECT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.output.startsWith("{\"path\":\"")) << run.output.toStdString();
    // The order is checked on the raw bytes because QJsonObject keeps its keys sorted and would
    // hide it. A key that is not there gives -1, which breaks the chain of comparisons below.
    const qsizetype ok = run.output.indexOf("\"ok\":");
    const qsizetype error = run.output.indexOf("\"error\":");
    const qsizetype count = run.output.indexOf("\"TapeCount\":");
    const qsizetype pos = run.output.indexOf("\"TapePos\":");
    const qsizetype entries = run.output.indexOf("\"entries\":[{\"Text\":");
    EXPECT_TRUE(0 < ok && ok < error && error < count && count < pos && pos < entries);
    EXPECT_TRUE(run.output.contains("\"StepFlag\":0,\"SndFlag\":2}"));

    const QJsonObject out = QJsonDocument::fromJson(run.output).object();
    // The path shows the name as it is on disk, 8Tp.csv, though the tool was given only the route
    // "8".
    EXPECT_EQ(out["path"].toString(), QStringLiteral(HAKOBE_SAMPLE_DIR "/tape/8Tp.csv"));
    EXPECT_TRUE(out["ok"].toBool());
    EXPECT_EQ(out["error"].toString(), "");
    EXPECT_EQ(out["TapeCount"].toInt(), 8);
    EXPECT_EQ(out["TapePos"].toInt(), 0);
    const QJsonArray list = out["entries"].toArray();
    ASSERT_EQ(list.size(), 8);
    EXPECT_EQ(list[1].toObject()["Text"].toString(),
              QStringLiteral("次は、国際空港第２ターミナルです。"));
    EXPECT_EQ(list[1].toObject()["StepFlag"].toInt(), 1);
    EXPECT_EQ(list[1].toObject()["SndFlag"].toInt(), 1);
}

// The encoding the file was read in is printed before the entries, which stay last.
TEST(TapeDump, NamesTheEncodingOfTheFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString text = QStringLiteral("次は、市役所前です。");
    struct Case {
        const char* route;
        QByteArray bytes;  // empty: no file
        const char* encoding;
        const char* firstText;
    };
    // Routes 1 to 3 hold the same sentence as UTF-8 with a byte-order mark, as plain UTF-8 and as
    // code page 932. Route 4 is plain ASCII, which reads the same either way and is reported as
    // cp932. Route 5 gets no file.
    const std::vector<Case> cases = {
        {"1", "\xEF\xBB\xBF\"" + text.toUtf8() + "\",1,2\r\n\x1A", "utf-8", "次は、市役所前です。"},
        {"2", text.toUtf8() + ",1,2\r\n", "utf-8", "次は、市役所前です。"},
        // 次は、市役所前です。 in code page 932.
        {"3",
         "\x8E\x9F\x82\xCD\x81\x41\x8E\x73\x96\xF0\x8F\x8A\x91\x4F\x82\xC5\x82\xB7\x81\x42"
         ",1,2\r\n\x1A",
         "cp932", "次は、市役所前です。"},
        {"4", "Next stop,1,2\r\n", "cp932", "Next stop"},
        {"5", QByteArray(), "cp932", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        if (!c.bytes.isEmpty()) {
            // The file object ends with this block, which closes it and flushes its bytes before
            // the tool reads them.
            QFile file(dir.filePath(QStringLiteral("%1tp.csv").arg(c.route)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }

        const ToolRun run = tapeDump({"dump", dir.path(), c.route});

        const QByteArray key = QByteArray("\"encoding\":\"") + c.encoding + "\"";
        const qsizetype encoding = run.output.indexOf(key);
        EXPECT_GT(encoding, run.output.indexOf("\"TapePos\":"));
        // The 1 is the comma between the two members. For cp932 the key with its value is 18 bytes
        // long, so "entries" has to start 19 bytes after "encoding" does, with nothing in between.
        EXPECT_EQ(run.output.indexOf("\"entries\":"), encoding + key.size() + 1);
        const QJsonObject out = QJsonDocument::fromJson(run.output).object();
        EXPECT_EQ(out["encoding"].toString(), QString::fromUtf8(c.encoding));
        const QJsonArray list = out["entries"].toArray();
        // Even without a file the encoding has been printed and checked above; only the entries
        // are missing, so the rest of the checks do not apply.
        if (c.firstText == nullptr) {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_TRUE(list.isEmpty());
            continue;
        }
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(out["ok"].toBool()) << out["error"].toString().toStdString();
        EXPECT_EQ(out["TapeCount"].toInt(), 1);
        ASSERT_EQ(list.size(), 1);
        EXPECT_EQ(list[0].toObject()["Text"].toString(), QString::fromUtf8(c.firstText));
        EXPECT_EQ(list[0].toObject()["SndFlag"].toInt(), 2);
    }
}

TEST(TapeDump, AMissingFileIsUnreadable) {
    const ToolRun run = tapeDump({"dump", HAKOBE_SAMPLE_DIR "/tape/", "404"});
    EXPECT_EQ(run.exitCode, 1);
    const QJsonObject out = QJsonDocument::fromJson(run.output).object();
    // With no file to take the name from, the path carries the plain lower-case form, 404tp.csv.
    // The folder is given with its separator here, and no second one is added.
    EXPECT_EQ(out["path"].toString(), QStringLiteral(HAKOBE_SAMPLE_DIR "/tape/404tp.csv"));
    EXPECT_FALSE(out["ok"].toBool());
    EXPECT_EQ(out["error"].toString(), QStringLiteral("ファイルが見つかりません。"));
    EXPECT_EQ(out["entries"].toArray().size(), 0);
}

// Lines past the records are printed as empty entries, one per line as the count says.
TEST(TapeDump, PrintsAnEntryForEveryLine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("4tp.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("one,1,2\r\n");
    file.write(QByteArray(100000, '\n'));
    file.close();

    const ToolRun run = tapeDump({"dump", dir.path(), "4"});

    EXPECT_EQ(run.exitCode, 0);
    const QJsonObject out = QJsonDocument::fromJson(run.output).object();
    EXPECT_TRUE(out["ok"].toBool());
    EXPECT_EQ(out["TapeCount"].toInt(), 100001);
    const QJsonArray list = out["entries"].toArray();
    ASSERT_EQ(list.size(), 100001);
    EXPECT_EQ(list[0].toObject()["Text"].toString(), "one");
    EXPECT_EQ(list[0].toObject()["SndFlag"].toInt(), 2);
    // The first and the last empty entry stand for all those between them.
    for (const qsizetype i : {qsizetype{1}, list.size() - 1}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i].toObject(), (QJsonObject{{"Text", ""}, {"StepFlag", 0}, {"SndFlag", 0}}));
    }
}

// A record that cannot be read names the line it starts on; the records before it are printed.
TEST(TapeDump, NamesTheLineOfTheRecordThatFailed) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("4tp.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("one,1,2\r\n\r\nthree,x,0\r\n");
    file.close();

    const ToolRun run = tapeDump({"dump", dir.path(), "4"});

    EXPECT_EQ(run.exitCode, 1);
    // The comma in the searched text keeps a line such as 30 from matching.
    EXPECT_LT(run.output.indexOf("\"error\":"), run.output.indexOf("\"line\":3,"));
    const QJsonObject out = QJsonDocument::fromJson(run.output).object();
    EXPECT_FALSE(out["ok"].toBool());
    EXPECT_EQ(out["error"].toString(), QStringLiteral("型が一致しません。"));
    EXPECT_EQ(out["line"].toInt(), 3);
    EXPECT_EQ(out["entries"].toArray()[0].toObject()["Text"].toString(), "one");
}

// A file found but refused for what it holds fails the run as a missing one does, its line
// printed with what was read before the refusal.
TEST(TapeDump, FilesItRefusesFailTheRun) {
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* error;
        int tapeCount;
        // These can be above 0 although the run fails: "a,1,x" has one line and leaves one entry,
        // filled up to the field that failed.
        int entries;
    };
    const Case cases[] = {
        {"over the limit", QByteArray(kMaxTapeFileBytes + 1, '\n'), "メモリが不足しています。", 0,
         0},
        {"empty", QByteArray(), "ファイルにこれ以上データがありません。", 0, 0},
        // the record read as far as its text and step flag
        {"text for a flag", "a,1,x\r\n", "型が一致しません。", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QFile file(dir.filePath("4tp.csv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        // Closing flushes the bytes before the tool runs. The file object still knows its name
        // afterwards, which the path is compared with below.
        file.close();

        const ToolRun run = tapeDump({"dump", dir.path(), "4"});

        EXPECT_EQ(run.exitCode, 1);
        const QJsonObject out = QJsonDocument::fromJson(run.output).object();
        EXPECT_EQ(out["path"].toString(), file.fileName());
        EXPECT_FALSE(out["ok"].toBool());
        EXPECT_EQ(out["error"].toString(), QString::fromUtf8(c.error));
        EXPECT_EQ(out["TapeCount"].toInt(), c.tapeCount);
        EXPECT_EQ(out["entries"].toArray().size(), c.entries);
    }
}

// The cases are no arguments, one too few, one too many and an unknown word in place of "dump".
// The usage goes to the error stream, so whoever parses the output gets nothing instead of half a
// result.
TEST(TapeDump, WrongCommandLinesAreUsageErrors) {
    for (const QStringList& args :
         {QStringList{}, QStringList{"dump", "folder"}, QStringList{"dump", "folder", "1", "2"},
          QStringList{"list", "folder", "1"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const ToolRun run = tapeDump(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.output.isEmpty());
        EXPECT_TRUE(run.errors.contains("usage: hakobe-tool tape dump FOLDER ROUTE"));
    }
}

// The folder's reading table is read as route setting reads it, and its bad lines are listed.
TEST(TapeDump, ListsTheBadLinesOfTheFoldersReadings) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile tape(dir.filePath("1tp.csv"));
    ASSERT_TRUE(tape.open(QIODevice::WriteOnly));
    tape.write("a,0,0\r\n");
    tape.close();
    QFile readings(dir.filePath("yomi.csv"));
    ASSERT_TRUE(readings.open(QIODevice::WriteOnly));
    readings.write(QStringLiteral("十三,じゅうそう\r\n\r\n十三,十\r\n").toUtf8());
    readings.close();

    const ToolRun run = tapeDump({"dump", dir.path(), "1"});
    EXPECT_EQ(run.exitCode, 0);
    const QJsonObject out = QJsonDocument::fromJson(run.output).object();
    EXPECT_EQ(out["readingsFile"].toString(), dir.filePath("yomi.csv"));
    const QJsonArray skipped = out["readingsSkipped"].toArray();
    ASSERT_EQ(skipped.size(), 1);
    EXPECT_EQ(skipped[0].toObject()["line"].toInt(), 3);
    EXPECT_EQ(skipped[0].toObject()["reason"].toString(),
              QStringLiteral("読みにかなと「ー」以外の文字があります"));
    // The output closes an object, its list and the whole, so a list of objects is still the last
    // member when the readings are printed too.
    EXPECT_TRUE(run.output.endsWith("}]}\n"));
}

}  // namespace
