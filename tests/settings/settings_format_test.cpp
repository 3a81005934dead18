/*
 * Pins the stored form of the settings by encoding records, reading bytes back and comparing the
 * results with literal bytes or with the rich fixture. A text is stored as a 16-bit little-endian
 * byte count followed by its code page 932 bytes, so the fields after a non-empty text move; the
 * offset cases therefore use records whose texts are empty. A first read goes into
 * defaultsOn20240102(), whose date and non-zero values show whether a field was overwritten or
 * left alone. Parameterised suites cover field offsets, cut files, text counts that cannot be met,
 * the reasons settingsFault gives, and texts that decoding and encoding would alter.
 */
#include <cstdint>
#include <functional>
#include <optional>
#include <tuple>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtEndian>

#include "settings/settings_format.h"
#include "tests/settings/rich_settings_fixture.h"

namespace {

// The defaults with every text empty, as a file of exactly 478 bytes holds them.
StoredSettings emptyTextSettings() { return StoredSettings{}; }

// A fixed day keeps the expected bytes the same whenever the tests run. Its 10-character date is
// the one text these defaults hold, so a read that wrongly skips FixedDate leaves a visible trace.
StoredSettings defaultsOn20240102() { return defaultStoredSettings(QDate(2024, 1, 2)); }

TEST(SettingsFormat, EveryTextEmptyGives478Bytes) {
    QByteArray bytes = encodeSettings(emptyTextSettings());
    EXPECT_EQ(bytes.size(), EmptySettingsFileSize);
}

TEST(SettingsFormat, OnlyFixedDateGives488Bytes) {
    QByteArray bytes = encodeSettings(defaultsOn20240102());
    // 478 bytes plus the 10 of the date. The slice below starts at 488 - 340 - 12 = 136 and takes
    // the count 0x000A and the text. The literal is split after \x00 because a hex escape goes on
    // over following hex digits and would swallow the "2024".
    ASSERT_EQ(bytes.size(), 488);
    // FixedDate is the last text, just before the 22 + 8 + 68 + 2 + 240 bytes of blocks 7-11.
    EXPECT_EQ(bytes.mid(488 - 340 - 12, 12), QByteArray("\x0A\x00"
                                                        "2024/01/02",
                                                        12));
}

TEST(SettingsFormat, TextLengthIsCountedInShiftJisBytes) {
    StoredSettings settings;
    settings.OptionInfo.DataDirInfo.FareDataDir = QStringLiteral("停留所");
    QByteArray bytes = encodeSettings(settings);
    // Three characters of two bytes each add 6 to the size, and the count in front of them is 6,
    // not 3. A count in characters would make a reader stop in the middle of the text.
    EXPECT_EQ(bytes.size(), EmptySettingsFileSize + 6);
    EXPECT_EQ(bytes.left(8), QByteArray("\x06\x00\x92\xE2\x97\xAF\x8F\x8A", 8));
}

TEST(SettingsFormat, RichFixtureReadsIntoItsRecords) {
    // Starts from the defaults rather than from an empty record, so a field that the reader forgot
    // would keep its default and show up as a difference wherever the rich value is another one.
    StoredSettings read = defaultsOn20240102();
    EXPECT_EQ(readSettings(richFileBytes(), read), SettingsReadStatus::Complete);
    EXPECT_EQ(read, richSettings());
}

TEST(SettingsFormat, RichRecordsWriteTheFixtureBytes) {
    EXPECT_EQ(encodeSettings(richSettings()), richFileBytes());
}

TEST(SettingsFormat, ReadingAndWritingAgainGivesTheSameBytes) {
    for (const QByteArray& original : {richFileBytes(), encodeSettings(emptyTextSettings())}) {
        // The defaults matter for the file of empty texts: its zero count must replace the date
        // already in FixedDate. If the date stayed, the bytes written again would be 10 longer
        // than the original.
        StoredSettings read = defaultsOn20240102();
        ASSERT_EQ(readSettings(original, read), SettingsReadStatus::Complete);
        EXPECT_EQ(encodeSettings(read), original);
    }
}

// Decisive offsets in a file whose texts are all empty.
struct OffsetCase {
    // Shown when a case fails and, with its punctuation replaced, used as the last part of the
    // test name, so two cases must not share it.
    const char* field;
    qsizetype offset;
    // Changes the record before it is encoded. An empty function leaves the record as constructed,
    // so the case then checks a starting value as well as the offset.
    std::function<void(StoredSettings&)> set;
    QByteArray bytes;
};

// GoogleTest finds this overload by the argument's type. Without it a failing case would be
// printed as a dump of the struct's raw bytes.
void PrintTo(const OffsetCase& c, std::ostream* os) { *os << c.field; }

class SettingsFieldOffset : public testing::TestWithParam<OffsetCase> {};

TEST_P(SettingsFieldOffset, FieldIsStoredAtItsOffset) {
    const OffsetCase& c = GetParam();
    StoredSettings settings;
    c.set(settings);
    QByteArray bytes = encodeSettings(settings);
    // Compares just the bytes of one field, so a field that is missing or has the wrong width
    // shows up at the next case after it, whose offset is then wrong.
    EXPECT_EQ(bytes.mid(c.offset, c.bytes.size()), c.bytes) << c.field;
}

// The size is passed because a QByteArray made from a bare pointer ends at the first zero byte,
// and most of these values contain one. It must equal the number of bytes in the literal.
QByteArray raw(const char* bytes, int size) { return QByteArray(bytes, size); }

// Offsets follow from adding up the widths. The two empty texts take 2 + 2 bytes, so
// UseSeiriNumAuto is at 4; it takes 2 and two colours take 8, so SeiriNumColorOn2 is at 14. From
// the end, the colours start at 478 - 240 - 2 - 68 = 168, and index 16 is at 168 + 16 * 4 = 232.
// The cells start at 238 with 6 bytes each, so the last FillZero is at 238 + 39 * 6 + 4 = 476.
// That case is labelled 40 counting from one, while the array index is 39.
INSTANTIATE_TEST_SUITE_P(
    EmptyTexts, SettingsFieldOffset,
    testing::Values(
        OffsetCase{"UseSeiriNumAuto", 4, [](StoredSettings&) {}, raw("\x01\x00", 2)},
        OffsetCase{"SeiriNumColorOn2", 14, [](StoredSettings&) {}, raw("\x00\xC0\x00\x00", 4)},
        OffsetCase{"PanelOn2User", 36,
                   [](StoredSettings& s) { s.OptionInfo.PanelInfo.PanelOn2User = -1; },
                   raw("\xFF\xFF", 2)},
        OffsetCase{"DegitBackColor", 44, [](StoredSettings&) {}, raw("\x80\x80\x80\x00", 4)},
        OffsetCase{"InfoColCell", 74,
                   [](StoredSettings& s) { s.OptionInfo.DegitOptInfo.InfoColCell = 0x1234; },
                   raw("\x34\x12", 2)},
        OffsetCase{"ChimeiFontMode", 84, [](StoredSettings&) {}, raw("\xFF\xFF", 2)},
        OffsetCase{"SndStepAlways", 92, [](StoredSettings&) {}, raw("\xFF\xFF", 2)},
        OffsetCase{"SndStepColumn", 102,
                   [](StoredSettings& s) { s.OptionInfo.SoundInfo.SndStepColumn = 149; },
                   raw("\x95\x00", 2)},
        OffsetCase{"UseSeiriPrev", 126,
                   [](StoredSettings& s) { s.OptionInfo.SeiriPrevInfo.UseSeiriPrev = 1; },
                   raw("\x01\x00", 2)},
        OffsetCase{"ScrollSpeed", 140, [](StoredSettings&) {}, raw("\x01\x00\x00\x00", 4)},
        OffsetCase{"CtlTop", 156, [](StoredSettings& s) { s.CtrlDataInfo.CtlTop = -2; },
                   raw("\xFE\xFF\xFF\xFF", 4)},
        OffsetCase{"FormTop", 164, [](StoredSettings& s) { s.FormInfo.FormTop = 0x01020304; },
                   raw("\x04\x03\x02\x01", 4)},
        OffsetCase{"CustColors[16]", 232, [](StoredSettings& s) { s.CustColors[16] = 0x00ABCDEF; },
                   raw("\xEF\xCD\xAB\x00", 4)},
        OffsetCase{"cell count", 236,
                   [](StoredSettings& s) { s.CellCount = 7; },  // never written as read
                   raw("\x28\x00", 2)},
        OffsetCase{"DegitCells[40].FillZero", 476,
                   [](StoredSettings& s) { s.DegitCells[39].FillZero = 3; }, raw("\x03\x00", 2)}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "DegitCells[40].FillZero"
        // becomes "DegitCells_40__FillZero" and "cell count" becomes "cell_count".
        QByteArray name = QByteArray(info.param.field).replace('[', '_').replace(']', '_');
        name.replace('.', '_').replace(' ', '_');
        return name.toStdString();
    });

TEST(SettingsFormat, CellCountOtherThan40StillReads40CellsAndWrites40) {
    // The count is the 2 bytes in front of the 240 bytes of cells: 526 - 240 - 2 = 284 in the rich
    // file.
    constexpr qsizetype cellCountOffset = sizeof(RichFile) - 240 - 2;
    for (int16_t count : {int16_t(0), int16_t(-1), int16_t(1), int16_t(41), int16_t(32767)}) {
        QByteArray bytes = richFileBytes();
        // The non-const data() detaches the array first, so the number is written into this copy
        // and not into bytes shared with another one.
        qToLittleEndian<int16_t>(count, bytes.data() + cellCountOffset);
        StoredSettings read = defaultsOn20240102();
        ASSERT_EQ(readSettings(bytes, read), SettingsReadStatus::Complete) << count;
        // The stored number is kept in the record as it was read, although neither the reading of
        // the cells nor the writing goes by it. The last check shows this: the writer puts 40 back
        // whatever was read, which restores the rich file.
        EXPECT_EQ(read.CellCount, count);
        EXPECT_EQ(read.DegitCells, richSettings().DegitCells) << count;
        EXPECT_EQ(encodeSettings(read), richFileBytes()) << count;
    }
}

// readSettings stops after the last cell and still answers Complete. settingsFault is stricter:
// one surplus byte is enough for it to give a reason, as its OneByteAfterTheLastCell case shows.
TEST(SettingsFormat, BytesAfterTheLastCellAreIgnored) {
    StoredSettings read = defaultsOn20240102();
    EXPECT_EQ(readSettings(richFileBytes() + QByteArray(10, '\x7F'), read),
              SettingsReadStatus::Complete);
    EXPECT_EQ(read, richSettings());
}

// A file cut at `cut` bytes: what it still holds is read, everything after keeps its default.
struct CutCase {
    const char* where;
    qsizetype cut;
    // Gets `expected` filled with the defaults and copies over from `rich` just the fields that
    // lie wholly before the cut.
    std::function<void(StoredSettings& expected, const StoredSettings& rich)> expectRead;
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.where << " at " << c.cut; }

class ShortSettingsFile : public testing::TestWithParam<CutCase> {};

TEST_P(ShortSettingsFile, KeepsDefaultsPastTheEndAndSaysShort) {
    const CutCase& c = GetParam();
    QByteArray whole = richFileBytes();
    // A copy of exactly `cut` bytes, so that a read past the end would meet foreign memory
    // (an address-sanitizer build reports it) rather than the rest of the fixture.
    QByteArray cut = whole.left(c.cut);
    StoredSettings read = defaultsOn20240102();
    EXPECT_EQ(readSettings(cut, read), SettingsReadStatus::Short);
    StoredSettings expected = defaultsOn20240102();
    // The expectation starts from the same defaults as the read, so the final comparison also
    // proves that the fields past the cut were not cleared.
    c.expectRead(expected, richSettings());
    EXPECT_EQ(read, expected);
}

// 526 - 240 = 286, the first byte of the first cell.
constexpr qsizetype richCellsOffset = sizeof(RichFile) - 240;

// The first text, "D:/fare", takes bytes 0 to 8 with its count, and the second takes bytes 9 to
// 16. Cuts at 1 and 5 therefore leave no whole field, and even the part of the text that is there
// is not taken over.
INSTANTIATE_TEST_SUITE_P(
    CutPoints, ShortSettingsFile,
    testing::Values(CutCase{"Empty", 0, [](StoredSettings&, const StoredSettings&) {}},
                    CutCase{"InsideTheFirstCount", 1,
                            [](StoredSettings&, const StoredSettings&) {}},
                    CutCase{"InsideTheFirstText", 5, [](StoredSettings&, const StoredSettings&) {}},
                    CutCase{"InsideTheSecondText", 13,
                            [](StoredSettings& e, const StoredSettings& r) {
                                // The cut at 13 leaves the second count (bytes 9 and 10) and two
                                // of its six text bytes. The first text is complete and is kept;
                                // the second stays at its default.
                                e.OptionInfo.DataDirInfo.FareDataDir =
                                    r.OptionInfo.DataDirInfo.FareDataDir;
                            }},
                    CutCase{"InsideSeiriNumColorOff", 20,
                            [](StoredSettings& e, const StoredSettings& r) {
                                // Both texts end at 17 and UseSeiriNumAuto fills bytes 17 and 18.
                                // One byte of the colour at 19 is left at a cut of 20, and a
                                // number with bytes missing is not stored in part.
                                e.OptionInfo.DataDirInfo = r.OptionInfo.DataDirInfo;
                                e.OptionInfo.PanelInfo.UseSeiriNumAuto = 0;
                            }},
                    CutCase{"BeforeTheCellCount", richCellsOffset - 2,
                            [](StoredSettings& e, const StoredSettings& r) {
                                // Copying all of the rich record and then putting back what lies
                                // past the cut is shorter than naming what was read. Here the
                                // count and the cells return to their defaults.
                                e = r;
                                e.CellCount = DegitCellCount;
                                e.DegitCells = DegitCells{};
                            }},
                    CutCase{"AfterTheCellCount", richCellsOffset,
                            [](StoredSettings& e, const StoredSettings& r) {
                                // Two bytes more than the case before: the count is now read, so
                                // only the cells are put back.
                                e = r;
                                e.DegitCells = DegitCells{};
                            }},
                    CutCase{"InsideTheLastCell", qsizetype(sizeof(RichFile)) - 1,
                            [](StoredSettings& e, const StoredSettings& r) {
                                // The missing byte is the upper half of the last FillZero. Shift
                                // and ZeroMode of the same cell are complete and keep their rich
                                // values, so a cell is read field by field and not as a whole.
                                e = r;
                                e.DegitCells[39].FillZero = 0;
                            }}),
    [](const auto& info) { return std::string(info.param.where); });

// Text counts that cannot be honoured end the reading where they stand.
struct HostileCountCase {
    const char* name;
    QByteArray bytes;
    // The text the record must hold after the read: "old fare" where the first count stops the
    // reading, otherwise the text from the bytes.
    QString expectedFareDataDir;
    QString expectedTapeDataDir;
};

void PrintTo(const HostileCountCase& c, std::ostream* os) { *os << c.name; }

class HostileTextCount : public testing::TestWithParam<HostileCountCase> {};

TEST_P(HostileTextCount, CountsAsTheEndOfTheFile) {
    const HostileCountCase& c = GetParam();
    StoredSettings read = defaultsOn20240102();
    // Texts that are neither empty nor the defaults, so that a reader which cleared a text before
    // finding its count unusable would be noticed.
    read.OptionInfo.DataDirInfo = {QStringLiteral("old fare"), QStringLiteral("old tape")};
    // Copied after the old texts are set and before the read, so the other fields of `expected`
    // are the untouched defaults.
    StoredSettings expected = read;
    expected.OptionInfo.DataDirInfo = {c.expectedFareDataDir, c.expectedTapeDataDir};
    EXPECT_EQ(readSettings(c.bytes, read), SettingsReadStatus::Short);
    EXPECT_EQ(read, expected);
}

// The counts are little-endian and signed: FF FF is -1, 00 80 is -32768, FF 7F is 32767 and FE FF
// is -2. OneByteTooMany asks for 4 bytes where 3 follow, the nearest miss. ExactlyToTheEnd is the
// counterpart: both texts fit and are taken, yet the status is still Short because the numbers
// after them are absent. The literals are split because a, b and c are hex digits and would
// otherwise join the escape before them.
INSTANTIATE_TEST_SUITE_P(Counts, HostileTextCount,
                         testing::Values(HostileCountCase{"MinusOne",
                                                          raw("\xFF\xFF"
                                                              "abc",
                                                              5),
                                                          "old fare", "old tape"},
                                         HostileCountCase{"Minus32768",
                                                          raw("\x00\x80"
                                                              "abc",
                                                              5),
                                                          "old fare", "old tape"},
                                         HostileCountCase{"PastTheEnd",
                                                          raw("\xFF\x7F"
                                                              "abc",
                                                              5),
                                                          "old fare", "old tape"},
                                         HostileCountCase{"OneByteTooMany",
                                                          raw("\x04\x00"
                                                              "abc",
                                                              5),
                                                          "old fare", "old tape"},
                                         HostileCountCase{"SecondCountNegative",
                                                          raw("\x01\x00"
                                                              "a"
                                                              "\xFE\xFF"
                                                              "bb",
                                                              7),
                                                          "a", "old tape"},
                                         HostileCountCase{"ExactlyToTheEnd",
                                                          raw("\x01\x00"
                                                              "a"
                                                              "\x02\x00"
                                                              "bb",
                                                              7),
                                                          "a", "bb"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Whether bytes can be a settings file at all: what the writer never writes tells a file of
// another kind, while a file cut short anywhere but inside a text is only short.
struct FaultCase {
    const char* name;
    // A function, so the bytes are built when the test runs and not while the cases are being
    // registered.
    std::function<QByteArray()> bytes;
    const char* fault;  // a part of the reason given; nullptr when the bytes can be settings
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

// Overwrites as many bytes as it is given, so the length and the offsets of the fields behind stay
// as they were. Writing 4 bytes at 19 replaces exactly SeiriNumColorOff.
QByteArray richWith(qsizetype offset, const QByteArray& bytes) {
    return richFileBytes().replace(offset, bytes.size(), bytes);
}

// 526 - 240 - 2 - 68 = 216, the first of the 17 colours of 4 bytes.
constexpr qsizetype richCustColorsOffset = sizeof(RichFile) - 240 - 2 - 68;

class SettingsFault : public testing::TestWithParam<FaultCase> {};

TEST_P(SettingsFault, IsFoundWhereTheWriterNeverWrites) {
    const FaultCase& c = GetParam();
    const std::optional<QString> fault = settingsFault(c.bytes());
    if (c.fault == nullptr) {
        // What follows << is evaluated only when the expectation fails, which is just when `fault`
        // holds a text to dereference.
        EXPECT_FALSE(fault) << fault->toStdString();
    } else {
        // ASSERT leaves the test here when there is no reason, since the next line dereferences
        // it.
        ASSERT_TRUE(fault);
        EXPECT_TRUE(fault->contains(QString::fromUtf8(c.fault))) << fault->toStdString();
    }
}

// A cut between fields (17) or inside a number (20) is no fault, but one inside a text is, because
// its count of 7 then points past the end; readSettings answers Short to all three. Colours pass
// with a top byte of 00 or as 0x80000005, while 0x01112233 and 0x80000100 are refused. Zero bytes
// read as empty texts, so 478 of them pass, and in a longer run the settings still end at 478 and
// the rest is reported.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFault,
    testing::Values(
        FaultCase{"Rich", [] { return richFileBytes(); }, nullptr},
        FaultCase{"EveryTextEmpty", [] { return encodeSettings(StoredSettings{}); }, nullptr},
        FaultCase{"Empty", [] { return QByteArray(); }, nullptr},
        FaultCase{"CutBetweenFields", [] { return richFileBytes().left(17); }, nullptr},
        FaultCase{"CutInsideANumber", [] { return richFileBytes().left(20); }, nullptr},
        FaultCase{"CutBeforeTheCells", [] { return richFileBytes().left(richCellsOffset); },
                  nullptr},
        FaultCase{"ZerosAsLongAsAFile", [] { return QByteArray(EmptySettingsFileSize, '\0'); },
                  nullptr},
        FaultCase{"SystemColour", [] { return richWith(19, raw("\x05\x00\x00\x80", 4)); }, nullptr},
        FaultCase{"CutInsideAText", [] { return richFileBytes().left(5); },
                  "FareDataDir の文字列の長さ 7 バイトがファイルの終わりを越えています（位置 0）"},
        FaultCase{"NegativeCount", [] { return richWith(9, raw("\xFF\xFF", 2)); },
                  "TapeDataDir の文字列の長さが負の値 -1 です（位置 9）"},
        FaultCase{"ColourWithATopByte", [] { return richWith(19, raw("\x33\x22\x11\x01", 4)); },
                  "SeiriNumColorOff の値 0x01112233 は色ではありません（位置 19）"},
        FaultCase{"CustomColourPastTheSystemColours",
                  [] { return richWith(richCustColorsOffset, raw("\x00\x01\x00\x80", 4)); },
                  "CustColors の値 0x80000100"},
        FaultCase{"OneByteAfterTheLastCell", [] { return richFileBytes() + QByteArray(1, '\0'); },
                  "設定は位置 526 で終わりますが"},
        FaultCase{"ZerosLongerThanAnySettings",
                  [] { return QByteArray(MaxSettingsFileSize + 1, '\0'); },
                  "設定は位置 478 で終わりますが"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFormat, UnencodableTextNamesTheFieldAndTheCharacter) {
    struct Case {
        QString text;
        // A whole code point. The emoji is two UTF-16 units in the QString, but the error must
        // name U+1F600 and not one of its surrogates.
        char32_t character;
    };
    for (const Case& c :
         {Case{QStringLiteral("a€b"), U'\u20AC'}, Case{QStringLiteral("x😀"), U'\U0001F600'},
          Case{QStringLiteral("한"), U'\uD55C'}}) {
        StoredSettings settings;
        settings.OptionInfo.SoundInfo.SndTapeFile2 = c.text;
        try {
            encodeSettings(settings);
            // Reached only if encodeSettings returned; without it a missing exception would let
            // the test pass.
            ADD_FAILURE() << "no error for " << c.text.toStdString();
        } catch (const UnencodableTextError& e) {
            EXPECT_EQ(e.field(), QStringLiteral("SndTapeFile2"));
            EXPECT_EQ(e.character(), c.character);
            EXPECT_TRUE(e.description().contains(QStringLiteral("SndTapeFile2")));
            // The description gives the code point in upper-case hex, for example 20AC for the
            // euro sign.
            EXPECT_TRUE(e.description().contains(QString::number(uint(c.character), 16).toUpper()));
        }
    }
}

TEST(SettingsFormat, WindowsMappedCharactersAreEncodable) {
    StoredSettings settings;
    settings.OptionInfo.SeiriPrevInfo.SeiriPlgPath = QStringLiteral("～－");
    QByteArray bytes = encodeSettings(settings);
    // SeiriPlgPath starts at 128, after UseSeiriPrev at 126. These are the full-width tilde U+FF5E
    // and hyphen U+FF0D, which the Windows table maps to 0x8160 and 0x817C; stricter Shift_JIS
    // tables give those codes to U+301C and U+2212 and would refuse this text.
    EXPECT_EQ(bytes.mid(128, 6), QByteArray("\x04\x00\x81\x60\x81\x7C", 6));
}

TEST(SettingsFormat, TextLongerThanAnInt16CountIsAnOverflow) {
    StoredSettings settings;
    // 32767 single-byte characters are the largest count an int16_t holds. The second text has
    // half as many characters, but 16384 * 2 = 32768 bytes, one too many, so the limit is on
    // bytes.
    settings.OptionInfo.DataDirInfo.TapeDataDir = QString(32767, QLatin1Char('a'));
    EXPECT_EQ(encodeSettings(settings).size(), EmptySettingsFileSize + 32767);
    settings.OptionInfo.DataDirInfo.TapeDataDir = QString(16384, QChar(u'停'));
    try {
        encodeSettings(settings);
        ADD_FAILURE() << "no error for a 32768-byte text";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), err::Overflow);
        EXPECT_TRUE(e.description().contains(QStringLiteral("TapeDataDir")));
    }
}

// A file whose texts are empty but for the one at the start (FareDataDir) or the end
// (FixedDate), which holds `text` as it stands.
QByteArray fileWithRawText(bool last, QByteArrayView text) {
    QByteArray bytes = encodeSettings(StoredSettings{});
    char count[2];
    qToLittleEndian<int16_t>(int16_t(text.size()), count);
    // FixedDate's count sits just before the 22 + 8 + 68 + 2 + 240 bytes of blocks 7-11.
    const qsizetype at = last ? EmptySettingsFileSize - 340 - 2 : 0;
    // Replaces the 2 bytes of the zero count by the new count and the text, which pushes the later
    // fields back by the length of the text.
    bytes.replace(at, 2, QByteArray(count, 2) + text.toByteArray());
    return bytes;
}

// Stored bytes that their decoded text does not give back.
struct RawTextCase {
    const char* name;
    QByteArray bytes;
    QString decoded;
};

void PrintTo(const RawTextCase& c, std::ostream* os) { *os << c.name; }

// The flag says which text holds the bytes: true for FixedDate, false for FareDataDir.
class TextWithoutRoundTrip : public testing::TestWithParam<std::tuple<RawTextCase, bool>> {};

TEST_P(TextWithoutRoundTrip, IsWrittenBackByteForByteWhileUnchanged) {
    const auto& [c, last] = GetParam();
    const QByteArray original = fileWithRawText(last, c.bytes);
    StoredSettings read = defaultsOn20240102();
    ASSERT_EQ(readSettings(original, read), SettingsReadStatus::Complete);
    const QString& text =
        last ? read.OptionInfo.SeiriPrevInfo.FixedDate : read.OptionInfo.DataDirInfo.FareDataDir;
    EXPECT_EQ(text, c.decoded);
    // Encoding the decoded text could not give these bytes back: U+FFFD has no code, and a
    // character with two codes would get the other one. The bytes kept by the read have to be
    // used.
    EXPECT_EQ(encodeSettings(read), original);

    // A copy of the records (as the save fills them again from the dialog) keeps the bytes.
    StoredSettings refilled = read;
    // Drops the texts but not the kept bytes, which are outside OptionInfo. Once equal texts are
    // put back, the bytes must be found again by field and text. The other options may be reset
    // because the file was made from the same starting values.
    refilled.OptionInfo = OptionInfo{};
    refilled.OptionInfo.SeiriPrevInfo.FixedDate = read.OptionInfo.SeiriPrevInfo.FixedDate;
    refilled.OptionInfo.DataDirInfo.FareDataDir = read.OptionInfo.DataDirInfo.FareDataDir;
    EXPECT_EQ(encodeSettings(refilled), original);
}

// Combine runs the four texts in both places, eight tests in all. LeadByteAtTheEnd also checks
// that the decoder stops at the count and does not take the first byte of the next field as the
// trail byte.
INSTANTIATE_TEST_SUITE_P(
    Bytes, TextWithoutRoundTrip,
    testing::Combine(
        testing::Values(
            // 0x81 leads but '/' cannot trail: U+FFFD, then the '/' on its own.
            RawTextCase{"LeadByteBeforeASingleByte", raw("/fare\x81/x", 8),
                        QStringLiteral("/fare\uFFFD/x")},
            RawTextCase{"LeadByteAtTheEnd", raw("/fare\x9F", 6), QStringLiteral("/fare\uFFFD")},
            // Row 0x85 has no characters.
            RawTextCase{"UnassignedPair", raw("a\x85\x40z", 4), QStringLiteral("a\uFFFDz")},
            // Two codes of one character: the encoder chooses 0x81E0 and 0xFA40.
            RawTextCase{"SecondCodeOfACharacter", raw("\x87\x90\xEE\xEF", 4),
                        QStringLiteral("\u2252\u2170")}),
        testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "_InFixedDate" : "_InFareDataDir");
    });

TEST(SettingsFormat, TextChangedAfterReadingIsEncodedAnew) {
    const QByteArray original = fileWithRawText(false, raw("/fare\x81/x", 8));
    StoredSettings read = defaultsOn20240102();
    ASSERT_EQ(readSettings(original, read), SettingsReadStatus::Complete);

    // Another text changed: the kept bytes stay.
    StoredSettings other = read;
    other.OptionInfo.DataDirInfo.TapeDataDir = QStringLiteral("放送");
    QByteArray bytes = encodeSettings(other);
    // 2 + 8 bytes for the first text as it was read, then 2 + 4 for the new one: 16 bytes. Kept
    // bytes belong to one field, so a change in another does not discard them.
    EXPECT_EQ(bytes.left(16), QByteArray("\x08\x00/fare\x81/x\x04\x00\x95\xFA\x91\x97", 16));

    // This text changed to one code page 932 holds.
    StoredSettings mended = read;
    mended.OptionInfo.DataDirInfo.FareDataDir = QStringLiteral("/fare/x");
    bytes = encodeSettings(mended);
    // The text no longer equals what the kept bytes decoded to, so they are passed over and 7
    // fresh bytes follow the count.
    EXPECT_EQ(bytes.left(9), QByteArray("\x07\x00/fare/x", 9));

    // Changed but still holding the replacement character: refused as any such text is.
    StoredSettings edited = read;
    edited.OptionInfo.DataDirInfo.FareDataDir += QLatin1Char('y');
    EXPECT_THROW(encodeSettings(edited), UnencodableTextError);
}

TEST(SettingsFormat, ReadingACleanTextForgetsBytesKeptBefore) {
    StoredSettings read = defaultsOn20240102();
    ASSERT_EQ(readSettings(fileWithRawText(false, raw("a\x85\x40z", 4)), read),
              SettingsReadStatus::Complete);
    // One entry, for the one text that would not encode to its own bytes; the others need none.
    EXPECT_EQ(read.TextBytes.size(), 1u);
    // Reads into the same record on purpose: the entry from the first file must go. If it stayed,
    // the text set below would match it, and bytes from a file read earlier would be written in
    // place of an error.
    ASSERT_EQ(readSettings(fileWithRawText(false, "a?z"), read), SettingsReadStatus::Complete);
    EXPECT_TRUE(read.TextBytes.empty());
    // A text read cleanly, then set by the user to what the bad bytes once gave, is refused.
    read.OptionInfo.DataDirInfo.FareDataDir = QStringLiteral("a\uFFFDz");
    EXPECT_THROW(encodeSettings(read), UnencodableTextError);
}

// Single-digit months and days are padded with a zero, so 5 December gives "2031/12/05", 10
// characters long. The -1 values are flags that are on, stored as FF FF.
TEST(SettingsRecords, DefaultsAreTheStartUpStateWithTodaysDate) {
    StoredSettings s = defaultStoredSettings(QDate(2031, 12, 5));
    EXPECT_EQ(s.OptionInfo.SeiriPrevInfo.FixedDate, QStringLiteral("2031/12/05"));
    EXPECT_EQ(s.OptionInfo.PanelInfo.UseSeiriNumAuto, 1);
    EXPECT_EQ(s.OptionInfo.PanelInfo.SeiriNumColorOn2, 0x00C000u);
    EXPECT_EQ(s.OptionInfo.ChimeiOptInfo.ChimeiFontMode, -1);
    EXPECT_EQ(s.OptionInfo.SoundInfo.SndTapeSync, -1);
    EXPECT_EQ(s.CtrlDataInfo.ScrollSpeed, 1);
    EXPECT_EQ(s.CellCount, 40);
}

}  // namespace
