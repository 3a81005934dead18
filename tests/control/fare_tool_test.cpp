/*
 * Runs the tool's fare commands through runHakobeTool and judges them from outside: by exit code,
 * standard error, printed lines and the files left behind. The to-csv and from-csv tests convert
 * bundled sample routes or small files built from stop, plainStops and fareFile, while the check
 * tests parse one JSON object per input file. Exit codes carry the contract: 0 for success even
 * with warnings or notes, 1 for refused content or reported problems, 2 for bad usage or a file
 * that cannot be found. Inputs and outputs live in a temporary folder that belongs to a single
 * test.
 */
#include <gtest/gtest.h>

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "authoring/fare_csv.h"
#include "tests/control/fare_bytes.h"
#include "tests/non_regular_files.h"
#include "tests/tool_run.h"

namespace {

using fare_bytes::fareFile;
using fare_bytes::plainStops;
using fare_bytes::stop;

// The macro has to expand to a string literal, because it is joined to "/fare/" at compile time.
// The closing slash lets tests append a bare file name.
const QString kSamples = QStringLiteral(HAKOBE_SAMPLE_DIR "/fare/");

// GoogleTest builds a new fixture object for each test, so dir_ starts empty and is removed with
// its files when the test ends. A fatal failure in SetUp skips the test body, so no test runs
// without a folder.
class FareTool : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString path(const QString& name) const { return dir_.filePath(name); }
    // Returns the full path, so a call can stand directly in an argument list.
    QString write(const QString& name, const QByteArray& bytes) {
        fare_bytes::writeFile(path(name), bytes);
        return path(name);
    }
    // Takes a full path, unlike write, which takes a name inside dir_. A file that cannot be
    // opened records a failure but does not stop the test; the caller then gets empty bytes.
    static QByteArray read(const QString& file) {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        return f.readAll();
    }

    QTemporaryDir dir_;
};

// The (row, kind) pairs of a check line's problems or notes.
QStringList findings(const QJsonObject& line, const char* key) {
    QStringList out;
    for (const QJsonValue& v : line[key].toArray()) {
        const QJsonObject f = v.toObject();
        // Row 4 with kind scrolls becomes "4 scrolls". The column and the message text are left
        // out, so tests that care about those read the JSON themselves.
        out.append(QStringLiteral("%1 %2").arg(f["row"].toInt()).arg(f["kind"].toString()));
    }
    return out;
}

// Route 999 has no records, so the round trip also covers an empty route.
TEST_F(FareTool, BundledRoutesComeBackByteForByte) {
    for (const char* route : {"123", "8", "999"}) {
        SCOPED_TRACE(route);
        const QString hy3 = kSamples + route + ".hy3";
        const QString csv = path(QString(route) + ".csv");
        const QString back = path(QString(route) + ".hy3");

        const ToolRun out = runHakobeTool({"fare", "to-csv", hy3, csv});
        EXPECT_EQ(out.exitCode, 0) << out.errors.toStdString();
        EXPECT_TRUE(out.errors.isEmpty());
        // These three bytes are the UTF-8 byte order mark. The file is read as raw bytes, so the
        // mark is still there to be compared.
        EXPECT_TRUE(read(csv).startsWith("\xEF\xBB\xBF"));

        const ToolRun in = runHakobeTool({"fare", "from-csv", csv, back});
        EXPECT_EQ(in.exitCode, 0) << in.errors.toStdString();
        EXPECT_EQ(read(back), read(hy3));
    }
}

