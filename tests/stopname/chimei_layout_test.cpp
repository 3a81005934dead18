#include <gtest/gtest.h>

#include <vector>

#include <QString>

#include "platform/cp932.h"
#include "stopname/chimei_layout.h"

namespace {

std::vector<int> tops(const chimei::ChimeiLayout& layout) {
    std::vector<int> result;
    for (const chimei::ChimeiPiece& piece : layout.pieces) {
        if (!piece.bytes.isEmpty()) {
            result.push_back(piece.y);
        }
    }
    return result;
}

QString textOf(const chimei::ChimeiPiece& piece) { return cp932::decode(piece.bytes); }

}  // namespace

TEST(ChimeiLayout, PlacesOneToSevenCellsByTheTable) {
    struct Case {
        const char16_t* text;
        int16_t mode;
        std::vector<int> tops;
        int stripHeight;
    } cases[] = {
        {u"前", 0, {80}, 192},
        {u"駅前", 0, {32, 128}, 192},
        {u"駅前", 2, {48, 112}, 192},
        {u"駅前", 1, {32, 128}, 192},  // only 2 brings them closer
        {u"市役所", 0, {16, 80, 144}, 192},
        {u"市役所", 2, {16, 80, 144}, 192},
        {u"系統設定", 0, {8, 56, 104, 152}, 192},
        {u"中央公園前", 0, {4, 42, 80, 118, 156}, 192},
        {u"中央公園東口", 0, {0, 32, 64, 96, 128, 160}, 192},
        {u"中央公園東口前", 0, {0, 32, 64, 96, 128, 160, 192}, 224},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const chimei::ChimeiLayout layout = chimei::layoutChimei(text, c.mode);
        EXPECT_EQ(tops(layout), c.tops) << text.toStdString() << " mode " << c.mode;
        EXPECT_EQ(layout.cells, static_cast<int>(c.tops.size())) << text.toStdString();
        EXPECT_EQ(layout.stripHeight, c.stripHeight) << text.toStdString();
    }
}

TEST(ChimeiLayout, CutsEveryTwoBytesIncludingEmptyPiecesPastTheEnd) {
    const chimei::ChimeiLayout layout = chimei::layoutChimei(u"ABCD", 0);
    EXPECT_EQ(layout.byteCount, 4);
    EXPECT_EQ(layout.cells, 2);
    ASSERT_EQ(layout.pieces.size(), 4U);
    EXPECT_EQ(textOf(layout.pieces[0]), u"AB");
    EXPECT_EQ(layout.pieces[0].y, 32);
    EXPECT_EQ(textOf(layout.pieces[1]), u"CD");
    EXPECT_EQ(layout.pieces[1].y, 128);
    EXPECT_TRUE(layout.pieces[2].bytes.isEmpty());
    EXPECT_TRUE(layout.pieces[3].bytes.isEmpty());
}

TEST(ChimeiLayout, OddByteCountsDrawTheLastByteAlone) {
    // Three letters make one cell; the final C lands on the same top as AB.
    const chimei::ChimeiLayout abc = chimei::layoutChimei(u"ABC", 0);
    EXPECT_EQ(abc.cells, 1);
    ASSERT_EQ(abc.pieces.size(), 3U);
    EXPECT_EQ(textOf(abc.pieces[0]), u"AB");
    EXPECT_EQ(abc.pieces[0].y, 80);
    EXPECT_EQ(textOf(abc.pieces[1]), u"C");
    EXPECT_EQ(abc.pieces[1].y, 80);
    EXPECT_TRUE(abc.pieces[2].bytes.isEmpty());

    // One byte gives no cell at all and is drawn at the top.
    const chimei::ChimeiLayout a = chimei::layoutChimei(u"A", 0);
    EXPECT_EQ(a.byteCount, 1);
    EXPECT_EQ(a.cells, 0);
    ASSERT_EQ(a.pieces.size(), 1U);
    EXPECT_EQ(textOf(a.pieces[0]), u"A");
    EXPECT_EQ(a.pieces[0].y, 0);

    // Half-width katakana are single bytes and pair up like letters.
    const chimei::ChimeiLayout kana = chimei::layoutChimei(u"ｱｲｳ", 0);
    EXPECT_EQ(textOf(kana.pieces[0]), u"ｱｲ");
    EXPECT_EQ(textOf(kana.pieces[1]), u"ｳ");
}

TEST(ChimeiLayout, LeavesOutTheHalvesOfASplitDoubleByteCharacter) {
    // A 市 B: 41 | 8E 73 | 42. The cuts fall inside 市, so neither cell may show a stray byte
    // (0x73 alone would read as 's').
    const chimei::ChimeiLayout layout = chimei::layoutChimei(u"A市B", 0);
    EXPECT_EQ(layout.byteCount, 4);
    ASSERT_EQ(layout.pieces.size(), 4U);
    EXPECT_EQ(textOf(layout.pieces[0]), u"A");
    EXPECT_EQ(textOf(layout.pieces[1]), u"B");

    // あい after one letter: 61 | 82 A0 | 82 A2. The middle cut holds two broken halves.
    const chimei::ChimeiLayout kana = chimei::layoutChimei(u"aあい", 0);
    EXPECT_EQ(kana.byteCount, 5);
    EXPECT_EQ(textOf(kana.pieces[0]), u"a");
    EXPECT_TRUE(kana.pieces[1].bytes.isEmpty());
    EXPECT_TRUE(kana.pieces[2].bytes.isEmpty());
}

TEST(ChimeiLayout, EmptyAndUnencodableText) {
    const chimei::ChimeiLayout empty = chimei::layoutChimei(u"", 0);
    EXPECT_EQ(empty.byteCount, 0);
    EXPECT_TRUE(empty.pieces.empty());

    // A character without a Shift-JIS form counts as the one byte '?', as LenB_ASCII does.
    const chimei::ChimeiLayout accent = chimei::layoutChimei(QStringLiteral("caf\u00e9"), 0);
    EXPECT_EQ(accent.byteCount, 4);
    EXPECT_EQ(textOf(accent.pieces[1]), u"f?");
}
