/*
 * Checks how a fare file is read into a FareTable, and that a load which does not succeed leaves
 * the table as it was. The files are put together byte by byte, a 16-bit count followed by
 * records, written to a temporary folder and loaded from there. One test pins the place of each
 * field in a record; the tables then run good, cut and foreign files over a route loaded before,
 * and compare the table row by row with the new route or with a copy of the old one.
 */
#include <array>
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "control/fare_table.h"
#include "platform/runtime_error.h"
#include "tests/control/fare_bytes.h"

namespace {

using fare_bytes::appendInt16;
using fare_bytes::route;

// Two stops, the first with every kind of field that can be misplaced.
constexpr std::array<unsigned char, 304 + 8> kShiyakushoMae = {
    0x08, 0x00,                                      // L = 8 bytes, not 4 characters
    0x8E, 0x73, 0x96, 0xF0, 0x8F, 0x8A, 0x91, 0x4F,  // 市役所前
    0x03, 0x00,                                      // SeiriNum = 3
    0xAA, 0x00,                                      // Col(1) = 170
    0xFF, 0xFF,                                      // Col(2) = -1
    0x34, 0x12,                                      // Col(3) = 4660
    0x00, 0x80,                                      // Col(4) = -32768
    // Col(5) to Col(150) = 0
};
// A record takes 304 bytes besides its name: 2 for the name's length, 2 for SeiriNum and 150
// columns of 2 each. Elements not listed are zero.
constexpr std::array<unsigned char, 304 + 0> kNameless = {
    0x00, 0x00,  // L = 0: empty name
    0xFF, 0x7F,  // SeiriNum = 32767
    0x01, 0x00,  // Col(1) = 1
};
constexpr std::array<unsigned char, 2> kCountTwo = {0x02, 0x00};  // N = 2

// The length is passed along because the data holds zero bytes, at which a plain C string would
// end.
template <std::size_t N>
QByteArray bytesOf(const std::array<unsigned char, N>& a) {
    return QByteArray(reinterpret_cast<const char*>(a.data()), static_cast<qsizetype>(N));
}

class FareFile : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // A second write under the same name replaces the first file, so a test that needs two files
    // at once must name them.
    QString write(const QByteArray& bytes, const QString& name = "route.hy3") {
        const QString path = dir_.filePath(name);
        fare_bytes::writeFile(path, bytes);
        return path;
    }

    QTemporaryDir dir_;
};

TEST_F(FareFile, ReadsEachFieldAtItsOffset) {
    auto table = std::make_unique<FareTable>();
    // The second record begins at byte 314, after the count (2) and the first record (304 + 8).
    // Taking the name's length as characters would misplace every field after the name.
    const QString path = write(bytesOf(kCountTwo) + bytesOf(kShiyakushoMae) + bytesOf(kNameless));

    const FareLoadResult result = table->LoadFareFile(path, 1);

    ASSERT_EQ(result.status, FareLoadResult::Loaded) << result.description.toStdString();
    const FareRow& first = table->row(1);
    EXPECT_EQ(first.Chimei, QStringLiteral("市役所前"));
    EXPECT_EQ(first.SeiriNum, 3);
    EXPECT_EQ(first.Col(1), 170);
    EXPECT_EQ(first.Col(2), -1);
    // The low byte comes first: 34 12 is 0x1234, or 4660. In the same way 00 80 is 0x8000, which
    // as a signed 16-bit value is -32768.
    EXPECT_EQ(first.Col(3), 4660);
    EXPECT_EQ(first.Col(4), -32768);
    for (int k = 5; k <= 150; ++k) EXPECT_EQ(first.Col(k), 0) << "Col(" << k << ")";

    const FareRow& second = table->row(2);
    EXPECT_EQ(second.Chimei, QString());
    EXPECT_EQ(second.SeiriNum, 32767);
    EXPECT_EQ(second.Col(1), 1);
    // Rows past the file's count stay empty.
    EXPECT_TRUE(table->row(3).isEmpty());
    EXPECT_EQ(table->DataCount, 2);
    // DataPos is one less than the section asked for, here 1 - 1.
    EXPECT_EQ(table->DataPos, 0);
}