TEST_F(FareTool, ACsvComesBackAsTheSameText) {
    // Two captions followed by the numbers 1 to 150, which makes 152 columns.
    const QByteArray header = [] {
        QByteArray row = QStringLiteral("停留所名,整理券番号").toUtf8();
        for (int k = 1; k <= 150; ++k) row += "," + QByteArray::number(k);
        return row;
    }();
    // Writes one fare and 149 zeros, filling the 150 fare columns. The name goes in as given, so a
    // name that needs CSV quoting must arrive already quoted.
    auto row = [](const QByteArray& name, int seiri, int fare) {
        QByteArray r = name + "," + QByteArray::number(seiri) + "," + QByteArray::number(fare);
        for (int k = 2; k <= 150; ++k) r += ",0";
        return r + "\r\n";
    };
    // The rows hold the edge cases: a negative fare, a quoted name with a comma, doubled quotes
    // and a line break inside it, half-width kana, and 32767, the largest signed 16-bit value. The
    // text must already be in the exact form to-csv writes, including the mark at the start and
    // CRLF after each row, or the final comparison fails.
    const QByteArray csv =
        "\xEF\xBB\xBF" + header + "\r\n" + row(QStringLiteral("中央駅").toUtf8(), 1, -1) +
        row("\"a,\"\"b\"\"\nc\"", 2, 170) + row(QStringLiteral("ｼｰｻｲﾄﾞﾎﾃﾙ前").toUtf8(), 3, 32767);
    const QString in = write("in.csv", csv);

    // Both steps are asserted because each later step reads the file the one before it wrote.
    ASSERT_EQ(runHakobeTool({"fare", "from-csv", in, path("route.hy3")}).exitCode, 0);
    ASSERT_EQ(runHakobeTool({"fare", "to-csv", path("route.hy3"), path("out.csv")}).exitCode, 0);
    EXPECT_EQ(read(path("out.csv")).toStdString(), csv.toStdString());
}

TEST_F(FareTool, RefusedInputNamesTheRowAndWritesNothing) {
    struct Case {
        QStringList args;
        QByteArray input;
        const char* says;
    };
    // The CSV case puts its bad number on the third line, so the message must say row 3. In the
    // first hy3 case the count promises two records but only one follows, so record 2 is named; a
    // count of -5 belongs to the file and names no record.
    const Case cases[] = {
        {{"from-csv", "bad.csv", "out"},
         "A,1\nB,2\nC,99999\n",
         "bad.csv 3 行目: 整理券番号の 99999"},
        {{"from-csv", "bad.csv", "out"}, "", "bad.csv: 行がひとつもありません"},
        {{"to-csv", "bad.hy3", "out"}, fareFile(plainStops(1), 2), "bad.hy3 記録 2: "},
        {{"to-csv", "bad.hy3", "out"}, fareFile(plainStops(1), -5), "bad.hy3: 件数が -5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        write(c.args[1], c.input);
        // The output exists beforehand with known content. Finding "old" there afterwards shows
        // that a refused run neither emptied nor replaced it.
        const QString out = write("out", "old");
        QStringList args = {"fare", c.args[0], path(c.args[1]), out};

        const ToolRun run = runHakobeTool(args);

        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.output.isEmpty());
        EXPECT_TRUE(QString::fromUtf8(run.errors).contains(QString::fromUtf8(c.says)))
            << run.errors.toStdString();
        EXPECT_EQ(read(out), "old");
    }
}

