/*
 * Checks string functions that measure and cut text by its Shift JIS bytes instead of its
 * characters, so a kanji counts two and a half-width katakana one.
 */
#include <gtest/gtest.h>

#include "reslib/sjis_strings.h"

TEST(LenB_ASCII, CountsShiftJisBytes) {
    EXPECT_EQ(LenB_ASCII(u""), 0);
    EXPECT_EQ(LenB_ASCII(u"ABCD"), 4);
    EXPECT_EQ(LenB_ASCII(u"市役所前"), 8);
    EXPECT_EQ(LenB_ASCII(u"ｱｲ駅"), 4);
    EXPECT_EQ(LenB_ASCII(QStringLiteral("caf\u00e9")), 4);  // an unknown character is one '?'
}

// Positions start at 1. In 市役所前 each character takes two bytes, so start 3 with length 4 covers
// bytes 3 to 6, which is 役所.
TEST(MidB_ASCII, CutsByBytes) {
    struct Case {
        const char16_t* text;
        int start;
        int length;
        QString expected;
    } cases[] = {
        {u"市役所前", 1, 2, QStringLiteral("市")},
        {u"市役所前", 3, 4, QStringLiteral("役所")},
        {u"市役所前", 7, 4, QStringLiteral("前")},  // fewer at the end
        {u"市役所前", 9, 2, QString()},             // past the end
        {u"市役所前", 1, 0, QString()},
        {u"AB市", 2, 2, QStringLiteral("B\uFFFD")},  // the lead byte alone is broken
        {u"ABCD", 3, 2, QStringLiteral("CD")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MidB_ASCII(c.text, c.start, c.length), c.expected)
            << QString::fromUtf16(c.text).toStdString() << " " << c.start << " " << c.length;
    }
}
