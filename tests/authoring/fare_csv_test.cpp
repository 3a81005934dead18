/*
 * Exercises the conversion of route fares between CSV text and the binary fare file, first in
 * memory and then on disk. Table-driven suites feed CSV bytes to the reader and check either the
 * stops it returns or the row and reason of its refusal. Further tests check the exact bytes of
 * the writer and send data through both directions, where the result must equal the start unless a
 * warning says otherwise. Names are held as Shift-JIS bytes in records, while the writer puts out
 * UTF-8 with a byte order mark, so most expectations depend on which of the two encodings a helper
 * yields. The file-level tests add the outcomes for reading, writing and refusing, each in a
 * temporary folder of its own.
 */
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "authoring/fare_check.h"
#include "authoring/fare_csv.h"
#include "control/fare_records.h"
#include "platform/cp932.h"
#include "tests/control/fare_bytes.h"

namespace {

using fare_bytes::fareFile;
using fare_bytes::plainStops;
using fare_bytes::stop;

// The result of encode is dereferenced unchecked, so pass only text in which every character has a
// Shift-JIS code. Reading stops at the first zero unit, so the text cannot contain one.
QByteArray sjis(const char16_t* text) { return *cp932::encode(QString::fromUtf16(text)); }
QByteArray utf8(const char16_t* text) { return QString::fromUtf16(text).toUtf8(); }

// The name is taken as raw bytes, so a name outside ASCII must already be in Shift-JIS. Columns
// that are not listed keep the value a new FareRecord has, which the cases with short rows rely on
// being 0. More than 150 values would not match the rows built by fullRow.
FareRecord rec(const QByteArray& name, int seiriNum, std::initializer_list<int> cols = {}) {
    FareRecord r;
    r.name = name;
    r.SeiriNum = static_cast<int16_t>(seiriNum);
    int k = 0;
    for (int v : cols) r.Cols[k++] = static_cast<int16_t>(v);
    return r;
}

// The header to-csv writes, without its line end.
QByteArray headerRow() {
    // Name, number and columns 1 to 150 make 152 fields, the most a row may have.
    QByteArray row = utf8(u"停留所名,整理券番号");
    for (int k = 1; k <= 150; ++k) row += "," + QByteArray::number(k);
    return row;
}

// A row with every column, the numbers given first and 0 after them.
QByteArray fullRow(const QByteArray& name, int seiriNum, std::initializer_list<int> cols = {}) {
    // The name goes in as it stands, so the caller supplies any quotes and doubles the quotes
    // inside them.
    QByteArray row = name + "," + QByteArray::number(seiriNum);
    int k = 0;
    // The comma operator advances k with each value given, so the next loop pads from there: two
    // values leave k at 2 and 148 zeros follow.
    for (int v : cols) row += "," + QByteArray::number(v), ++k;
    for (; k < 150; ++k) row += ",0";
    return row;
}

// Gives a failed check a readable message such as "2: reason", and works whether or not there was
// a refusal.
std::string describe(const FareCsvRead& read) {
    return read.refusal
               ? std::to_string(read.refusal->row) + ": " + read.refusal->what.toStdString()
               : "read";
}

struct ParseCase {
    // Also becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique within its suite.
    const char* name;
    QByteArray csv;
    std::vector<FareRecord> stops;
    // Set when the input has a header and no stops, which is accepted but must give exactly one
    // warning.
    bool headerOnly = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in its output
// instead of the raw bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class FareCsvParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(FareCsvParsing, ReadsTheStopsInOrder) {
    const ParseCase& c = GetParam();
    const FareCsvRead read = readFareCsv(c.csv);