// AddressSanitizer reserves terabytes of shadow memory at start, which no cap on the heap lets
// through: a sanitized tool runs these cases without one, and the normal run holds the bound.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Files of the largest size the import takes, each one name far past its limit, are refused
// with their reason within four times their size and 30 MB; a larger one is refused unread.
TEST_F(FareTool, LargestFilesAreRefusedWithinAFewTimesTheirSize) {
    struct Case {
        const char* name;
        QByteArray bytes;
        qsizetype limit;
        const char* says;
    };
    // The messages below spell this limit out as 67108864, so changing the constant means changing
    // them too. The memory bound comes to 4 * 67108864 + 31457280 = 299892736 bytes.
    const qsizetype largest = kMaxFareCsvBytes;
    const qsizetype within = 4 * largest + 30 * 1024 * 1024;
    // In the quotes case the first quote opens the field and the last closes it; the 67108862
    // between them are 33554431 doubled pairs, each standing for one quote. The bytes 82 A0 are
    // not valid UTF-8, so the Shift_JIS messages count plain bytes. The last case is one byte too
    // long and gets a cap smaller than the file itself, so loading it whole could not succeed.
    const Case cases[] = {
        {"letters", QByteArray(largest, 'a'), within, "停留所名が UTF-8 で 67108864 バイト"},
        {"quotes", QByteArray(largest, '"'), within, "停留所名が UTF-8 で 33554431 バイト"},
        {"shift_jis", QByteArray("\x82\xA0").repeated(largest / 2), within,
         "停留所名が 67108864 バイト"},
        {"shift_jis_then_letters", "\x82\xA0" + QByteArray(largest - 2, 'a'), within,
         "停留所名が 67108864 バイト"},
        {"past_the_limit", QByteArray(largest + 1, 'a'), 30 * 1024 * 1024,
         "ファイルが 67108864 バイトを超えています"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString in = write("large.csv", c.bytes);

        const ToolRun run = runHakobeTool({"fare", "from-csv", in, path("out.hy3")}, 30000,
                                          kSanitized ? RLIM_INFINITY : rlim_t(c.limit));

        // Exit code 1 together with the reason tells an orderly refusal from a run that died for
        // lack of memory.
        EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();
        EXPECT_TRUE(QString::fromUtf8(run.errors).contains(QString::fromUtf8(c.says)))
            << run.errors.toStdString();
        EXPECT_FALSE(QFile::exists(path("out.hy3")));
    }
}

TEST_F(FareTool, WarningsGoToStandardErrorAndTheFileIsWritten) {
    // Two separate causes for a warning: the name bytes of the second stop, and a stray byte after
    // the last record.
    const QString in = write("in.hy3", fareFile({stop("S1"), stop("\x87\x90", 2)}) + "x");

    const ToolRun run = runHakobeTool({"fare", "to-csv", in, path("out.csv")});

    EXPECT_EQ(run.exitCode, 0);
    const QString errors = QString::fromUtf8(run.errors);
    EXPECT_TRUE(errors.contains(QStringLiteral("警告: %1 記録 2: ").arg(in)))
        << run.errors.toStdString();
    // The colon directly after the path matches only a warning about the file as a whole; the one
    // for record 2 has the record number in between.
    EXPECT_TRUE(errors.contains(QStringLiteral("警告: %1: ").arg(in)));
    EXPECT_TRUE(QFile::exists(path("out.csv")));
}

TEST_F(FareTool, UsageAndFilesThatCannotBeUsedExitWith2) {
    const QString good = write("good.csv", "A,1\nB,2\n");
    // The input is a good CSV, so only the arguments can be at fault: too few, too many, an
    // unknown option, no file to check, or an unknown command.
    const QStringList cases[] = {
        {"fare", "from-csv"},
        {"fare", "from-csv", good},
        {"fare", "from-csv", good, path("a"), path("b")},
        {"fare", "to-csv", "--force", good, path("a")},
        {"fare", "check"},
        {"fare", "check", "--all", good},
        {"fare", "convert", good},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const ToolRun run = runHakobeTool(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.errors.contains("usage: hakobe-tool fare dump"));
        EXPECT_TRUE(run.errors.contains("fare check FILE"));
    }

    const ToolRun missing = runHakobeTool({"fare", "from-csv", path("none.csv"), path("o.hy3")});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(
        QString::fromUtf8(missing.errors).contains(QStringLiteral("ファイルが見つかりません")));

    // The input converts, so the failure comes from the output, whose folder does not exist.
    const ToolRun unwritable = runHakobeTool({"fare", "from-csv", good, path("no-folder/o.hy3")});
    EXPECT_EQ(unwritable.exitCode, 2);
    EXPECT_FALSE(unwritable.errors.isEmpty());
}

// An output that is there and is not a file (a pipe, a device, a link to one) is refused as the
// readers refuse it, and stays what it was.
TEST_F(FareTool, AnOutputThatIsNoFileIsRefusedAndStays) {
    const QString csv = write("good.csv", "A,1\nB,2\n");
    const QString hy3 = kSamples + "123.hy3";
    const std::vector<SpecialTarget> targets = makeSpecialTargets(dir_.path());
    // With no targets the loop would pass without testing anything.
    ASSERT_FALSE(targets.empty());
    for (const SpecialTarget& target : targets) {
        // Both inputs convert without trouble elsewhere in these tests, which leaves the target as
        // the only reason to refuse.
        for (const QStringList& args : {QStringList{"fare", "from-csv", csv, target.path},
                                        QStringList{"fare", "to-csv", hy3, target.path}}) {
            SCOPED_TRACE(args.join(' ').toStdString());
            const QString before = fileKindAt(target.path);
            const ToolRun run = runHakobeTool(args);
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_TRUE(QString::fromUtf8(run.errors).contains(QStringLiteral("パス名が無効です")))
                << run.errors.toStdString();
            // Fatal, because once a target has been replaced, the runs after it would no longer
            // meet a special file.
            ASSERT_EQ(fileKindAt(target.path), before);
        }
    }
}

// The bundled routes pass (their long names are noted); the empty route 999 does not.
TEST_F(FareTool, CheckReportsTheBundledRoutes) {
    const ToolRun run = runHakobeTool(
        {"fare", "check", kSamples + "123.hy3", kSamples + "8.hy3", kSamples + "999.hy3"});

    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.lines().size(), 3);
    // The key order is checked on the raw text, since QJsonObject sorts its keys and would hide
    // the order printed.
    const QByteArray first = run.lines()[0];
    EXPECT_TRUE(first.startsWith("{\"file\":"));
    EXPECT_LT(first.indexOf("\"records\":"), first.indexOf("\"problems\":"));
    EXPECT_LT(first.indexOf("\"problems\":"), first.indexOf("\"notes\":"));

    const QJsonObject route123 = QJsonDocument::fromJson(first).object();
    EXPECT_EQ(route123["records"].toInt(), 18);
    EXPECT_EQ(findings(route123, "problems"), QStringList());
    EXPECT_EQ(findings(route123, "notes"),
              QStringList({"4 scrolls", "7 scrolls", "9 scrolls", "16 scrolls", "17 scrolls"}));

    const QJsonObject route8 = QJsonDocument::fromJson(run.lines()[1]).object();
    EXPECT_EQ(findings(route8, "problems"), QStringList());
    EXPECT_EQ(findings(route8, "notes"), QStringList({"2 scrolls", "3 scrolls"}));

    const QJsonObject route999 = QJsonDocument::fromJson(run.lines()[2]).object();
    EXPECT_EQ(route999["records"].toInt(), 0);
    // Row 0 stands for the file as a whole, as there is no record to name.
    EXPECT_EQ(findings(route999, "problems"), QStringList({"0 no-records"}));
}