// The byte after the broken lead byte is not swallowed: 81 20 gives a replacement character and a
// space. The literal is split before "A" because A is a hex digit and would otherwise be read as
// part of the \x20 escape.
TEST_F(FareFile, BrokenNameBytesBecomeReplacementCharacters) {
    auto table = std::make_unique<FareTable>();
    // A lead byte followed by a byte that cannot trail, then a lead byte at the very end.
    const QByteArray name(
        "\x81\x20"
        "A\x82",
        4);
    QByteArray file;
    appendInt16(file, 2);
    file += fare_bytes::record(name, 1, [](int) { return int16_t{0}; });
    // A second stop is needed, since a route of one cannot start at section 1.
    file += fare_bytes::generatedRecord(2);

    ASSERT_EQ(table->LoadFareFile(write(file), 1).status, FareLoadResult::Loaded);
    EXPECT_EQ(table->row(1).Chimei, QString::fromUtf16(u"\uFFFD A\uFFFD"));
}

// Each case loads a file over a previous route of 20 stops set from section 3.
struct LoadCase {
    const char* name;
    QByteArray file;
    int section;
    FareLoadResult::Status status;
    int errorNumber;  // for Failed
    int loadedRows;   // for Loaded: stops of the new route
};

// GoogleTest finds this by the argument's type and prints the case's name instead of the bytes of
// the struct.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

QByteArray truncated(const QByteArray& bytes, qsizetype drop) {
    return bytes.left(bytes.size() - drop);
}

// The first record is whole, so the file passes as fare data; the impossible length in the second
// then makes the load fail with InputPastEnd.
QByteArray withHugeName() {
    QByteArray out;
    appendInt16(out, 3);
    out += fare_bytes::generatedRecord(1);
    appendInt16(out, 0xFFFF);  // L = 65535, far more than is left
    out += QByteArray(400, 'x');
    return out;
}

class FareLoadRules : public FareFile, public ::testing::WithParamInterface<LoadCase> {};

// The previous route has the prefix "P" because its tickets and fares are the same as those of the
// new route's stops; for the rows they share, only the name tells old from new.
TEST_P(FareLoadRules, ChangesTheTableOnlyWhenLoaded) {
    const LoadCase& c = GetParam();
    auto table = std::make_unique<FareTable>();
    ASSERT_EQ(table->LoadFareFile(write(route(20, 20, "P"), "previous.hy3"), 3).status,
              FareLoadResult::Loaded);
    // A full copy taken before the second load, to compare each row with afterwards.
    const auto previous = std::make_unique<FareTable>(*table);

    const FareLoadResult result = table->LoadFareFile(write(c.file), c.section);

    ASSERT_EQ(result.status, c.status) << result.description.toStdString();
    if (c.status == FareLoadResult::Failed) {
        EXPECT_EQ(result.errorNumber, c.errorNumber);
        EXPECT_EQ(result.description, standardErrorDescription(c.errorNumber));
    } else {
        EXPECT_EQ(result.description, QString());
    }
    if (c.status == FareLoadResult::Loaded) {
        EXPECT_EQ(table->DataCount, c.loadedRows);
        EXPECT_EQ(table->DataPos, c.section - 1);
        for (int e = 1; e <= FareTable::RowCount; ++e) {
            // Starts as an empty row and is filled only up to loadedRows. After a route of 2
            // stops, rows 3 to 20 must therefore have lost the previous route's data.
            FareRow expected;
            if (e <= c.loadedRows) {
                expected.Chimei = QStringLiteral("S%1").arg(e);
                expected.SeiriNum = static_cast<int16_t>(e);
                for (int k = 1; k <= 150; ++k)
                    expected.Cols[k - 1] = fare_bytes::generatedCol(e, k);
            }
            ASSERT_EQ(table->row(e), expected) << "row " << e;
        }
    } else {
        // The previous route's state: 20 stops, and DataPos 2 from section 3.
        EXPECT_EQ(table->DataCount, 20);
        EXPECT_EQ(table->DataPos, 2);
        for (int e = 1; e <= FareTable::RowCount; ++e) {
            ASSERT_EQ(table->row(e), previous->row(e)) << "row " << e;
        }
    }
}

