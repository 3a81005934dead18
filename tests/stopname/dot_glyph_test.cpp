/*
 * Checks the decisions taken before a piece is drawn, without painting anything. characterCode()
 * turns the encoded bytes into a signed 16-bit number, faceFor() picks Gothic or Mincho from the
 * font mode and that number, and planGlyph() gives the face together with the bytes to draw, the
 * text offset and whether the axes are swapped.
 */
#include <gtest/gtest.h>

#include <QString>

#include "platform/cp932.h"
#include "stopname/dot_glyph.h"

namespace {

// The text must have a code page 932 form, since the result of encode() is dereferenced unchecked.
QByteArray sjis(const char16_t* text) { return *cp932::encode(QString::fromUtf16(text)); }

using chimei::GlyphFace;

}  // namespace

TEST(DotGlyph, CharacterCodeIsSignedShiftJis) {
    // Two bytes form a big-endian number read as signed: 0x889F is 34975, and 34975 - 65536 =
    // -30561.
    EXPECT_EQ(chimei::characterCode(sjis(u"亜")), -30561);  // 0x889F
    EXPECT_EQ(chimei::characterCode(sjis(u"あ")), static_cast<int16_t>(0x82A0));
    // For single bytes the first one alone counts, and it stays positive: 0xB1 below gives 177,
    // not a negative number.
    EXPECT_EQ(chimei::characterCode(sjis(u"AB")), 65);
    EXPECT_EQ(chimei::characterCode(sjis(u"ｱ")), 0xB1);
    EXPECT_EQ(chimei::characterCode(QByteArray()), 0);
}

TEST(DotGlyph, LongVowelBecomesAVerticalStroke) {
    const chimei::GlyphPlan plan = chimei::planGlyph(sjis(u"ー"), 0);
    EXPECT_EQ(plan.drawnAs, QByteArray("\xED\x4C"));
    EXPECT_EQ(cp932::decode(plan.drawnAs), u"丨");
    EXPECT_FALSE(plan.transposed);
    EXPECT_EQ(plan.textX, 0);
    EXPECT_EQ(plan.textY, 0);
    // The stroke counts as a kanji when the face is chosen.
    EXPECT_EQ(chimei::planGlyph(sjis(u"ー"), 2).face, GlyphFace::Gothic);
    EXPECT_EQ(chimei::planGlyph(sjis(u"ー"), 3).face, GlyphFace::Mincho);
}

TEST(DotGlyph, TextPositions) {
    // The full stop and comma keep their offset in the modes tried, while 申 and 山 move by one dot
    // in mode 0 only.
    struct Case {
        const char16_t* piece;
        int16_t fontMode;
        int x;
        int y;
    } cases[] = {
        {u"。", 0, 10, -10}, {u"、", 0, 10, -10}, {u"。", 1, 10, -10},
        {u"申", 0, 1, 0},    {u"山", 0, 1, 0},    {u"申", 1, 0, 0},
        {u"山", 4, 0, 0},    {u"市", 0, 0, 0},    {u"AB", 0, 0, 0},
    };
    for (const Case& c : cases) {
        const chimei::GlyphPlan plan = chimei::planGlyph(sjis(c.piece), c.fontMode);
        EXPECT_EQ(plan.textX, c.x) << QString::fromUtf16(c.piece).toStdString() << c.fontMode;
        EXPECT_EQ(plan.textY, c.y) << QString::fromUtf16(c.piece).toStdString() << c.fontMode;
        EXPECT_EQ(cp932::decode(plan.drawnAs), QString::fromUtf16(c.piece));
    }
}

TEST(DotGlyph, TurnsBracketsArrowsAndSigns) {
    const QString turned = QStringLiteral("（）『』〔〕「」［］＜＞｛｝〈〉《》【】～＝→←⇒⇔－");
    // Stops the test if the list gains or loses a character.
    ASSERT_EQ(turned.size(), 27);
    for (QChar ch : turned) {
        const chimei::GlyphPlan plan = chimei::planGlyph(*cp932::encode(QString(ch)), 0);
        EXPECT_TRUE(plan.transposed) << QString(ch).toStdString();
        EXPECT_EQ(plan.textX, 0);
        EXPECT_EQ(plan.textY, 0);
    }
    for (const char16_t* other : {u"市", u"ー", u"。", u"AB", u"(", u"ｱｲ", u"↑"}) {
        EXPECT_FALSE(chimei::planGlyph(sjis(other), 0).transposed)
            << QString::fromUtf16(other).toStdString();
    }
}

TEST(DotGlyph, FaceByFontModeAndCharacterClass) {
    constexpr GlyphFace G = GlyphFace::Gothic;
    constexpr GlyphFace M = GlyphFace::Mincho;
    struct Case {
        int16_t fontMode;
        const char16_t* piece;
        GlyphFace face;
    } cases[] = {
        {0, u"亜", G},  {0, u"あ", G}, {0, u"AB", G},      // Gothic throughout
        {1, u"亜", M},  {1, u"あ", M}, {1, u"AB", M},      // Mincho throughout
        {2, u"亜", G},  {2, u"あ", M}, {2, u"AB", G},      // kanji and single bytes Gothic
        {2, u"Ａ", M},  {2, u"ー", G}, {2, u"漢", G},      //
        {3, u"亜", M},  {3, u"あ", G}, {3, u"AB", M},      // the reverse of 2
        {4, u"Ａ", G},  {4, u"０", G}, {4, u"ｚ", G},      // full-width digits and letters
        {4, u"あ", M},  {4, u"AB", M}, {4, u"亜", M},      // all else Mincho
        {4, u"ゐ", M},                                     // 0x829B, just past ｚ
        {-1, u"あ", G}, {5, u"亜", G}, {32767, u"AB", G},  // out of range: Gothic
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chimei::planGlyph(sjis(c.piece), c.fontMode).face, c.face)
            << "FontMode " << c.fontMode << " " << QString::fromUtf16(c.piece).toStdString();
    }
}

TEST(DotGlyph, FaceRangeBoundaries) {
    // -30561 is 亜, where the kanji begin. Single bytes are positive and so lie above it too, which
    // is why mode 2 treats them like kanji.
    EXPECT_EQ(chimei::faceFor(2, -30562), GlyphFace::Mincho);
    EXPECT_EQ(chimei::faceFor(2, -30561), GlyphFace::Gothic);
    // The Gothic range of mode 4 includes both ends: -32177 is 0x824F, ０, and -32102 is 0x829A, ｚ.
    EXPECT_EQ(chimei::faceFor(4, -32178), GlyphFace::Mincho);
    EXPECT_EQ(chimei::faceFor(4, -32177), GlyphFace::Gothic);
    EXPECT_EQ(chimei::faceFor(4, -32102), GlyphFace::Gothic);
    EXPECT_EQ(chimei::faceFor(4, -32101), GlyphFace::Mincho);
}
