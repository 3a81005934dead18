#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/cp932.h"
#include "platform/runtime_error.h"
#include "sound/tape_file.h"

namespace {

// The announcements of a route read before, part way through.
TapeState previousRoute() {
    TapeState state;
    for (int i = 1; i <= 5; ++i) {
        state.TapeData.push_back({QStringLiteral("old %1").arg(i), 1, 2});
    }
    state.TapeCount = 5;
    state.TapePos = 3;
    return state;
}

class TapeFile : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString folder() const { return dir_.path() + u'/'; }

    void write(const QString& name, const QByteArray& bytes) {
        QFile file(dir_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir dir_;
};

struct ContentCase {
    const char* name;
    QString content;  // encoded to code page 932 before it is written
    int errorNumber;  // 0: the read succeeds
    int32_t tapeCount;
    int32_t tapePos;
    std::vector<TapeInfo> data;  // the records held; later lines up to TapeCount are empty
};

void PrintTo(const ContentCase& c, std::ostream* os) { *os << c.name; }

class TapeFileContent : public TapeFile, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(TapeFileContent, FillsTheAnnouncements) {
    const ContentCase& c = GetParam();
    write("123tp.csv", cp932::encode(c.content).value());
    TapeState state = previousRoute();

    const TapeReadResult result = readTapeFile(folder(), "123", state);

    EXPECT_EQ(result.path, folder() + "123tp.csv");
    EXPECT_EQ(result.ok, c.errorNumber == 0);
    EXPECT_EQ(result.errorNumber, c.errorNumber);
    EXPECT_EQ(result.error, c.errorNumber ? standardErrorDescription(c.errorNumber) : QString());
    EXPECT_EQ(state.TapeCount, c.tapeCount);
    EXPECT_EQ(state.TapePos, c.tapePos);
    ASSERT_EQ(state.TapeData.size(), c.data.size());
    for (size_t i = 0; i < c.data.size(); ++i) {
        EXPECT_EQ(state.TapeData[i].Text, c.data[i].Text) << "entry " << i + 1;
        EXPECT_EQ(state.TapeData[i].StepFlag, c.data[i].StepFlag) << "entry " << i + 1;
        EXPECT_EQ(state.TapeData[i].SndFlag, c.data[i].SndFlag) << "entry " << i + 1;
    }
    // Room is made once, for the records and not the lines (an empty file makes none).
    if (state.TapeCount > 0) {
        EXPECT_EQ(state.TapeData.capacity(), c.data.size());
    }
    // Every line is an announcement: its record, or an empty one past the records.
    for (int32_t position = 1; position <= state.TapeCount; ++position) {
        const TapeInfo* entry = state.entry(position);
        ASSERT_NE(entry, nullptr) << "entry " << position;
        const auto index = static_cast<size_t>(position - 1);
        EXPECT_EQ(*entry, index < c.data.size() ? c.data[index] : TapeInfo{})
            << "entry " << position;
    }
    EXPECT_EQ(state.entry(0), nullptr);
    EXPECT_EQ(state.entry(state.TapeCount + 1), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    ListInput, TapeFileContent,
    ::testing::Values(
        ContentCase{"one_record_a_line",
                    u"次は、市役所前です。,1,2\r\n\"表示\",0,3\r\n"_qs,
                    0,
                    2,
                    0,
                    {{u"次は、市役所前です。"_qs, 1, 2}, {u"表示"_qs, 0, 3}}},
        ContentCase{"quoted_text_keeps_its_commas",
                    u"\"Next, City Hall, please\",0,1\r\n"_qs,
                    0,
                    1,
                    0,
                    {{u"Next, City Hall, please"_qs, 0, 1}}},
        ContentCase{"blanks_before_fields_are_skipped",
                    u"   \"a\",  1,\t 2\r\n  b c  , -1 ,+3\r\n"_qs,
                    0,
                    2,
                    0,
                    {{u"a"_qs, 1, 2}, {u"b c"_qs, -1, 3}}},
        ContentCase{"a_short_line_takes_fields_from_the_next",
                    u"\"a\",1\r\n2\r\n\"b\",0,0\r\n"_qs,
                    0,
                    3,
                    0,
                    {{u"a"_qs, 1, 2}, {u"b"_qs, 0, 0}}},
        ContentCase{"a_long_line_fills_the_next_entry",
                    u"a,1,2,b,3,4\r\n\r\n"_qs,
                    0,
                    2,
                    0,
                    {{u"a"_qs, 1, 2}, {u"b"_qs, 3, 4}}},
        ContentCase{"empty_number_is_0_and_16_bit_limits_hold",
                    u"a,,3\r\nb,-32768,32767\r\n"_qs,
                    0,
                    2,
                    0,
                    {{u"a"_qs, 0, 3}, {u"b"_qs, -32768, 32767}}},
        ContentCase{"last_line_without_line_end_and_bare_line_ends",
                    u"a,1,1\nb,2,2\rc,3,3"_qs,
                    0,
                    3,
                    0,
                    {{u"a"_qs, 1, 1}, {u"b"_qs, 2, 2}, {u"c"_qs, 3, 3}}},
        // A comma always has a field after it, so these lines are whole
        // records and the next line starts the next one.
        ContentCase{"a_comma_at_the_line_end_leaves_an_empty_field",
                    u"a,1,\r\nb,,  \r\n\"c\",,\r\nd,2,"_qs,
                    0,
                    4,
                    0,
                    {{u"a"_qs, 1, 0}, {u"b"_qs, 0, 0}, {u"c"_qs, 0, 0}, {u"d"_qs, 2, 0}}},
        ContentCase{"an_empty_text_after_a_comma_stays_on_its_line",
                    u",1,2\r\nx,\r\n3\r\n"_qs,
                    0,
                    3,
                    0,
                    {{QString(), 1, 2}, {u"x"_qs, 0, 3}}},
        ContentCase{"a_comma_after_the_last_field_adds_no_record",
                    u"a,1,2,\r\nb,3,4,\r\n"_qs,
                    0,
                    2,
                    0,
                    {{u"a"_qs, 1, 2}, {u"b"_qs, 3, 4}}},
        ContentCase{
            "blank_lines_count_as_lines", u"\r\na,1,0\r\n\r\n"_qs, 0, 3, 0, {{u"a"_qs, 1, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Errors, TapeFileContent,
    ::testing::Values(
        ContentCase{"more_records_than_lines",
                    u"a,1,2,b,3,4\r\n"_qs,
                    err::SubscriptOutOfRange,
                    1,
                    2,
                    {{u"a"_qs, 1, 2}}},
        ContentCase{"number_above_16_bits",
                    u"a,0,0\r\nb,32768,1\r\n"_qs,
                    err::Overflow,
                    2,
                    2,
                    {{u"a"_qs, 0, 0}, {u"b"_qs, 0, 0}}},
        ContentCase{
            "number_below_16_bits", u"a,1,-32769\r\n"_qs, err::Overflow, 1, 1, {{u"a"_qs, 1, 0}}},
        ContentCase{"very_long_number",
                    u"a,123456789012345678901234567890,0\r\n"_qs,
                    err::Overflow,
                    1,
                    1,
                    {{u"a"_qs, 0, 0}}},
        ContentCase{
            "text_in_a_number_field", u"a,1,x\r\n"_qs, err::TypeMismatch, 1, 1, {{u"a"_qs, 1, 0}}},
        ContentCase{"record_cut_short_at_the_end",
                    u"a,1,2\r\nb,1"_qs,
                    err::InputPastEnd,
                    2,
                    2,
                    {{u"a"_qs, 1, 2}, {u"b"_qs, 1, 0}}},
        // An empty file stops before the entries are made anew: only the count changes, and
        // with it at 0 none of the route before is an announcement any more.
        ContentCase{"empty_file", QString(), err::InputPastEnd, 0, 3, previousRoute().TapeData}),
    [](const auto& info) { return std::string(info.param.name); });

// Older editors end the file with a Ctrl-Z (U+001A encodes to the byte 0x1A): the file ends
// there, so the mark is no line and no record, and nothing after it is counted or read.
INSTANTIATE_TEST_SUITE_P(
    EndOfFileMark, TapeFileContent,
    ::testing::Values(
        ContentCase{"after_the_last_line_end",
                    u"次は、市役所前です。,1,2\r\n\"表示\",0,3\r\n\x1A"_qs,
                    0,
                    2,
                    0,
                    {{u"次は、市役所前です。"_qs, 1, 2}, {u"表示"_qs, 0, 3}}},
        ContentCase{"right_after_the_last_record",
                    u"a,1,2\r\nb,0,3\x1A"_qs,
                    0,
                    2,
                    0,
                    {{u"a"_qs, 1, 2}, {u"b"_qs, 0, 3}}},
        ContentCase{"in_the_middle_ends_the_file",
                    u"a,1,2\r\n\x1A"
                    u"b,x,3,4,5,6\r\n\r\nc,1,1\r\n"_qs,
                    0,
                    1,
                    0,
                    {{u"a"_qs, 1, 2}}},
        ContentCase{"a_second_mark_changes_nothing",
                    u"a,1,2\r\n\x1A\r\n\x1A"
                    u"b,0,3\r\n"_qs,
                    0,
                    1,
                    0,
                    {{u"a"_qs, 1, 2}}},
        // The record's last field is past the end, however the line goes on after the mark.
        ContentCase{"inside_a_record",
                    u"a,1\x1A"
                    u",2\r\n"_qs,
                    err::InputPastEnd,
                    1,
                    1,
                    {{u"a"_qs, 1, 0}}},
        ContentCase{"alone_is_an_empty_file", u"\x1A\r\na,1,2\r\n"_qs, err::InputPastEnd, 0, 3,
                    previousRoute().TapeData}),
    [](const auto& info) { return std::string(info.param.name); });

// The same announcements as editors save them today and as older ones did.
const QString kJapanese =
    u"\"ご乗車ありがとうございます, 次は市役所前です。\",1,2\r\n"
    u"お降りの方は、ボタンでお知らせください。,0,1\r\n"
    u"\r\n"
    u"ﾊﾞｽﾀｰﾐﾅﾙ行き（北口）,0,0\r\n"
    u"\"～終点～\",1,3\r\n"
    u"\r\n"_qs;
const std::vector<TapeInfo> kJapaneseData = {
    {u"ご乗車ありがとうございます, 次は市役所前です。"_qs, 1, 2},
    {u"お降りの方は、ボタンでお知らせください。"_qs, 0, 1},
    {u"ﾊﾞｽﾀｰﾐﾅﾙ行き（北口）"_qs, 0, 0},
    {u"～終点～"_qs, 1, 3},
};
constexpr int32_t kJapaneseLines = 6;

struct EncodingCase {
    const char* name;
    QByteArray bytes;
    TapeEncoding encoding;
};

void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.name; }

class TapeFileEncoding : public TapeFile, public ::testing::WithParamInterface<EncodingCase> {};

TEST_P(TapeFileEncoding, GivesTheSameAnnouncements) {
    const EncodingCase& c = GetParam();
    write("3tp.csv", c.bytes);
    TapeState state = previousRoute();

    const TapeReadResult result = readTapeFile(folder(), "3", state);

    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.encoding, c.encoding);
    EXPECT_EQ(state.TapeCount, kJapaneseLines);
    EXPECT_EQ(state.TapePos, 0);
    EXPECT_EQ(state.TapeData, kJapaneseData);
}

// The announcements in either encoding.
QByteArray japaneseCp932() { return cp932::encode(kJapanese).value(); }
QByteArray japaneseUtf8() { return kJapanese.toUtf8(); }

INSTANTIATE_TEST_SUITE_P(
    Editors, TapeFileEncoding,
    ::testing::Values(
        EncodingCase{"cp932", japaneseCp932(), TapeEncoding::Cp932},
        EncodingCase{"cp932_with_end_mark", japaneseCp932() + "\x1A", TapeEncoding::Cp932},
        EncodingCase{"utf8", japaneseUtf8(), TapeEncoding::Utf8},
        // The mark is dropped before the fields are split: the first field still starts with
        // its quote and holds its comma.
        EncodingCase{"utf8_with_byte_order_mark", "\xEF\xBB\xBF" + japaneseUtf8(),
                     TapeEncoding::Utf8},
        EncodingCase{"utf8_with_end_mark", japaneseUtf8() + "\x1A", TapeEncoding::Utf8},
        // Bytes after the mark are not looked at for the encoding either.
        EncodingCase{"utf8_with_cp932_after_the_end_mark",
                     japaneseUtf8() + "\x1A" + japaneseCp932(), TapeEncoding::Utf8}),
    [](const auto& info) { return std::string(info.param.name); });

// Bytes that are not UTF-8 throughout read as code page 932, as every file did before.
TEST_F(TapeFile, BytesThatAreNotUtf8ReadAsCodePage932) {
    struct Case {
        const char* name;
        QByteArray text;  // the text field; the record is text,1,2 CR LF
    };
    const std::vector<Case> cases = {
        {"ascii", "Next stop please"},
        {"utf8_with_a_cp932_character", QStringLiteral("次は").toUtf8() + "\x82\xA0"},
        {"utf8_cut_short", QStringLiteral("次は").toUtf8() + "\xE3\x81"},
        {"overlong", "\xC0\xAF"},
        {"surrogate", "\xED\xA0\x80"},
        {"above_u10ffff", "\xF4\x90\x80\x80"},
        {"lead_byte_f5", "\xF5\x80\x80\x80"},
        {"lone_trail_byte", "a\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write("2tp.csv", c.text + ",1,2\r\n");
        TapeState state;

        const TapeReadResult result = readTapeFile(folder(), "2", state);

        ASSERT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(result.encoding, TapeEncoding::Cp932);
        EXPECT_EQ(state.TapeCount, 1);
        EXPECT_EQ(state.TapeData, (std::vector<TapeInfo>{{cp932::decode(c.text), 1, 2}}));
    }
}

// A byte-order mark says UTF-8: bytes that break it are damage and read as U+FFFD, never as
// code page 932 characters.
TEST_F(TapeFile, AByteOrderMarkKeepsUtf8WhenAByteBreaksIt) {
    write("2tp.csv", "\xEF\xBB\xBF\x82\xA0,1,2\r\n");
    TapeState state;

    const TapeReadResult result = readTapeFile(folder(), "2", state);

    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.encoding, TapeEncoding::Utf8);
    ASSERT_EQ(state.TapeData.size(), 1u);
    EXPECT_EQ(state.TapeData[0].Text, QString(2, QChar::ReplacementCharacter));
    EXPECT_EQ(state.TapeData[0].StepFlag, 1);
}

// A file of the mark alone is an empty file as an editor saves it.
TEST_F(TapeFile, AByteOrderMarkAloneIsAnEmptyFile) {
    write("2tp.csv", "\xEF\xBB\xBF");
    TapeState state = previousRoute();

    const TapeReadResult result = readTapeFile(folder(), "2", state);

    EXPECT_EQ(result.errorNumber, err::InputPastEnd);
    EXPECT_EQ(result.encoding, TapeEncoding::Utf8);
    EXPECT_EQ(state.TapeCount, 0);
    EXPECT_EQ(state.TapeData, previousRoute().TapeData);
}

// An error in a record names the line the record starts on, where a line short of fields or
// with too many is; an error of the file as a whole names none.
TEST_F(TapeFile, ARecordThatCannotBeReadNamesItsLine) {
    struct Case {
        const char* name;
        QByteArray bytes;
        int errorNumber;
        int32_t line;
    };
    const std::vector<Case> cases = {
        {"text in a number", "a,1,2\r\nb,x,3\r\n", err::TypeMismatch, 2},
        {"lines ended by LF and by CR", "a,1,2\nb,1,2\rc,1,x", err::TypeMismatch, 3},
        {"blank lines count", "\r\n\r\na,1,2\r\n\r\nb,99999,0\r\n", err::Overflow, 5},
        // The record takes its third field from line 2, which is not a number.
        {"a line short of a field", "a,1\r\nb,2,3\r\n", err::TypeMismatch, 1},
        // The second record starts on line 1, after the first one's three fields.
        {"a line with too many fields", "a,1,2,b,3,4\r\n", err::SubscriptOutOfRange, 1},
        {"cut short at the end", "a,1,2\r\nb,1", err::InputPastEnd, 2},
        {"after a byte-order mark",
         "\xEF\xBB\xBF"
         "a,1,2\r\nb,1,x\r\n",
         err::TypeMismatch, 2},
        {"empty file", "", err::InputPastEnd, 0},
        {"a good file", "a,1,2\r\n", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write("4tp.csv", c.bytes);
        TapeState state;
        const TapeReadResult result = readTapeFile(folder(), "4", state);
        EXPECT_EQ(result.errorNumber, c.errorNumber);
        EXPECT_EQ(result.line, c.line);
    }
}

TEST_F(TapeFile, MissingFileOrFolderKeepsThePreviousRoute) {
    struct Case {
        QString folder;
        int errorNumber;
    };
    const std::vector<Case> cases = {
        {folder(), err::FileNotFound},
        {folder() + "no-such-folder/", err::PathNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        TapeState state = previousRoute();
        const TapeReadResult result = readTapeFile(c.folder, "77", state);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.errorNumber, c.errorNumber);
        EXPECT_EQ(result.path, c.folder + "77tp.csv");
        EXPECT_EQ(state.TapeCount, 5);
        EXPECT_EQ(state.TapePos, 3);
        EXPECT_EQ(state.TapeData, previousRoute().TapeData);
    }
}

TEST_F(TapeFile, FindsTheFileWhateverTheCaseOfItsName) {
    write("12Tp.csv", "a,1,0\r\n");
    write("34TP.CSV", "b,0,1\r\n");
    write("56tp.csv", "exact,0,0\r\n");
    write("56TP.csv", "other,0,0\r\n");

    struct Case {
        const char* route;
        const char* file;
        const char* text;
    };
    for (const Case& c : {Case{"12", "12Tp.csv", "a"}, Case{"34", "34TP.CSV", "b"},
                          Case{"56", "56tp.csv", "exact"}}) {
        SCOPED_TRACE(c.route);
        TapeState state;
        const TapeReadResult result = readTapeFile(folder(), c.route, state);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(result.path, folder() + c.file);
        ASSERT_EQ(state.TapeCount, 1);
        EXPECT_EQ(state.TapeData[0].Text, QString::fromUtf8(c.text));
    }
}

TEST_F(TapeFile, TheFolderIsTakenAsGiven) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("tape"));
    write("tape/9tp.csv", "a,0,0\r\n");

    TapeState state;
    EXPECT_TRUE(readTapeFile(folder() + "tape/", "9", state).ok);
    const TapeReadResult wrongCase = readTapeFile(folder() + "TAPE/", "9", state);
    EXPECT_EQ(wrongCase.errorNumber, err::PathNotFound);
    // Without its separator the folder's last part becomes part of the name.
    const TapeReadResult noSeparator = readTapeFile(folder() + "tape", "9", state);
    EXPECT_EQ(noSeparator.errorNumber, err::FileNotFound);
    EXPECT_EQ(noSeparator.path, folder() + "tape9tp.csv");
}

TEST_F(TapeFile, AFolderUnderTheNameIsNotAFile) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("8tp.csv"));
    TapeState state = previousRoute();
    const TapeReadResult result = readTapeFile(folder(), "8", state);
    EXPECT_EQ(result.errorNumber, err::PathFileAccess);
    EXPECT_EQ(state.TapeData, previousRoute().TapeData);
}

// Files are made here at the size they test: kMaxTapeFileBytes of line ends or NULs, or one
// byte more.
QByteArray filled(qsizetype size, char byte) { return QByteArray(size, byte); }

TEST_F(TapeFile, AFileOverTheLimitIsRefusedAndThePreviousRouteStays) {
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const std::vector<Case> cases = {
        {"line_ends", filled(kMaxTapeFileBytes + 1, '\n')},
        {"nuls", filled(kMaxTapeFileBytes + 1, '\0')},
        {"records", QByteArray("a,1,2\r\n").repeated(kMaxTapeFileBytes / 7 + 1)},
        // The limit is on the file as it lies on disk, wherever a Ctrl-Z ends its text.
        {"records_before_an_end_mark", "a,1,2\r\n\x1A" + filled(kMaxTapeFileBytes, '\n')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write("5tp.csv", c.bytes);
        TapeState state = previousRoute();

        const TapeReadResult result = readTapeFile(folder(), "5", state);

        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.path, folder() + "5tp.csv");
        EXPECT_EQ(result.errorNumber, err::OutOfMemory);
        EXPECT_EQ(result.error, QStringLiteral("メモリが不足しています。"));
        EXPECT_EQ(state.TapeCount, 5);
        EXPECT_EQ(state.TapePos, 3);
        EXPECT_EQ(state.TapeData, previousRoute().TapeData);
    }
}

// Lines cost no memory of their own: only records take entries, whatever the count.
TEST_F(TapeFile, AFileAtTheLimitKeepsOnlyItsRecords) {
    struct Case {
        const char* name;
        QByteArray bytes;
        int32_t tapeCount;
        std::vector<TapeInfo> data;
    };
    // Announcements 1 and 2, then millions of empty ones: records fill from the top.
    const QByteArray first = "first,1,2\r\n";
    const QByteArray last = "last,0,3";
    const qsizetype lineEnds = kMaxTapeFileBytes - first.size() - last.size();
    const QByteArray recordsAroundLineEnds = first + filled(lineEnds, '\n') + last;
    const auto limit = static_cast<int32_t>(kMaxTapeFileBytes);
    const std::vector<Case> cases = {
        {"line_ends", filled(kMaxTapeFileBytes, '\n'), limit, {}},
        {"crlf_line_ends", QByteArray("\r\n").repeated(kMaxTapeFileBytes / 2), limit / 2, {}},
        {"blanks_and_line_ends",
         QByteArray(" \t\r").repeated(kMaxTapeFileBytes / 3),
         limit / 3,
         {}},
        {"records_around_line_ends",
         recordsAroundLineEnds,
         static_cast<int32_t>(1 + lineEnds + 1),
         {{u"first"_qs, 1, 2}, {u"last"_qs, 0, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LE(c.bytes.size(), kMaxTapeFileBytes);
        write("6tp.csv", c.bytes);
        TapeState state = previousRoute();

        const TapeReadResult result = readTapeFile(folder(), "6", state);

        EXPECT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(state.TapeCount, c.tapeCount);
        EXPECT_EQ(state.TapePos, 0);
        EXPECT_EQ(state.TapeData, c.data);
        EXPECT_EQ(state.TapeData.capacity(), c.data.size());
        ASSERT_NE(state.entry(state.TapeCount), nullptr);
        EXPECT_EQ(*state.entry(state.TapeCount), TapeInfo{});
    }
}

// A file of NULs is one line whose text is the whole file and whose numbers never come.
TEST_F(TapeFile, AFileOfNulsAtTheLimitEndsAsARecordCutShort) {
    write("7tp.csv", filled(kMaxTapeFileBytes, '\0'));
    TapeState state = previousRoute();

    const TapeReadResult result = readTapeFile(folder(), "7", state);

    EXPECT_EQ(result.errorNumber, err::InputPastEnd);
    EXPECT_EQ(state.TapeCount, 1);
    EXPECT_EQ(state.TapePos, 1);
    ASSERT_EQ(state.TapeData.size(), 1u);
    EXPECT_EQ(state.TapeData[0].Text, QString(kMaxTapeFileBytes, QChar(0)));
    EXPECT_EQ(state.TapeData[0].StepFlag, 0);
}

}  // namespace
