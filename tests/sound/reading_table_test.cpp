// The user's reading table: which lines of yomi.csv are taken, in which encodings, how the
// folder's and the user's tables combine, and which part of a sentence a table reads.

#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/cp932.h"
#include "sound/reading_table.h"
#include "sound/tape_file.h"

namespace {

// One run of parseReadingFile over a whole text. Both lists are compared in full, so a case must
// name the lines refused as well as the entries taken.
struct ParseCase {
    const char* name;
    const char* text;
    std::vector<ReadingEntry> entries;
    std::vector<SkippedReadingLine> skipped;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ParseCase. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ReadingFileParse : public ::testing::TestWithParam<ParseCase> {};

// Refused lines go to skipped and leave failure empty, which keeps them apart from a file that
// could not be taken as a whole.
TEST_P(ReadingFileParse, TakesTheGoodLinesAndReportsTheBadOnes) {
    const ReadingFile file = parseReadingFile(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(file.entries, GetParam().entries);
    EXPECT_EQ(file.skipped, GetParam().skipped);
    EXPECT_TRUE(file.failure.isEmpty());
}

// The first comma divides the fields. In 十三,じゅう,そう the reading is therefore じゅう,そう, which is
// refused for its comma as any other character that is not kana would be.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadingFileParse,
    testing::Values(ParseCase{"katakana", "十三,ジュウソウ\n", {{"十三", "ジュウソウ"}}, {}},
                    ParseCase{
                        "hiragana made katakana", "熊谷,くまがや", {{"熊谷", "クマガヤ"}}, {}},
                    ParseCase{"long mark and blanks around the fields",
                              "  大通 , おおどーり \r\n",
                              {{"大通", "オオドーリ"}},
                              {}},
                    ParseCase{"comments and blank lines are not lines of entries",
                              "# 表記,読み\n\n   \n十三,じゅうそう\n",
                              {{"十三", "ジュウソウ"}},
                              {}},
                    ParseCase{"no comma",
                              "十三\n放出,はなてん\n",
                              {{"放出", "ハナテン"}},
                              {{1, "カンマがありません"}}},
                    ParseCase{"empty surface", ",じゅうそう\n", {}, {{1, "表記が空です"}}},
                    ParseCase{"empty reading", "十三,\n", {}, {{1, "読みが空です"}}},
                    ParseCase{"kanji in the reading",
                              "\n十三,十そう\n",
                              {},
                              {{2, "読みにかなと「ー」以外の文字があります"}}},
                    ParseCase{"latin letters in the reading",
                              "十三,juso\n",
                              {},
                              {{1, "読みにかなと「ー」以外の文字があります"}}},
                    ParseCase{"a second comma is in the reading",
                              "十三,じゅう,そう\n",
                              {},
                              {{1, "読みにかなと「ー」以外の文字があります"}}}));

// At the bound a field is taken, one over it is not.
TEST(ReadingFileParse, RefusesFieldsTooLong) {
    const ReadingFile file =
        parseReadingFile(QString(51, u'字') + QStringLiteral(",じ\n") + QString(50, u'字') +
                         QStringLiteral(",じ\n字,") + QString(101, u'じ') +
                         QStringLiteral("\n字,") + QString(100, u'じ'));
    EXPECT_EQ(file.skipped, (std::vector<SkippedReadingLine>{
                                {1, QStringLiteral("表記が長すぎます（50文字まで）")},
                                {3, QStringLiteral("読みが長すぎます（100文字まで）")}}));
    EXPECT_EQ(file.entries.size(), 2u);
}

// Each test gets a folder of its own, in which yomi.csv does not exist until write() is called.
class ReadingFileOnDisk : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString path() const { return dir_.filePath("yomi.csv"); }
    // Opening for writing alone empties the file first, so a test may call this repeatedly. The
    // bytes reach the disk when file is destroyed on return, before the caller reads them.
    void write(const QByteArray& bytes) {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QTemporaryDir dir_;
};

// Written by today's editors and by older ones, as the announcement files are.
TEST_F(ReadingFileOnDisk, ReadsShiftJisUtf8AndUtf8WithItsMark) {
    const QString text = QStringLiteral("十三,じゅうそう\r\n熊谷,クマガヤ\r\n");
    const std::vector<ReadingEntry> expected{{"十三", "ジュウソウ"}, {"熊谷", "クマガヤ"}};
    // The same two entries must come from all three encodings. A byte order mark left in the text
    // would become part of the first surface, and 十三 would no longer compare equal.
    for (const QByteArray& bytes :
         {cp932::encode(text).value(), text.toUtf8(), QByteArray("\xEF\xBB\xBF") + text.toUtf8()}) {
        write(bytes);
        const ReadingFile file = readReadingFile(path());
        EXPECT_EQ(file.entries, expected);
        EXPECT_TRUE(file.skipped.empty());
    }
}

// write() is not called here, so the path names nothing. A user without a table must not be shown
// an error.
TEST_F(ReadingFileOnDisk, NoFileIsNoTableAndNoFailure) {
    const ReadingFile file = readReadingFile(path());
    EXPECT_TRUE(file.entries.empty());
    EXPECT_TRUE(file.failure.isEmpty());
}

TEST_F(ReadingFileOnDisk, RefusesAFileOverTheAnnouncementFilesBound) {
    // One byte over the bound, all of it a single comment line. Read normally it would give no
    // entries either, so the failure text is what shows that the file was refused.
    write(QByteArray(kMaxTapeFileBytes + 1, '#'));
    const ReadingFile file = readReadingFile(path());
    EXPECT_TRUE(file.entries.empty());
    EXPECT_EQ(file.failure, QStringLiteral("メモリが不足しています。"));
}

TEST_F(ReadingFileOnDisk, WritesWhatItReadsBackAsUtf8WithAHeader) {
    const std::vector<ReadingEntry> entries{{"十三", "ジュウソウ"}, {"放出", "ハナテン"}};
    QString failure;
    ASSERT_TRUE(writeReadingFile(path(), entries, &failure)) << failure.toStdString();
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("#"));
    // One header line and one line for each of the two entries, each with its newline: 1 + 2 = 3.
    // The header begins with #, so reading the file back skips it as a comment.
    EXPECT_EQ(QString::fromUtf8(bytes).count(u'\n'), 3);
    EXPECT_EQ(readReadingFile(path()).entries, entries);
}

TEST_F(ReadingFileOnDisk, AFailedWriteSaysWhyAndLeavesNoFile) {
    // The folder "none" is never made, so the file cannot be created there.
    const QString missing = dir_.filePath("none/yomi.csv");
    QString failure;
    EXPECT_FALSE(writeReadingFile(missing, {{"十三", "ジュウソウ"}}, &failure));
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_FALSE(QFile::exists(missing));
}

TEST(ReadingFileIn, IsYomiCsvInTheFolderWithOrWithoutItsSeparator) {
    EXPECT_EQ(readingFileIn("/data/tape"), QStringLiteral("/data/tape/yomi.csv"));
    EXPECT_EQ(readingFileIn("/data/tape/"), QStringLiteral("/data/tape/yomi.csv"));
}

// Positions count QString's UTF-16 units, not bytes: in 次は、十三です。 the name starts at 3.
struct MatchCase {
    const char* sentence;
    std::vector<std::pair<qsizetype, const char*>> matches;  // start, reading
};

void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.sentence; }