    // Fatal, as is the size check after it, because the loop indexes both lists by the same i.
    ASSERT_FALSE(read.refusal) << describe(read);
    ASSERT_EQ(read.records.size(), c.stops.size());
    for (size_t i = 0; i < c.stops.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // Compared ahead of the whole record so that a wrong name shows up as hex, which stays
        // readable when the bytes are Shift-JIS.
        EXPECT_EQ(hexBytes(read.records[i].name), hexBytes(c.stops[i].name));
        EXPECT_EQ(read.records[i], c.stops[i]);
    }
    EXPECT_EQ(read.warnings.size(), c.headerOnly ? 1U : 0U);
}

// Has to stay in step with manyRows: stop 7 is named S7, has number 7 and holds 7 in its first
// column.
std::vector<FareRecord> manyStops(int count) {
    std::vector<FareRecord> stops;
    for (int e = 1; e <= count; ++e) stops.push_back(rec("S" + QByteArray::number(e), e, {e}));
    return stops;
}

// The rows are short on purpose and leave the other 149 columns to be filled with 0.
QByteArray manyRows(int count) {
    QByteArray csv;
    for (int e = 1; e <= count; ++e) {
        csv += "S" + QByteArray::number(e) + "," + QByteArray::number(e) + "," +
               QByteArray::number(e) + "\n";
    }
    return csv;
}

// Fields are matched by position, so in "C,3,,5" the empty third field gives 0 and 5 lands in the
// second column. Blanks and tabs are dropped around numbers but kept in names. Line ends may be
// LF, CR LF or CR alone, and inside quotes they belong to the name unchanged. Empty lines are
// accepted only after the last stop. The largest sizes allowed, 301 stops, 152 fields and a name
// of 65535 bytes, are each read here and refused one step further on in the refusal suites.
INSTANTIATE_TEST_SUITE_P(
    Layout, FareCsvParsing,
    ::testing::Values(
        ParseCase{"utf8_without_mark_or_header",
                  utf8(u"中央駅,1,170,-1\n本町,2\n"),
                  {rec(sjis(u"中央駅"), 1, {170, -1}), rec(sjis(u"本町"), 2)}},
        ParseCase{"mark_header_and_cr_lf",
                  "\xEF\xBB\xBF" + utf8(u"停留所名,整理券番号,1,2\r\n中央駅,1,170,180\r\n"),
                  {rec(sjis(u"中央駅"), 1, {170, 180})}},
        ParseCase{"shift_jis_with_header",
                  sjis(u"停留所名,整理券番号,1\r\n中央駅,1,170\r\nｼｰｻｲﾄﾞﾎﾃﾙ前,4,250\r\n"),
                  {rec(sjis(u"中央駅"), 1, {170}), rec(sjis(u"ｼｰｻｲﾄﾞﾎﾃﾙ前"), 4, {250})}},
        // ≒ written as 0x8790 stays so; from UTF-8 it would become 0x81E0.
        ParseCase{"shift_jis_keeps_a_second_code",
                  QByteArray("\x87\x90,1\r\n", 6),
                  {rec(QByteArray("\x87\x90", 2), 1)}},
        ParseCase{"utf8_half_width_kana", utf8(u"ｼｰｻｲﾄﾞﾎﾃﾙ前,4\n"), {rec(sjis(u"ｼｰｻｲﾄﾞﾎﾃﾙ前"), 4)}},
        ParseCase{
            "user_defined_character", utf8(u"\uE000,1\n"), {rec(QByteArray("\xF0\x40", 2), 1)}},
        ParseCase{"quoting",
                  "\"a,b\",1\n\"say \"\"hi\"\"\",2\n\"two\nlines\",3\n\"cr\r\nlf\",4\n\"\",5\n",
                  {rec("a,b", 1), rec("say \"hi\"", 2), rec("two\nlines", 3), rec("cr\r\nlf", 4),
                   rec("", 5)}},
        ParseCase{"quoted_numbers", "A,\"7\",\"-1\"\n", {rec("A", 7, {-1})}},
        ParseCase{"missing_and_empty_fields_are_0",
                  "A\nB,\nC,3,,5\n,\n",
                  {rec("A", 0), rec("B", 0), rec("C", 3, {0, 5}), rec("", 0)}},
        ParseCase{"blanks_around_numbers_but_not_names",
                  " A ,\t7 , +170\t, -1\n",
                  {rec(" A ", 7, {170, -1})}},
        ParseCase{"extremes_of_16_bits", "A,-32768,32767,-0\n", {rec("A", -32768, {32767, 0})}},
        ParseCase{"empty_lines_at_the_end", "A,1\n\n\r\n\r\r\n", {rec("A", 1)}},
        ParseCase{"cr_line_ends", "A,1\rB,2\r", {rec("A", 1), rec("B", 2)}},
        ParseCase{"no_line_end_after_the_last_row", "A,1\nB,2", {rec("A", 1), rec("B", 2)}},
        ParseCase{"all_152_fields", fullRow("A", 1, {5}) + "\r\n", {rec("A", 1, {5})}},
        ParseCase{"301_stops", manyRows(301), manyStops(301)},
        ParseCase{"name_of_65535_bytes",
                  QByteArray(65535, 'n') + ",1\n",
                  {rec(QByteArray(65535, 'n'), 1)}},
        // Three bytes a character in UTF-8, one in Shift-JIS: the longest UTF-8 name that fits.
        ParseCase{"half_width_kana_name_of_65535_characters",
                  utf8(u"ｱ").repeated(65535) + ",1\n",
                  {rec(QByteArray(65535, '\xB1'), 1)}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first row counts as a header when its second field has text without a digit in it. An empty
// or absent second field makes it data, so "A,,170" is a stop with number 0. The field of 10000
// letters shows that its length does not matter to that choice.
INSTANTIATE_TEST_SUITE_P(
    Header, FareCsvParsing,
    ::testing::Values(
        ParseCase{"words_in_the_second_field", "name,ticket\nA,1\n", {rec("A", 1)}},
        ParseCase{
            "header_of_to_csv", headerRow() + "\r\n" + fullRow("A", 1) + "\r\n", {rec("A", 1)}},
        ParseCase{"empty_second_field_is_data", "A,,170\n", {rec("A", 0, {170})}},
        ParseCase{"one_field_is_data", "A\n", {rec("A", 0)}},
        ParseCase{"header_alone_is_a_route_of_no_stops", headerRow() + "\r\n", {}, true},
        ParseCase{"long_second_field_without_a_digit",
                  "name," + QByteArray(10000, 'x') + "\nA,1\n",
                  {rec("A", 1)}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    QByteArray csv;
    // Counted from 1 with the header included; 0 means the refusal concerns the file as a whole.
    int row;
    // Only a part of the message, as UTF-8, so the rest of the wording can change without breaking
    // the case.
    const char* says;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class FareCsvRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(FareCsvRefusals, NameTheRowAndTheReason) {
    const RefusalCase& c = GetParam();
    const FareCsvRead read = readFareCsv(c.csv);

    // Fatal because the lines after it dereference the refusal.
    ASSERT_TRUE(read.refusal);
    EXPECT_EQ(read.refusal->row, c.row) << describe(read);
    EXPECT_TRUE(read.refusal->what.contains(QString::fromUtf8(c.says))) << describe(read);
    // A refusal yields no stops at all, not even the good rows read before the bad one.
    EXPECT_TRUE(read.records.empty());
}

// Rows are counted as records and not as lines of text: the quoted name "a\nb" spans two lines but
// is row 1, so the bad number after it is in row 2. The limit of 301 applies to stops, which is
// why the same 302 rows are refused at row 302 without a header and at row 303 with one.
INSTANTIATE_TEST_SUITE_P(
    Rows, FareCsvRefusals,
    ::testing::Values(
        RefusalCase{"nothing_at_all", "", 0, "行がひとつもありません"},
        RefusalCase{"mark_alone", "\xEF\xBB\xBF", 0, "行がひとつもありません"},
        RefusalCase{"empty_lines_alone", "\r\n\n", 0, "行がひとつもありません"},
        RefusalCase{"empty_line_between_stops", "A,1\n\nB,2\n", 2, "空の行"},
        RefusalCase{"empty_line_before_the_first", "\nA,1\n", 1, "空の行"},
        RefusalCase{"302_stops", manyRows(302), 302, "301 件まで"},
        RefusalCase{"302_stops_after_a_header", "name,no\n" + manyRows(302), 303, "301 件まで"},
        RefusalCase{"153_fields", fullRow("A", 1) + ",0\n", 1, "152 を超えて"},
        RefusalCase{"row_numbers_count_quoted_line_breaks", "\"a\nb\",1\nC,x1\n", 2, "「x1」"}),
    [](const auto& info) { return std::string(info.param.name); });

// A column number in a message counts from the third field, so in "A,1,-32769" the bad value is in
// column 1. A digit in the second field of the first row makes that row data, and "No.1" is then
// refused as a number. Full-width digits count for this too, in either encoding, though they are
// not accepted in numbers. The UTF-8 one takes up bytes 4095 to 4097 of its field. The message for
// that field quotes just the beginning of it.
INSTANTIATE_TEST_SUITE_P(
    Numbers, FareCsvRefusals,
    ::testing::Values(
        RefusalCase{"fraction_in_the_first_row", "A,1.5\n", 1,
                    "整理券番号の「1.5」は整数ではありません"},
        RefusalCase{"word_in_a_column", "A,1\nB,2,abc\n", 2, "列 1 の「abc」"},
        RefusalCase{"full_width_digits", utf8(u"A,1,170,１７０\n"), 1, "列 2 の「１７０」"},
        RefusalCase{"sign_alone", "A,1\nB,-\n", 2, "整理券番号の「-」"},
        RefusalCase{"blank_inside_a_number", "A,1 7\n", 1, "整数ではありません"},
        RefusalCase{"above_16_bits", "A,32768\n", 1, "整理券番号の 32768 は -32768～32767"},
        RefusalCase{"below_16_bits", "A,1,-32769\n", 1, "列 1 の -32769"},
        RefusalCase{"many_digits", "A,1,0,99999999999999999999999\n", 1, "列 2 の 9999"},
        RefusalCase{"digits_in_a_header_like_first_row", "name,No.1\nA,1\n", 1, "「No.1」"},
        // The second field is looked at a piece at a time; the digit straddles two pieces.
        RefusalCase{"full_width_digit_far_into_the_second_field",
                    "name," + QByteArray(4095, 'x') + utf8(u"１") + "\nA,1\n", 1,
                    "整理券番号の「xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx」"},
        RefusalCase{"shift_jis_digit_far_into_the_second_field",
                    sjis(u"名前,") + QByteArray(5000, 'x') + sjis(u"１\nA,1\n"), 1,
                    "整理券番号の「xxxx"},
        RefusalCase{"only_the_first_row_can_be_a_header", "A,1\nname,ticket\n", 2,
                    "整理券番号の「ticket」"}),
    [](const auto& info) { return std::string(info.param.name); });

// After a byte order mark the text must be UTF-8 and the message names the mark; without one,
// bytes that are not UTF-8 are tried as Shift-JIS and the message names the bad byte. The name
// limit counts Shift-JIS bytes: 32768 kanji make 98304 bytes in UTF-8, below the early limit of
// 196605, and are refused only as 65536 bytes once encoded. Where a literal mark is followed by
// "A", the string is split in two, since A is a hex digit and would otherwise extend the \xBF
// escape.
INSTANTIATE_TEST_SUITE_P(
    NamesAndEncoding, FareCsvRefusals,
    ::testing::Values(
        RefusalCase{"character_without_a_code", utf8(u"A,1\nCafé,2\n"), 2, "「é」(U+00E9)"},
        RefusalCase{"character_outside_the_basic_plane", utf8(u"A,1\nバス🚌,2\n"), 2, "(U+1F68C)"},
        RefusalCase{"code_point_for_a_byte_that_is_no_character", utf8(u"A\uF8F0,1\n"), 1,
                    "(U+F8F0)"},
        RefusalCase{"name_of_65536_bytes", "A,1\n" + QByteArray(65536, 'n') + ",2\n", 2,
                    "65536 バイト"},
        // Refused on its length before it is decoded.
        RefusalCase{"utf8_name_past_three_times_the_limit",
                    "A,1\n" + QByteArray(3 * 65535 + 1, 'n') + ",2\n", 2,
                    "停留所名が UTF-8 で 196606 バイト"},
        RefusalCase{"shift_jis_name_past_the_limit_before_a_bad_byte",
                    sjis(u"中央駅,1\n") + QByteArray(65535, 'n') + "\x80,2\n", 2,
                    "停留所名が 65536 バイト"},
        RefusalCase{"kanji_name_past_65535_bytes",
                    "A,1\n" + QString(32768, QChar(u'前')).toUtf8() + ",2\n", 2, "65536 バイト"},
        RefusalCase{"mark_then_bytes_that_are_not_utf8",
                    "\xEF\xBB\xBF"
                    "A,1\n" +
                        sjis(u"中央駅") + ",2\n",
                    2, "BOM"},
        // A header is read for nothing but must be text all the same.
        RefusalCase{"mark_then_bytes_that_are_not_utf8_in_the_header",
                    "\xEF\xBB\xBF" + utf8(u"停留所名,整理券番号,1,2") + "\xC9\xD3\r\n" +
                        utf8(u"中央駅,1\r\n"),
                    1, "BOM"},
        RefusalCase{"shift_jis_header_with_a_byte_that_is_no_character",
                    sjis(u"停留所名,整理券番号,") + "\x80\r\n" + sjis(u"中央駅,1\r\n"), 1, "0x80"},
        // Surrogates and overlong forms are not UTF-8.
        RefusalCase{"mark_then_an_encoded_surrogate",
                    "\xEF\xBB\xBF"
                    "A,1\nB\xED\xA0\x80,2\n",
                    2, "BOM"},
        RefusalCase{"mark_then_an_overlong_form",
                    "\xEF\xBB\xBF"
                    "A,1\nB\xC0\xAF,2\n",
                    2, "BOM"},
        RefusalCase{"neither_utf8_nor_shift_jis", sjis(u"中央駅,1\n") + QByteArray("B\x80,2\n"), 2,
                    "0x80"},
        RefusalCase{"lead_byte_at_the_end_of_a_name", sjis(u"中央駅,1\n") + "B\x82,2\n", 2,
                    "0x82"}),
    [](const auto& info) { return std::string(info.param.name); });

// An unclosed quote swallows everything to the end of the file, yet the row reported is the one
// where it opened. A blank before a quote already starts a plain field, so the quote then counts
// as standing inside it.
INSTANTIATE_TEST_SUITE_P(
    Quoting, FareCsvRefusals,
    ::testing::Values(
        RefusalCase{"quote_never_closed", "A,1\n\"B,2\nC,3\n", 2, "閉じていません"},
        RefusalCase{"text_after_a_closing_quote", "\"A\"x,1\n", 1, "閉じた引用符"},
        RefusalCase{"quote_inside_a_plain_field", "A,1\nB\"b,2\n", 2, "囲まれていない"},
        RefusalCase{"blank_before_an_opening_quote", "A, \"1\"\n", 1, "囲まれていない"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FareCsvLimits, ALargerFileIsRefusedUnread) {
    // One byte over the limit. Read as CSV this would be a single row with far too long a name and
    // be refused at row 1, so row 0 shows that the size was checked first.
    const QByteArray huge(kMaxFareCsvBytes + 1, 'A');
    const FareCsvRead read = readFareCsv(huge);
    ASSERT_TRUE(read.refusal);
    EXPECT_EQ(read.refusal->row, 0);
}

TEST(FareCsvWriting, WritesMarkHeaderEveryColumnAndQuotesOnlyWhereNeeded) {
    // The records hold Shift-JIS names and the expected text holds UTF-8, so the writer has to
    // convert them. Commas, quotes and line breaks bring on quoting, while outer blanks and an
    // empty name do not.
    const QByteArray csv =
        fareCsvBytes({rec(sjis(u"中央駅"), 1, {170, -1}), rec("a,b", -32768, {32767}),
                      rec("say \"hi\"", 3), rec("two\r\nlines", 4), rec(" x ", 5), rec("", 6)});

    const QByteArray expected =
        "\xEF\xBB\xBF" + headerRow() + "\r\n" + fullRow(utf8(u"中央駅"), 1, {170, -1}) + "\r\n" +
        fullRow("\"a,b\"", -32768, {32767}) + "\r\n" + fullRow("\"say \"\"hi\"\"\"", 3) + "\r\n" +
        fullRow("\"two\r\nlines\"", 4) + "\r\n" + fullRow(" x ", 5) + "\r\n" + fullRow("", 6) +
        "\r\n";
    // Compared as std::string so that a mismatch prints as text.
    EXPECT_EQ(csv.toStdString(), expected.toStdString());
}

QByteArray sample(const char* file) {
    // HAKOBE_SAMPLE_DIR must be defined as a string literal, because it is joined to "/fare/" by
    // the preprocessor's literal concatenation.
    QFile f(QStringLiteral(HAKOBE_SAMPLE_DIR "/fare/") + file);
    // ASSERT needs a function that returns void, so this one only records the failure. The empty
    // result is then caught by the caller.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

TEST(FareCsvRoundTrip, BundledRoutesComeBackByteForByte) {
    for (const char* file : {"123.hy3", "8.hy3", "999.hy3"}) {
        SCOPED_TRACE(file);
        const QByteArray hy3 = sample(file);
        ASSERT_FALSE(hy3.isEmpty());
        const FareConverted csv = csvFromFare(hy3);
        ASSERT_FALSE(csv.refusal) << csv.refusal->what.toStdString();
        // A warning marks something that will come back changed, so there must be none where the
        // bytes are expected to be identical.
        EXPECT_TRUE(csv.warnings.empty());

        const FareConverted back = fareFromCsv(csv.bytes);
        ASSERT_FALSE(back.refusal) << back.refusal->what.toStdString();
        EXPECT_EQ(hexBytes(back.bytes), hexBytes(hy3));
    }
}

TEST(FareCsvRoundTrip, LongestRouteWithEveryKindOfNumber) {
    QByteArrayList records;
    // The full 301 stops, with numbers running from -150 to 150 so that both signs and 0 occur.
    for (int e = 1; e <= 301; ++e) {
        // Each cell depends on stop and column, so a swapped or shifted value would show. For
        // example, e 1 and k 10 give 41201, which is stored as -24335.
        records.append(fare_bytes::record("S" + QByteArray::number(e), e - 151, [e](int k) {
            return static_cast<int16_t>(e * 211 + k * 4099);  // wraps through all of 16 bits
        }));
    }
    const QByteArray hy3 = fareFile(records);

    const FareConverted csv = csvFromFare(hy3);
    ASSERT_FALSE(csv.refusal);
    EXPECT_EQ(hexBytes(fareFromCsv(csv.bytes).bytes), hexBytes(hy3));
}

TEST(FareCsvRoundTrip, RichCsvComesBackAsTheSameText) {
    // The text can come back identical only because it is already in the writer's own form: mark,
    // header, CR LF, all 150 columns and quotes just where they are needed. A shorter row would
    // return padded with zeros and fail the comparison.
    const QByteArray csv = "\xEF\xBB\xBF" + headerRow() + "\r\n" +                              //
                           fullRow(utf8(u"中央駅"), 1, {170, -1, 0, 32767, -32768}) + "\r\n" +  //
                           fullRow("\"a,b\"", -32768, {1, 2, 3}) + "\r\n" +         // comma
                           fullRow("\"say \"\"hi\"\"\"", 32767) + "\r\n" +          // quotes
                           fullRow("\"two\nlines and\r\nthree\"", 0) + "\r\n" +     // line breaks
                           fullRow("", 0) + "\r\n" +                                // no name
                           fullRow(utf8(u" 空白 のある名前 "), 2) + "\r\n" +        // blanks
                           fullRow(utf8(u"ｼｰｻｲﾄﾞﾎﾃﾙ前"), 4, {250, 180}) + "\r\n" +  // half-width
                           fullRow(utf8(u"①≒Ⅰ髙\uE000"), 5) + "\r\n" +              // extensions
                           fullRow("tab\there", 6) + "\r\n" +                       // tab
                           fullRow(utf8(u"国際空港第２ターミナル"), 7, {190, -1, -1, -1, -1}) +
                           "\r\n";

    const FareConverted hy3 = fareFromCsv(csv);
    ASSERT_FALSE(hy3.refusal) << hy3.refusal->what.toStdString();
    const FareConverted back = csvFromFare(hy3.bytes);
    ASSERT_FALSE(back.refusal) << back.refusal->what.toStdString();
    EXPECT_TRUE(back.warnings.empty());
    EXPECT_EQ(back.bytes.toStdString(), csv.toStdString());
}

struct FareRefusalCase {
    const char* name;
    QByteArray fare;
    // The record at fault counted from 1, or 0 when the trouble lies in the stop count at the head
    // of the file.
    int record;
    const char* says;
};

TEST(FareCsvFromFare, RefusesWhatCannotComeBackTheSame) {
    // The second argument of fareFile overrides the stop count, so a file can claim -5 stops, or
    // claim 2 and hold only one. In the latter case two more bytes follow and the file ends, which
    // the message places inside the name of record 2. Those bytes carry an explicit length because
    // the second is zero and would end a plain string.
    const FareRefusalCase cases[] = {
        {"empty_file", QByteArray(), 0, "件数"},
        {"count_minus_5", fareFile(plainStops(2), -5), 0, "-5"},
        {"record_302", fareFile(plainStops(302)), 302, "302"},
        {"ends_in_record_2", fareFile(plainStops(1), 2) + QByteArray("\x05\x00", 2), 2,
         "記録 2 の停留所名の途中"},
        {"name_with_a_byte_that_is_no_character", fareFile({stop("S1"), stop("S\x80", 2)}), 2,
         "0x80"},
    };
    for (const FareRefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FareConverted csv = csvFromFare(c.fare);
        ASSERT_TRUE(csv.refusal);
        EXPECT_EQ(csv.refusal->row, c.record);
        EXPECT_TRUE(csv.refusal->what.contains(QString::fromUtf8(c.says)))
            << csv.refusal->what.toStdString();
        // No partial CSV is handed out along with a refusal.
        EXPECT_TRUE(csv.bytes.isEmpty());
    }
}

TEST(FareCsvFromFare, WritesWhatTheBoardWouldRefuseToShow) {
    // One stop, late-night fares that do not fit: problems for the board, not for the file.
    const QByteArray hy3 = fareFile({stop("S1", 1, {20000, 1000})});
    const FareConverted csv = csvFromFare(hy3);
    ASSERT_FALSE(csv.refusal);
    EXPECT_EQ(fareFromCsv(csv.bytes).bytes, hy3);
}

TEST(FareCsvFromFare, WarnsOfWhatComesBackDifferently) {
    // Two things cannot survive the trip. The bytes after the last record have no place in a CSV,
    // and 0x87 0x90 decodes to ≒, which is written as UTF-8 and encodes back to the other code for
    // that character, 0x81 0xE0.
    const QByteArray hy3 = fareFile({stop("S1"), stop(QByteArray("\x87\x90", 2), 2)}) + "xy";

    const FareConverted csv = csvFromFare(hy3);

    ASSERT_FALSE(csv.refusal);
    // Fatal because the entries are indexed next. The warning about the whole file comes ahead of
    // the one about a record.
    ASSERT_EQ(csv.warnings.size(), 2U);
    EXPECT_EQ(csv.warnings[0].row, 0);  // the bytes after record 2
    EXPECT_TRUE(csv.warnings[0].what.contains(QStringLiteral("2 バイト")));
    EXPECT_EQ(csv.warnings[1].row, 2);
    EXPECT_TRUE(csv.warnings[1].what.contains(QStringLiteral("0x81 0xE0")));
    // Converting back gives exactly what was warned of: the two extra bytes are gone and the
    // second name has its other code.
    EXPECT_EQ(fareFromCsv(csv.bytes).bytes,
              fareFile({stop("S1"), stop(QByteArray("\x81\xE0", 2), 2)}));
}

// GoogleTest builds a new fixture for each test, so files never carry over from one to another and
// fixed names such as out.hy3 cannot clash.
class FareCsvFiles : public ::testing::Test {
  protected:
    // Done here and not in a constructor, since a fatal failure in SetUp keeps the test body from
    // running.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        fare_bytes::writeFile(path, bytes);
        return path;
    }
    QByteArray read(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // Deletes the folder and its contents when the fixture is destroyed.
    QTemporaryDir dir_;
};

TEST_F(FareCsvFiles, ConvertsBothWays) {
    // Has no mark, header or padding, so the CSV written back has the same stops but not the same
    // bytes. It is therefore compared with the writer's full form.
    const QString csv = write("in.csv", "A,1,170\nB,2,180\n");
    const QString hy3 = dir_.filePath("out.hy3");

    const FareFileConversion there = convertCsvFileToFare(csv, hy3);
    ASSERT_EQ(there.outcome, FareFileConversion::Written);
    EXPECT_EQ(read(hy3), fareFile({stop("A", 1, {170}), stop("B", 2, {180})}));

    const QString back = dir_.filePath("back.csv");
    ASSERT_EQ(convertFareFileToCsv(hy3, back).outcome, FareFileConversion::Written);
    EXPECT_EQ(read(back), "\xEF\xBB\xBF" + headerRow() + "\r\n" + fullRow("A", 1, {170}) + "\r\n" +
                              fullRow("B", 2, {180}) + "\r\n");
}

TEST_F(FareCsvFiles, ARefusalLeavesTheOutputAsItWas) {
    const QString csv = write("bad.csv", "A,1\nB,x\n");
    // The output exists beforehand, so the test can tell a file left alone from one that was
    // emptied or replaced.
    const QString hy3 = write("out.hy3", "old");

    const FareFileConversion result = convertCsvFileToFare(csv, hy3);

    EXPECT_EQ(result.outcome, FareFileConversion::Refused);
    ASSERT_TRUE(result.refusal);
    EXPECT_EQ(result.refusal->row, 2);
    EXPECT_EQ(read(hy3), "old");
    // The two files are bad.csv and out.hy3.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 2);  // no temporary left
}

TEST_F(FareCsvFiles, UnreadableInputAndUnwritableOutput) {
    const QString missing = dir_.filePath("missing.csv");
    const FareFileConversion unread = convertCsvFileToFare(missing, dir_.filePath("out.hy3"));
    // Failing to open the input is an outcome of its own, described by error, and is kept apart
    // from Refused, which concerns the contents.
    EXPECT_EQ(unread.outcome, FareFileConversion::Unreadable);
    EXPECT_FALSE(unread.error.isEmpty());
    EXPECT_FALSE(QFile::exists(dir_.filePath("out.hy3")));

    const QString hy3 = write("in.hy3", fareFile(plainStops(2)));
    const FareFileConversion unwritten =
        convertFareFileToCsv(hy3, dir_.filePath("no-such-folder/out.csv"));
    EXPECT_EQ(unwritten.outcome, FareFileConversion::Unwritable);
    EXPECT_FALSE(unwritten.error.isEmpty());

    // A folder exists as a path but cannot be read as a file, so it must end like the missing
    // input.
    const FareFileConversion folder = convertFareFileToCsv(dir_.path(), dir_.filePath("x.csv"));
    EXPECT_EQ(folder.outcome, FareFileConversion::Unreadable);
}

TEST_F(FareCsvFiles, AFareFileLargerThanAnyRouteIsRefused) {
    QByteArray bytes = fareFile(plainStops(2));
    // Pads a valid file of two stops with zeros to one byte over the limit. Extra bytes after the
    // last record would by themselves bring only a warning, so the refusal has to come from the
    // size.
    bytes.append(QByteArray(kMaxFareFileBytes + 1 - bytes.size(), '\0'));
    const FareFileConversion result =
        convertFareFileToCsv(write("huge.hy3", bytes), dir_.filePath("out.csv"));
    EXPECT_EQ(result.outcome, FareFileConversion::Refused);
    EXPECT_FALSE(QFile::exists(dir_.filePath("out.csv")));
}

}  // namespace
