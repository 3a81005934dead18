/*
 * Pins the code page 932 conversion to the results Windows gives. Decoding is checked case by
 * case, including broken input, which yields U+FFFD instead of failing. Encoding is checked for
 * its choice among duplicate codes, for refusing what has no code, and for the lossy form that
 * writes '?'. A last test runs through the double-byte range and ties the two directions together.
 */
#include <gtest/gtest.h>

#include "platform/cp932.h"

namespace {

// Takes unsigned values because bytes such as 0x81 do not fit a signed char in a braced list.
QByteArray bytes(std::initializer_list<unsigned char> list) {
    QByteArray out;
    for (unsigned char b : list) out.append(static_cast<char>(b));
    return out;
}

// The unused places of expected are zero and mark its end, so a case can hold up to eight UTF-16
// units but cannot expect U+0000.
struct DecodeCase {
    const char* name;
    QByteArray input;
    char16_t expected[8];
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class Cp932Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Cp932Decode, GivesWindowsCharacters) {
    const DecodeCase& c = GetParam();
    QString expected;
    for (char16_t ch : c.expected) {
        if (ch == 0) break;
        expected.append(QChar(ch));
    }
    EXPECT_EQ(cp932::decode(c.input), expected);
}

// Broken pairs differ in how much they consume. 0x82 before 0x0D replaces only the lead byte and
// keeps the line control, while 0x85 0x40 is well formed but unassigned, so both bytes become one
// U+FFFD.
INSTANTIATE_TEST_SUITE_P(
    Table, Cp932Decode,
    ::testing::Values(
        DecodeCase{"ascii_keeps_backslash_and_tilde", bytes({'a', 0x5C, 0x7E}), {'a', 0x5C, 0x7E}},
        DecodeCase{"wave_dash_is_fullwidth_tilde", bytes({0x81, 0x60}), {0xFF5E}},
        DecodeCase{"minus_is_fullwidth_hyphen_minus", bytes({0x81, 0x7C}), {0xFF0D}},
        DecodeCase{"kanji", bytes({0x8E, 0x73, 0x96, 0xF0, 0x8F, 0x8A}), {0x5E02, 0x5F79, 0x6240}},
        DecodeCase{"halfwidth_katakana", bytes({0xB1, 0xDF}), {0xFF71, 0xFF9F}},
        DecodeCase{"nec_row_13", bytes({0x87, 0x54}), {0x2160}},
        DecodeCase{"user_defined_area", bytes({0xF0, 0x40}), {0xE000}},
        DecodeCase{
            "odd_single_bytes", bytes({0x80, 0xA0, 0xFD, 0xFF}), {0x0080, 0xF8F0, 0xF8F1, 0xF8F3}},
        DecodeCase{"lead_byte_at_end", bytes({'A', 0x82}), {'A', 0xFFFD}},
        DecodeCase{"lead_byte_before_non_trail", bytes({0x82, 0x0D, 'B'}), {0xFFFD, 0x0D, 'B'}},
        DecodeCase{"unassigned_pair_is_one_replacement", bytes({0x85, 0x40, 'C'}), {0xFFFD, 'C'}}),
    [](const auto& info) { return std::string(info.param.name); });

// Several characters have more than one code, and all of them decode alike. The encoder has to
// settle on one, or text written here would differ in bytes from text written by Windows.
TEST(Cp932Encode, ChoosesTheCodesWindowsWrites) {
    struct Case {
        char16_t ch;
        QByteArray code;
    } cases[] = {
        {0x2252, bytes({0x81, 0xE0})},  // ≒ also sits in the NEC row
        {0x2160, bytes({0x87, 0x54})},  // Ⅰ also sits among the IBM extensions
        {0x2170, bytes({0xFA, 0x40})},  // ⅰ also sits among the NEC-selected IBM extensions
        {0xFFE2, bytes({0x81, 0xCA})},  // ￢
        {0xFF5E, bytes({0x81, 0x60})}, {0xFF61, bytes({0xA1})},
    };
    for (const Case& c : cases) {
        auto encoded = cp932::encode(QString(QChar(c.ch)));
        ASSERT_TRUE(encoded.has_value()) << int(c.ch);
        EXPECT_EQ(*encoded, c.code) << std::hex << int(c.ch);
    }
}

TEST(Cp932Encode, JapaneseTextCountsBytes) {
    auto encoded = cp932::encode(QStringLiteral("停留所"));
    ASSERT_TRUE(encoded.has_value());
    EXPECT_EQ(encoded->size(), 6);
    EXPECT_EQ(cp932::decode(*encoded), QStringLiteral("停留所"));
}

TEST(Cp932Encode, RefusesCharactersWithoutACode) {
    EXPECT_FALSE(cp932::encode(QStringLiteral("caf\u00e9")).has_value());
    EXPECT_FALSE(cp932::encode(QStringLiteral("\u00a5")).has_value());  // no best-fit to '\'
    // These bytes are U+1F68C in UTF-8, a character outside the range code page 932 covers.
    EXPECT_FALSE(cp932::encode(QString::fromUtf8("\xF0\x9F\x9A\x8C")).has_value());
    EXPECT_EQ(cp932::firstUnencodable(QStringLiteral("駅\u00e9")), QChar(0x00E9));
    EXPECT_FALSE(cp932::firstUnencodable(QStringLiteral("駅前")).has_value());
}

TEST(Cp932Encode, LossyFormCountsEachUnknownCharacterOnce) {
    // The bus is two UTF-16 units but gives one '?', and the é gives the second.
    EXPECT_EQ(cp932::encodeLossy(QString::fromUtf8("a\xF0\x9F\x9A\x8C\xC3\xA9")), "a??");
}

TEST(Cp932, EveryAssignedDoubleByteCodeRoundTripsOrHasAPreferredTwin) {
    // Decoding then encoding must give back a code that decodes to the same character.
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        // Skips the values between the two lead ranges, which stand for single-byte characters
        // such as half-width katakana.
        if (!cp932::isLeadByte(static_cast<unsigned char>(lead))) continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            // 0x7F is never a trail byte in Shift JIS.
            if (trail == 0x7F) continue;
            QByteArray code =
                bytes({static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)});
            QString ch = cp932::decode(code);
            ASSERT_EQ(ch.size(), 1);
            // Unassigned pairs have nothing to encode back.
            if (ch[0] == QChar(0xFFFD)) continue;
            auto again = cp932::encode(ch);
            ASSERT_TRUE(again.has_value()) << std::hex << lead << trail;
            // Characters are compared, not bytes: the NEC row's code for ≒ encodes back as 0x81
            // 0xE0, a different code for the same character.
            EXPECT_EQ(cp932::decode(*again), ch);
        }
    }
}

}  // namespace