// A fare finding names its column; a name finding has none.
TEST_F(FareTool, CheckNamesTheColumnOfAFareFinding) {
    // The second name is split into two literals because a hex escape takes in every hex digit
    // after it: "\x45a" would be read as one escape. The fare of 510 is reported only for its late
    // fare, not as too wide itself.
    const QString file =
        write("late.hy3", fareFile({stop("AB", 1, {510}), stop("\x83\x41\x83\x43\x83\x45"
                                                               "a\x91\x4f",
                                                               2)}));
    const ToolRun run = runHakobeTool({"fare", "check", file});
    EXPECT_EQ(run.exitCode, 1);
    // value(0) gives empty bytes when nothing was printed, so the test fails at the size check
    // below and shows the output instead of indexing past the end.
    const QJsonObject line = QJsonDocument::fromJson(run.lines().value(0)).object();
    const QJsonArray problems = line["problems"].toArray();
    ASSERT_EQ(problems.size(), 2) << run.output.toStdString();
    const QJsonObject late = problems[0].toObject();
    // keys() returns the names sorted, so the expected list must be alphabetical. Comparing the
    // whole list also catches an extra key.
    EXPECT_EQ(late.keys(), QStringList({"column", "kind", "row", "what"}));
    EXPECT_EQ(late["row"].toInt(), 1);
    EXPECT_EQ(late["column"].toInt(), 1);
    EXPECT_EQ(late["kind"].toString(), "late-fare-too-wide");
    const QJsonObject split = problems[1].toObject();
    EXPECT_EQ(split["kind"].toString(), "split-character");
    EXPECT_FALSE(split.contains("column"));
    EXPECT_TRUE(split["what"].toString().contains(QStringLiteral("「前」")));
}