// A route needs more stops than the section's number: 5 stops are too few for section 5, 6 are
// enough, and 301 just allow section 300. The section itself must be 1 to 300, and this is settled
// first: section 301 with 302 records gives InvalidCall, not SubscriptOutOfRange. A negative count
// is refused even with whole records behind it.
INSTANTIATE_TEST_SUITE_P(
    CountAndSection, FareLoadRules,
    ::testing::Values(
        LoadCase{"count_0_is_no_data", route(0), 1, FareLoadResult::NoData, 0, 0},
        LoadCase{"one_record_cannot_start_at_section_1", route(1), 1,
                 FareLoadResult::SectionTooLarge, 0, 0},
        LoadCase{"two_records_start_at_section_1", route(2), 1, FareLoadResult::Loaded, 0, 2},
        LoadCase{"five_records_cannot_start_at_section_5", route(5), 5,
                 FareLoadResult::SectionTooLarge, 0, 0},
        LoadCase{"six_records_start_at_section_5", route(6), 5, FareLoadResult::Loaded, 0, 6},
        LoadCase{"count_minus_1_is_not_fare_data", route(-1, 3), 1, FareLoadResult::NotFareData, 0,
                 0},
        LoadCase{"count_minus_300_is_not_fare_data", route(-300, 0), 1, FareLoadResult::NotFareData,
                 0, 0},
        LoadCase{"count_minus_32768_is_not_fare_data", route(-32768, 3), 1,
                 FareLoadResult::NotFareData, 0, 0},
        LoadCase{"last_section_of_the_longest_route", route(301), 300, FareLoadResult::Loaded, 0,
                 301},
        LoadCase{"record_302_has_no_row", route(302), 1, FareLoadResult::Failed,
                 err::SubscriptOutOfRange, 0},
        LoadCase{"trailing_bytes_are_never_read", route(3) + QByteArray(1000, '\xFF'), 2,
                 FareLoadResult::Loaded, 0, 3},
        LoadCase{"section_0_is_refused", route(3), 0, FareLoadResult::Failed, err::InvalidCall, 0},
        LoadCase{"section_301_is_refused", route(302), 301, FareLoadResult::Failed,
                 err::InvalidCall, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A file too short for its count is no fare data; one that ends after a whole first record fails
// with InputPastEnd. The last case has a count of 302 but only 301 records: the end of the file is
// met before the missing row matters, whereas 302 whole records give SubscriptOutOfRange.
INSTANTIATE_TEST_SUITE_P(
    ShortAndHostile, FareLoadRules,
    ::testing::Values(LoadCase{"empty_file", QByteArray(), 1, FareLoadResult::NotFareData, 0, 0},
                      LoadCase{"half_a_count", QByteArray("\x05", 1), 1,
                               FareLoadResult::NotFareData, 0, 0},
                      LoadCase{"fewer_records_than_the_count", route(4, 3), 1,
                               FareLoadResult::Failed, err::InputPastEnd, 0},
                      LoadCase{"last_record_cut_in_its_columns", truncated(route(3), 1), 1,
                               FareLoadResult::Failed, err::InputPastEnd, 0},
                      LoadCase{"last_record_cut_in_its_name", truncated(route(3), 301), 1,
                               FareLoadResult::Failed, err::InputPastEnd, 0},
                      LoadCase{"name_length_beyond_the_file", withHugeName(), 1,
                               FareLoadResult::Failed, err::InputPastEnd, 0},
                      LoadCase{"largest_count_on_a_tiny_file", route(32767, 2), 1,
                               FareLoadResult::Failed, err::InputPastEnd, 0},
                      LoadCase{"record_302_missing_is_input_past_end", route(302, 301), 1,
                               FareLoadResult::Failed, err::InputPastEnd, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The first bytes of a JPEG file (start of image, the JFIF segment's marker and length).
constexpr std::array<unsigned char, 6> kJpegStart = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10};

// Unlike withHugeName, the bad length is in the first record, so nothing shows that this is fare
// data and the result is NotFareData.
QByteArray firstNamePastTheEnd() {
    QByteArray out;
    appendInt16(out, 3);
    appendInt16(out, 0xFFFF);  // L = 65535 in a file of 404 bytes
    out += QByteArray(400, 'x');
    return out;
}

// The head, filled up to size bytes.
QByteArray withTail(QByteArray head, qsizetype size) {
    // size must be at least the head's own length. The 70000 bytes of the longer JPEG matter: its
    // second pair, FF E0, is a name length of 57599, so a whole first record would fit, and only
    // the count, FF D8 or -9985, gives the file away.
    head.append(QByteArray(size - head.size(), '\x01'));
    return head;
}

// A count with a first record that cannot be read is no fare data, whatever the section; a
// whole first record is, and then too few stops or a cut later on are told as such.
INSTANTIATE_TEST_SUITE_P(
    FirstRecord, FareLoadRules,
    ::testing::Values(
        LoadCase{"count_alone", route(3, 0), 1, FareLoadResult::NotFareData, 0, 0},
        LoadCase{"half_a_name_length", route(3, 0) + QByteArray(1, '\x02'), 1,
                 FareLoadResult::NotFareData, 0, 0},
        LoadCase{"first_name_past_the_end", firstNamePastTheEnd(), 1, FareLoadResult::NotFareData,
                 0, 0},
        LoadCase{"first_record_cut_in_its_columns", truncated(route(2, 1), 1), 1,
                 FareLoadResult::NotFareData, 0, 0},
        LoadCase{"one_cut_record_at_a_large_section", truncated(route(1, 1), 1), 300,
                 FareLoadResult::NotFareData, 0, 0},
        // FF D8 reads as a negative count, however long the picture is.
        LoadCase{"small_jpeg", withTail(bytesOf(kJpegStart), 600), 1, FareLoadResult::NotFareData,
                 0, 0},
        LoadCase{"jpeg_longer_than_its_name_length", withTail(bytesOf(kJpegStart), 70000), 1,
                 FareLoadResult::NotFareData, 0, 0},
        // "GI" is a count of 18759 and "F8" a name of 14406 bytes.
        LoadCase{"small_gif", withTail("GIF89a", 800), 1, FareLoadResult::NotFareData, 0, 0},
        LoadCase{"whole_first_record_then_cut", route(3, 1), 1, FareLoadResult::Failed,
                 err::InputPastEnd, 0},
        LoadCase{"whole_first_record_too_few_stops", route(5, 1), 5,
                 FareLoadResult::SectionTooLarge, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A path with nothing behind it is NotFound, with error number 0; something that is there but
// cannot be read as a file is Failed with PathFileAccess.
TEST_F(FareFile, FilesThatCannotBeOpenedKeepThePreviousRoute) {
    auto table = std::make_unique<FareTable>();
    ASSERT_EQ(table->LoadFareFile(write(route(20, 20, "P")), 3).status, FareLoadResult::Loaded);
    const auto previous = std::make_unique<FareTable>(*table);

    const QString unreadable = write(route(5), "locked.hy3");
    // The owner may write but not read, so the file exists and opening it for reading is refused.
    QFile::setPermissions(unreadable, QFileDevice::WriteOwner);
    QDir(dir_.path()).mkdir("folder.hy3");

    struct Case {
        QString path;
        FareLoadResult::Status status;
        int errorNumber;
    };
    std::vector<Case> cases = {
        {dir_.filePath("missing.hy3"), FareLoadResult::NotFound, 0},
        {dir_.filePath("no-such-folder/123.hy3"), FareLoadResult::NotFound, 0},
        {QString(), FareLoadResult::NotFound, 0},
        {dir_.filePath("folder.hy3"), FareLoadResult::Failed, err::PathFileAccess},
    };
    if (geteuid() != 0) {  // root reads any file
        cases.push_back({unreadable, FareLoadResult::Failed, err::PathFileAccess});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Section 1 differs from the 3 of the previous load, so a DataPos changed by mistake would
        // be 0 instead of 2.
        const FareLoadResult result = table->LoadFareFile(c.path, 1);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.errorNumber, c.errorNumber);
        EXPECT_EQ(table->DataCount, 20);
        EXPECT_EQ(table->DataPos, 2);
        for (int e = 1; e <= FareTable::RowCount; ++e) {
            ASSERT_EQ(table->row(e), previous->row(e)) << "row " << e;
        }
    }
}

// Loading replaces the whole table, not just the rows the new file fills: otherwise row 11 would
// still hold "P11" from the longer route.
TEST_F(FareFile, AShorterRouteLeavesTheRowsOfTheLongerOneEmpty) {
    auto table = std::make_unique<FareTable>();
    ASSERT_EQ(table->LoadFareFile(write(route(20, 20, "P"), "20.hy3"), 1).status,
              FareLoadResult::Loaded);
    ASSERT_EQ(table->LoadFareFile(write(route(10), "10.hy3"), 1).status, FareLoadResult::Loaded);

    EXPECT_EQ(table->DataCount, 10);
    // The last row of the new route is filled, so the clearing checked below begins exactly after
    // it.
    EXPECT_EQ(table->row(10).Chimei, QStringLiteral("S10"));
    for (int e = 11; e <= 20; ++e) {
        EXPECT_TRUE(table->row(e).isEmpty()) << "row " << e;
    }
}

}  // namespace