class ReadingTableMatches : public ::testing::TestWithParam<MatchCase> {};

TEST_P(ReadingTableMatches, TakesTheLongestSurfaceAtEachPlace) {
    // The folder's 十三 wins over the user's; the user's other words stay.
    const ReadingTable table = ReadingTable::combined({{"十三", "トミ"},
                                                       {"市役所", "シヤクショ"},
                                                       {"市役所前", "シヤクショマエ"},
                                                       {"前", "ゼン"}},
                                                      {{"十三", "ジュウソウ"}});
    // Matches are reduced to start and reading, the two things a case states.
    std::vector<std::pair<qsizetype, QString>> found;
    for (const ReadingMatch& match : table.matchesIn(QString::fromUtf8(GetParam().sentence))) {
        found.emplace_back(match.start, match.reading);
    }
    // The readings are decoded to QString so that the comparison is of text, not of pointers to
    // characters.
    std::vector<std::pair<qsizetype, QString>> expected;
    for (const auto& [start, reading] : GetParam().matches) {
        expected.emplace_back(start, QString::fromUtf8(reading));
    }
    EXPECT_EQ(found, expected);
}

// In 市役所前 the four-letter surface wins over 市役所 followed by 前, and the 前 inside it is not matched
// again. In 市役所の前 the の parts them, so both shorter words match, at 0 and 4. In 十三市役所前十三 the
// matches follow each other without a gap, at 0, 2 and 2 + 4 = 6.
INSTANTIATE_TEST_SUITE_P(
    Sentences, ReadingTableMatches,
    testing::Values(MatchCase{"次は、十三です。", {{3, "ジュウソウ"}}},
                    MatchCase{"市役所前", {{0, "シヤクショマエ"}}},
                    MatchCase{"市役所の前", {{0, "シヤクショ"}, {4, "ゼン"}}},
                    MatchCase{"十三市役所前十三",
                              {{0, "ジュウソウ"}, {2, "シヤクショマエ"}, {6, "ジュウソウ"}}},
                    MatchCase{"次は終点です", {}}, MatchCase{"", {}}));

}  // namespace