TEST_F(FareTool, CheckFindsEachDefectOfABrokenSet) {
    const QByteArray seaside =
        QByteArray("\xBC\xB0\xBB\xB2\xC4\xDE\xCE\xC3\xD9\x91\x4F");  // ｼｰｻｲﾄﾞﾎﾃﾙ前
    struct Case {
        const char* file;
        QByteArray bytes;
        QStringList problems;
    };
    // The cut-name bytes need their explicit length of 4 because they contain a zero byte, and
    // their literal is split so that "ab" is not taken into the hex escape. One row can carry two
    // problems, as with 1000, and for 20000 the overflow is reported in place of the late fare
    // being too wide.
    const Case cases[] = {
        {"count0.hy3", fareFile({}), {"0 no-records"}},
        {"minus5.hy3", fareFile({}, -5), {"0 negative-count"}},
        {"302.hy3", fareFile(plainStops(302)), {"302 too-many-records"}},
        {"cut-name.hy3",
         fareFile(plainStops(2), 3) + QByteArray("\x09\x00"
                                                 "ab",
                                                 4),
         {"3 truncated"}},
        {"cut-columns.hy3", fareFile(plainStops(3)).chopped(7), {"3 truncated"}},
        {"bad-bytes.hy3",
         fareFile({stop("S1"), stop("S\xFD", 2), stop("S3", 3)}),
         {"2 invalid-name"}},
        {"seaside.hy3", fareFile({stop("S1"), stop(seaside, 2)}), {"2 split-character"}},
        {"1000.hy3",
         fareFile({stop("S1", 1, {1000}), stop("S2", 2)}),
         {"1 fare-too-wide", "1 late-fare-too-wide"}},
        {"600.hy3", fareFile({stop("S1"), stop("S2", 2, {170, 600})}), {"2 late-fare-too-wide"}},
        {"20000.hy3",
         fareFile({stop("S1"), stop("S2", 2, {20000})}),
         {"2 fare-too-wide", "2 late-fare-overflow"}},
    };
    QStringList args = {"fare", "check"};
    // All files go into a single run, so a broken one must not keep those after it from being
    // checked.
    for (const Case& c : cases) args.append(write(c.file, c.bytes));

    const ToolRun run = runHakobeTool(args);

    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.lines().size(), std::size(cases));
    // Output lines follow the order of the arguments, so one index serves both. The whole list is
    // compared, so an unexpected extra problem fails as well.
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].file);
        const QJsonObject line = QJsonDocument::fromJson(run.lines()[i]).object();
        EXPECT_EQ(line["file"].toString(), path(cases[i].file));
        EXPECT_EQ(findings(line, "problems"), cases[i].problems);
    }
}

TEST_F(FareTool, CheckExitCodesTheWorstWins) {
    // A good route whose long name only scrolls.
    const QString good =
        write("good.hy3", fareFile({stop("S1"), stop("A-very-long-stop-names", 2)}));
    const QString bad = write("bad.hy3", fareFile({}));
    const QString missing = path("missing.hy3");

    const ToolRun clean = runHakobeTool({"fare", "check", good});
    EXPECT_EQ(clean.exitCode, 0);
    ASSERT_EQ(clean.lines().size(), 1);
    const QJsonObject line = QJsonDocument::fromJson(clean.lines()[0]).object();
    EXPECT_TRUE(line["problems"].toArray().isEmpty());
    EXPECT_EQ(findings(line, "notes"), QStringList({"2 scrolls"}));

    // One bad file is enough to turn the result from 0 to 1.
    EXPECT_EQ(runHakobeTool({"fare", "check", good, bad}).exitCode, 1);

    // The missing file comes first, so the milder results after it must not lower the exit code
    // from 2.
    const ToolRun worst = runHakobeTool({"fare", "check", missing, good, bad});
    EXPECT_EQ(worst.exitCode, 2);
    ASSERT_EQ(worst.lines().size(), 3);  // every file still gets its line
    const QJsonObject unread = QJsonDocument::fromJson(worst.lines()[0]).object();
    EXPECT_EQ(unread.keys(), QStringList({"error", "file"}));
    EXPECT_TRUE(unread["error"].toString().contains(QStringLiteral("ファイルが見つかりません")));

    // A single byte is too short to hold the record count. The file can still be read, so this is
    // a problem in its content with exit code 1, not 2.
    const ToolRun truncatedCount = runHakobeTool({"fare", "check", write("one.hy3", "\x01")});
    EXPECT_EQ(truncatedCount.exitCode, 1);
    const QJsonObject noCount = QJsonDocument::fromJson(truncatedCount.lines()[0]).object();
    // isNull is false for an absent key, so "records" must be present and hold null.
    EXPECT_TRUE(noCount["records"].isNull());
}

}  // namespace
