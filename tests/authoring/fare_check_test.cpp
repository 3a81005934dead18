/*
 * Checks what the fare file checker reports for files built byte by byte, for single fares and
 * names, and for the sample routes. Each CheckCase runs through two tests: one compares the record
 * count, problems and notes with the case, the other loads the same bytes with FareTable and
 * requires both to agree on whether the route loads. The three suites of cases cover the count and
 * records, the names, and the fares. The plain tests after them go below that, to the width of one
 * fare and the cutting of one name, and then up to whole files on disk.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "authoring/chimei_bytes.h"
#include "authoring/fare_check.h"
#include "control/fare_records.h"
#include "control/fare_table.h"
#include "platform/cp932.h"
#include "tests/control/fare_bytes.h"

namespace {

using fare_bytes::fareFile;
using fare_bytes::plainStops;
using fare_bytes::stop;

// The encoder's result is dereferenced without a look, so the text must consist of characters
// CP932 has.
QByteArray sjis(const char16_t* text) { return *cp932::encode(QString::fromUtf16(text)); }

// A finding as the tables give it: row, kind and column, and a piece of its message.
struct Expected {
    // Rows are 1-based record numbers, and row 0 stands for the file or its count. Column 0 means
    // the finding belongs to no single fare. A case that gives no piece of the message leaves the
    // wording unchecked.
    int row;
    const char* kind;
    int column = 0;
    const char* says = "";
};

struct CheckCase {
    const char* name;
    QByteArray file;
    // Empty when the file ends before the two bytes of the count. Otherwise it is the count as
    // stored, even if it is negative or larger than the number of records that follow.
    std::optional<int> records;
    std::vector<Expected> problems;
    std::vector<Expected> notes = {};
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

void expectFindings(const std::vector<FareFinding>& found, const std::vector<Expected>& expected) {
    // The sizes must match before the loop indexes both lists by the same number. The text
    // streamed in is built only on a failure and lists what was found. The assertion leaves this
    // helper alone; the calling test goes on.
    ASSERT_EQ(found.size(), expected.size()) << [&] {
        std::string all;
        for (const FareFinding& f : found) {
            all += std::to_string(f.row) + " " + f.kind.toStdString() + " " + f.what.toStdString() +
                   "\n";
        }
        return all;
    }();
    // Findings are compared by position, so the order in which the checker reports them is part of
    // what is tested.
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(found[i].what.toStdString());
        EXPECT_EQ(found[i].row, expected[i].row);
        EXPECT_EQ(found[i].kind, QString::fromLatin1(expected[i].kind));
        EXPECT_EQ(found[i].column, expected[i].column);
        EXPECT_TRUE(found[i].what.contains(QString::fromUtf8(expected[i].says)));
    }
}

QByteArray cut(const QByteArray& bytes, qsizetype drop) { return bytes.left(bytes.size() - drop); }

QByteArray withTrailing(const QByteArray& bytes, const QByteArray& extra) { return bytes + extra; }

class FareCheckFiles : public ::testing::TestWithParam<CheckCase> {};

TEST_P(FareCheckFiles, FindsEachDefectAtItsRow) {
    const CheckCase& c = GetParam();
    const FareCheck check = checkFareBytes(c.file);

    EXPECT_EQ(check.records, c.records);
    {
        // Both lists go through the same helper, and the trace tells which of them a failure
        // belongs to.
        SCOPED_TRACE("problems");
        expectFindings(check.problems, c.problems);
    }
    {
        SCOPED_TRACE("notes");
        expectFindings(check.notes, c.notes);
    }
}

// The board's own reader must agree: a file loads exactly when the check finds nothing wrong
// with its count and records.
TEST_P(FareCheckFiles, AgreesWithTheBoardOnWhetherTheRouteLoads) {
    const CheckCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("route.hy3");
    fare_bytes::writeFile(path, c.file);
    auto table = std::make_unique<FareTable>();

    const bool loads = table->LoadFareFile(path, 1).status == FareLoadResult::Loaded;

    // The kinds that keep a route from loading. Findings about names and fares are left out
    // because the board loads such a file and merely shows it badly; the kind for trailing bytes
    // is left out as well, since the two-record case with three extra bytes must load.
    const QStringList structural = {fare_kind::kNoRecords, fare_kind::kNegativeCount,
                                    fare_kind::kTooFewRecords, fare_kind::kTooManyRecords,
                                    fare_kind::kTruncated};
    const FareCheck check = checkFareBytes(c.file);
    const bool flagged =
        std::any_of(check.problems.begin(), check.problems.end(),
                    [&](const FareFinding& f) { return structural.contains(f.kind); });
    // Holds for the name and fare cases too, as each suite below runs both tests. A new kind of
    // finding that stops the board from loading has to join the list above, or its cases fail
    // here.
    EXPECT_EQ(loads, !flagged);
}

// That makes 11 bytes with 前 at offsets 9 and 10. The display cuts a name into pairs of bytes, and
// the cut after offset 9 goes through the middle of the character.
const QByteArray kSeaside = sjis(u"ｼｰｻｲﾄﾞﾎﾃﾙ前");  // nine half-width characters, then 前

// fareFile's second argument writes a count that differs from the number of stops given. A
// negative count means no record is read, so the 616 bytes of two stops turn up as a note. The
// table takes 301 records: 302 gives a problem at row 302, and 303 still gives just one, at the
// first record too many. In ends_in_a_name, 302 bytes follow the last name, so cutting 303 takes
// one byte off the name itself; cutting a single byte ends the file inside the fares instead.
INSTANTIATE_TEST_SUITE_P(
    CountAndRecords, FareCheckFiles,
    ::testing::Values(
        CheckCase{"good_route", fareFile(plainStops(3)), 3, {}},
        CheckCase{"count_0", fareFile({}), 0, {{0, fare_kind::kNoRecords, 0, "件数が 0"}}},
        CheckCase{"count_minus_5",
                  fareFile(plainStops(2), -5),
                  -5,
                  {{0, fare_kind::kNegativeCount, 0, "件数が -5"}},
                  {{0, fare_kind::kTrailingBytes, 0, "件数の後に 616 バイト"}}},
        CheckCase{"count_minus_32768",
                  fareFile({}, -32768),
                  -32768,
                  {{0, fare_kind::kNegativeCount, 0, "オーバーフロー"}}},
        CheckCase{"one_record_never_sets",
                  fareFile(plainStops(1)),
                  1,
                  {{0, fare_kind::kTooFewRecords, 0, "件数が 1"}}},
        CheckCase{"record_302_has_no_row",
                  fareFile(plainStops(302)),
                  302,
                  {{302, fare_kind::kTooManyRecords, 0, "302 件目"}}},
        CheckCase{"301_records_fit", fareFile(plainStops(301)), 301, {}},
        CheckCase{
            "empty_file", QByteArray(), std::nullopt, {{0, fare_kind::kTruncated, 0, "0 バイト"}}},
        CheckCase{"half_a_count",
                  QByteArray("\x03", 1),
                  std::nullopt,
                  {{0, fare_kind::kTruncated, 0, "件数"}}},
        CheckCase{"ends_before_record_3",
                  fareFile(plainStops(2), 3),
                  3,
                  {{3, fare_kind::kTruncated, 0, "記録 3 の前"}}},
        CheckCase{"ends_in_a_name_length",
                  fareFile(plainStops(1), 2) + QByteArray("\x04", 1),
                  2,
                  {{2, fare_kind::kTruncated, 0, "名前の長さの途中"}}},
        CheckCase{"ends_in_a_name",
                  cut(fareFile(plainStops(2)), 302 + 1),
                  2,
                  {{2, fare_kind::kTruncated, 0, "停留所名の途中"}}},
        CheckCase{"ends_in_the_columns",
                  cut(fareFile(plainStops(2)), 1),
                  2,
                  {{2, fare_kind::kTruncated, 0, "整理券番号と運賃の途中"}}},
        // The board reads past record 301 only to know the bytes are there.
        CheckCase{"too_many_and_cut_short",
                  cut(fareFile(plainStops(303)), 10),
                  303,
                  {{302, fare_kind::kTooManyRecords}, {303, fare_kind::kTruncated}}},
        CheckCase{"bytes_after_the_last_record",
                  withTrailing(fareFile(plainStops(2)), "xyz"),
                  2,
                  {},
                  {{0, fare_kind::kTrailingBytes, 0, "3 バイト"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A character is split when an odd number of one-byte characters stands before it: seven
// half-width characters split the kanji after them, eight leave it whole. A name gives one split
// problem, which names the first character and counts the rest. The longest name is 1 + 2 × 32767
// = 65535 bytes, the most a 16-bit length can hold; its 32767 kanji are all split, so one is named
// and 32766 are counted. Names of up to six cells stand still and longer ones scroll, which is a
// note and not a problem.
INSTANTIATE_TEST_SUITE_P(
    Names, FareCheckFiles,
    ::testing::Values(
        CheckCase{"odd_half_width_run_loses_the_next_kanji",
                  fareFile({stop("S1"), stop(kSeaside, 2), stop("S3", 3)}),
                  3,
                  {{2, fare_kind::kSplitCharacter, 0, "「前」"}}},
        CheckCase{"every_split_character_of_a_name_in_one_problem",
                  fareFile({stop(sjis(u"ｱ前後ｲ")), stop("S2", 2)}),
                  2,
                  {{1, fare_kind::kSplitCharacter, 0, "ほかに 1 文字"}}},
        // The longest name there can be, every full-width character in it split.
        CheckCase{"longest_name_of_split_characters",
                  fareFile({stop(sjis(u"ｱ") + sjis(u"前").repeated(32767)), stop("S2", 2)}),
                  2,
                  {{1, fare_kind::kSplitCharacter, 0, "ほかに 32766 文字"}},
                  {{1, fare_kind::kScrolls, 0, "32767 区切り（65535 バイト）"}}},
        CheckCase{"seven_half_width_then_a_kanji",
                  fareFile({stop(sjis(u"ｼｰｻｲﾄﾞﾎ前")), stop("S2", 2)}),
                  2,
                  {{1, fare_kind::kSplitCharacter, 0, "7 個"}}},
        CheckCase{"even_half_width_run_is_whole",
                  fareFile({stop(sjis(u"ｼｰｻｲﾄﾞﾎﾃ前")), stop("S2", 2)}),
                  2,
                  {}},
        CheckCase{"lead_byte_that_nothing_trails",
                  fareFile({stop("S1"), stop(QByteArray("\x82\x20"
                                                        "AB",
                                                        4),
                                             2)}),
                  2,
                  {{2, fare_kind::kInvalidName, 0, "1 バイト目（0x82）"}}},
        // 0x8540 has no character; shown as a one-byte '?', it pushes 市 across a cut.
        CheckCase{"unassigned_pair_moves_the_cuts",
                  fareFile({stop(QByteArray("\x85\x40\x8E\x73", 4)), stop("S2", 2)}),
                  2,
                  {{1, fare_kind::kInvalidName, 0, "0x85 0x40"},
                   {1, fare_kind::kSplitCharacter, 0, "「市」"}}},
        CheckCase{"bytes_windows_maps_to_no_character",
                  fareFile({stop(QByteArray("\x80\xA0\xFD\xFF", 4)), stop("S2", 2)}),
                  2,
                  {{1, fare_kind::kInvalidName, 0, "（ほかに 3 か所）"}}},
        CheckCase{"odd_last_byte_of_a_three_byte_name_is_drawn_over",
                  fareFile({stop("ABC"), stop("S2", 2)}),
                  2,
                  {{1, fare_kind::kOverdrawnCharacter, 0, "「C」"}}},
        CheckCase{"odd_last_byte_of_a_longer_name_is_out_of_view",
                  fareFile({stop(sjis(u"本町ﾊﾞｽ")), stop("S2", 2)}),
                  2,
                  {{1, fare_kind::kHiddenCharacter, 0, "「ｽ」"}}},
        CheckCase{"long_name_scrolls",
                  fareFile({stop(sjis(u"国際空港第２ターミナル")), stop("S2", 2)}),
                  2,
                  {},
                  {{1, fare_kind::kScrolls, 0, "11 区切り"}}},
        CheckCase{
            "six_cells_stand_still", fareFile({stop(sjis(u"中央図書館前")), stop("S2", 2)}), 2, {}},
        CheckCase{"second_code_of_a_character",
                  fareFile({stop(QByteArray("\x87\x90", 2)), stop("S2", 2)}),
                  2,
                  {},
                  {{1, fare_kind::kRecodedName, 0, "0x81 0xE0"}}},
        // Past the table the board never shows a name, so nothing in it counts.
        CheckCase{"names_past_record_301_are_not_shown",
                  fareFile(plainStops(301) << stop(kSeaside, 302)),
                  302,
                  {{302, fare_kind::kTooManyRecords}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A cell shows the last three digits, so 1000 appears as 000, and at late night, doubled to 2000,
// it is too wide again: two problems, the day's first. 600 fits by day but doubles to 1200 and
// shows 200. 20000 doubles to 40000, past the 32767 a signed 16-bit number can hold, so the late
// problem is an overflow instead of a width. Rows and columns are both 1-based: the 600 is the
// third fare of the second stop.
INSTANTIATE_TEST_SUITE_P(
    Fares, FareCheckFiles,
    ::testing::Values(CheckCase{"fare_1000",
                                fareFile({stop("S1", 1, {170, 1000}), stop("S2", 2)}),
                                2,
                                {{1, fare_kind::kFareTooWide, 2, "「000」"},
                                 {1, fare_kind::kLateFareTooWide, 2, "2000"}}},
                      CheckCase{"fare_600_doubled_1200",
                                fareFile({stop("S1"), stop("S2", 2, {0, 0, 600})}),
                                2,
                                {{2, fare_kind::kLateFareTooWide, 3, "「200」"}}},
                      CheckCase{"fare_20000_overflows_when_doubled",
                                fareFile({stop("S1"), stop("S2", 2, {20000})}),
                                2,
                                {{2, fare_kind::kFareTooWide, 1, "「000」"},
                                 {2, fare_kind::kLateFareOverflow, 1, "40000"}}},
                      CheckCase{"cell_40_is_the_last_shown",
                                [] {
                                    // The record starts with two bytes of name length, the two
                                    // bytes of S1 and two more before the fares, so column n
                                    // begins at 6 + 2 × (n − 1): 84 for column 40 and 86 for
                                    // column 41. The bytes E8 03 are 1000 with the low byte first.
                                    // Both columns get that fare, but just column 40 may be
                                    // reported.
                                    QByteArray s = stop("S1");
                                    // Col(40) and Col(41) of the first stop.
                                    s[2 + 2 + 2 + 2 * 39] = char(0xE8),
                                                      s[2 + 2 + 2 + 2 * 39 + 1] = char(0x03);
                                    s[2 + 2 + 2 + 2 * 40] = char(0xE8),
                                                      s[2 + 2 + 2 + 2 * 40 + 1] = char(0x03);
                                    return fareFile({s, stop("S2", 2)});
                                }(),
                                2,
                                {{1, fare_kind::kFareTooWide, 40, "1000"},
                                 {1, fare_kind::kLateFareTooWide, 40}}}),
    [](const auto& info) { return std::string(info.param.name); });

// What one fare comes to in its cell, by day and doubled at late night.
struct FareCase {
    int fare;
    bool day;          // shown whole by day
    const char* late;  // the late-night finding, or ""
};

TEST(FareCheckCells, FitsThreeDigitsByDayAndDoubled) {
    // The cell has three places and a minus sign takes one of them, so -99 fits and -100 does not.
    // Late at night 499 becomes 998 and fits, 500 becomes 1000 and does not; likewise -49 becomes
    // -98 and -50 becomes -100. The overflow begins where the double leaves 16 bits: 16383 gives
    // 32766 and is merely too wide, 16384 gives 32768 and overflows. On the negative side -16384
    // gives exactly -32768, the lowest value, and -16385 is the first to overflow.
    const FareCase cases[] = {
        {0, true, ""},
        {-1, true, ""},  // stays -1 at late night
        {170, true, ""},
        {499, true, ""},
        {500, true, fare_kind::kLateFareTooWide},
        {999, true, fare_kind::kLateFareTooWide},
        {1000, false, fare_kind::kLateFareTooWide},
        {-2, true, ""},
        {-49, true, ""},
        {-50, true, fare_kind::kLateFareTooWide},  // -100 needs four places
        {-99, true, fare_kind::kLateFareTooWide},
        {-100, false, fare_kind::kLateFareTooWide},
        {16383, false, fare_kind::kLateFareTooWide},
        {16384, false, fare_kind::kLateFareOverflow},
        {-16384, false, fare_kind::kLateFareTooWide},  // -32768 still fits 16 bits
        {-16385, false, fare_kind::kLateFareOverflow},
        {32767, false, fare_kind::kLateFareOverflow},
        {-32768, false, fare_kind::kLateFareOverflow},
    };
    for (const FareCase& c : cases) {
        SCOPED_TRACE(c.fare);
        // The second stop is there because a file with one record has a problem of its own, which
        // would mix with those of the fare.
        const FareCheck check = checkFareBytes(fareFile({stop("S1", 1, {c.fare}), stop("S2", 2)}));
        std::vector<Expected> expected;
        // The day's finding comes first, the order in which the checker reports the two for one
        // cell.
        if (!c.day) expected.push_back({1, fare_kind::kFareTooWide, 1});
        if (*c.late) expected.push_back({1, c.late, 1});
        expectFindings(check.problems, expected);
    }
}

// Names as the display cuts them: each lost character, how, and the cells.
struct ShownCase {
    QByteArray name;
    int cells;
    bool scrolls;
    std::vector<std::pair<QString, chimei_bytes::Shown::Loss>> lost;
};

TEST(FareCheckNames, LosesTheCharactersTheDisplayCannotDraw) {
    using Loss = chimei_bytes::Shown::Loss;
    // Cells are whole pairs of bytes, so an odd last byte adds none. What becomes of that byte
    // depends on the length: alone it is drawn, as third byte it is drawn over, and in a longer
    // name it lies past the end. A two-byte character across a cut is Split and listed once, even
    // when its second half is that odd last byte, as in ｱ前. In 前ｱ前ｲ the first 前 fills a pair, ｱ
    // shifts the second to offsets 3 and 4, and ｲ makes up the third pair. Six cells stand still
    // and seven scroll.
    const ShownCase cases[] = {
        {"", 0, false, {}},
        {"A", 0, false, {}},  // a lone byte is drawn at the top
        {"AB", 1, false, {}},
        {"ABC", 1, false, {{"C", Loss::DrawnOver}}},
        {"ABCDE", 2, false, {{"E", Loss::PastTheEnd}}},
        {sjis(u"ｱ前"), 1, false, {{QStringLiteral("前"), Loss::Split}}},
        {sjis(u"ｱ前前"),
         2,
         false,
         {{QStringLiteral("前"), Loss::Split}, {QStringLiteral("前"), Loss::Split}}},
        {sjis(u"ｱｲ前"), 2, false, {}},
        {sjis(u"前ｱ前ｲ"), 3, false, {{QStringLiteral("前"), Loss::Split}}},
        {sjis(u"ABCDEFGHIJKLM"), 6, false, {{"M", Loss::PastTheEnd}}},
        {sjis(u"ABCDEFGHIJKLMN"), 7, true, {}},
        {sjis(u"ABCDEFGHIJKLMNO"), 7, true, {{"O", Loss::PastTheEnd}}},
        {kSeaside, 5, false, {{QStringLiteral("前"), Loss::Split}}},
    };
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(cp932::decode(c.name).toStdString());
        const chimei_bytes::Shown shown = chimei_bytes::shown(c.name);
        EXPECT_EQ(shown.cells, c.cells);
        EXPECT_EQ(shown.scrolls, c.scrolls);
        // Stops the test on a different number of losses, before the loop reads past the shorter
        // list.
        ASSERT_EQ(shown.lost.size(), c.lost.size());
        for (size_t i = 0; i < c.lost.size(); ++i) {
            EXPECT_EQ(shown.lost[i].character, c.lost[i].first);
            EXPECT_EQ(shown.lost[i].loss, c.lost[i].second);
        }
    }
}

TEST(FareCheckNames, SplitsBytesIntoCharactersAsTheBoardDecodes) {
    struct Case {
        QByteArray name;
        std::vector<std::pair<int, bool>> chars;  // bytes, decodable
    };
    // The lengths are given because a QByteArray made from a bare pointer ends at the first zero
    // byte, which would lose the name that is just 0x00. The literal after \x73 is broken off
    // because a hex escape takes every hex digit that follows, and the A would become part of it.
    // A lead byte followed by 0x20 is bad on its own and the blank stays a character, whereas 0x85
    // 0x40 is a well-formed pair and counts as one character of two bytes.
    const Case cases[] = {
        {QByteArray("\x8E\x73"
                    "A",
                    3),
         {{2, true}, {1, true}}},                              // 市, A
        {QByteArray("\xB1\xDF", 2), {{1, true}, {1, true}}},   // ｱ, ﾟ
        {QByteArray("\x82\x20", 2), {{1, false}, {1, true}}},  // lead without trail, blank
        {QByteArray("\x82", 1), {{1, false}}},                 // lead at the end
        {QByteArray("\x85\x40", 2), {{2, false}}},             // pair with no character
        {QByteArray("\xF0\x40", 2), {{2, true}}},              // user-defined character
        {QByteArray("\x80\xA0\xFD\xFE\xFF", 5),
         {{1, false}, {1, false}, {1, false}, {1, false}, {1, false}}},
        {QByteArray("\x00", 1), {{1, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(hexBytes(c.name).toStdString());
        const chimei_bytes::Characters walk(c.name);
        const std::vector<chimei_bytes::Character> chars(walk.begin(), walk.end());
        ASSERT_EQ(chars.size(), c.chars.size());
        // Adds up the sizes seen so far, so each character must start exactly where the one before
        // it ended.
        qsizetype offset = 0;
        for (size_t i = 0; i < chars.size(); ++i) {
            EXPECT_EQ(chars[i].offset, offset);
            EXPECT_EQ(chars[i].bytes.size(), c.chars[i].first);
            EXPECT_EQ(chars[i].decodable, c.chars[i].second);
            offset += chars[i].bytes.size();
        }
    }
}

TEST(FareCheckFile, ChecksOnlyTheStartOfAnOversizedFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("huge.hy3");
    QByteArray bytes = fareFile(plainStops(2));
    // Fills the file with zeros to one byte over the limit. In a smaller file such bytes after the
    // last record would give a note; here the size is the one finding, while the two records at
    // the start are still counted.
    bytes.append(QByteArray(kMaxFareFileBytes + 1 - bytes.size(), '\0'));
    fare_bytes::writeFile(path, bytes);

    const FareCheck check = checkFareFile(path);

    EXPECT_EQ(check.records, 2);
    expectFindings(check.problems, {{0, fare_kind::kTooLarge}});
    EXPECT_TRUE(check.notes.empty());
}

TEST(FareCheckFile, AFileThatCannotBeReadRaisesItsError) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_THROW(checkFareFile(dir.filePath("missing.hy3")), RuntimeError);
    // The path of a folder exists but cannot be read as a file, and must raise the same error as a
    // missing one.
    EXPECT_THROW(checkFareFile(dir.path()), RuntimeError);
}

// The sample routes are made to pass, late night included; only their long names are noted,
// and the empty route 999 is there to show the message of a route without data.
TEST(FareCheckFile, TheBundledRoutes) {
    // The macro has to be a string literal set by the build, since it is joined to the text after
    // it at compile time.
    const QString fare = QStringLiteral(HAKOBE_SAMPLE_DIR "/fare/");
    const FareCheck route123 = checkFareFile(fare + "123.hy3");
    expectFindings(route123.problems, {});
    // The list is exact: a change to a stop's name in the sample that makes it scroll, or stop
    // scrolling, has to be followed here.
    expectFindings(route123.notes, {{4, fare_kind::kScrolls},
                                    {7, fare_kind::kScrolls},
                                    {9, fare_kind::kScrolls},
                                    {16, fare_kind::kScrolls},
                                    {17, fare_kind::kScrolls}});

    const FareCheck route8 = checkFareFile(fare + "8.hy3");
    expectFindings(route8.problems, {});
    expectFindings(route8.notes, {{2, fare_kind::kScrolls}, {3, fare_kind::kScrolls}});

    // For this route the notes are left unchecked, so long names in it would not fail the test.
    const FareCheck route24 = checkFareFile(fare + "24.hy3");
    expectFindings(route24.problems, {});

    const FareCheck route999 = checkFareFile(fare + "999.hy3");
    expectFindings(route999.problems, {{0, fare_kind::kNoRecords}});
}

}  // namespace
