/*
 * Drives applySeirikenNumStyle against an in-memory SeiriLabelCaptions and reads back the face of
 * the first label and the captions. A table covers styles 0 to 11 with and without zero padding;
 * single tests cover repeated calls, styles outside that range and a target that throws partway.
 * Captions persist between calls on one target, so the tests that call twice depend on their
 * order.
 */
#include <gtest/gtest.h>

#include "tests/board/qstring_printer.h"

#include "board/seiri_labels.h"
#include "platform/runtime_error.h"

namespace {

struct StyleCase {
    // Every style from 0 to 11 appears twice in the table, once for each padding setting.
    int16_t style;
    bool zeroPad;
    QString face;
    QString label1;
    QString label2;
    QString label10;
    QString label40;
};

// The instantiation prefix puts the table's tests in the suite Table/LabelStyles, apart from the
// plain LabelStyles tests below.
class LabelStyles : public testing::TestWithParam<StyleCase> {};

TEST_P(LabelStyles, SetTheFirstLabelAndTheNumbers) {
    const StyleCase& c = GetParam();
    SeiriLabelCaptions labels;
    applySeirikenNumStyle(labels, c.style, c.zeroPad ? 1 : 0);
    EXPECT_EQ(labels.firstFace, c.face);
    EXPECT_EQ(labels.captions[1], c.label1);
    EXPECT_EQ(labels.captions[2], c.label2);
    EXPECT_EQ(labels.captions[10], c.label10);
    EXPECT_EQ(labels.captions[40], c.label40);
}

const QString kNum = kSeiriNumFace;
const QString kWord = kSeiriWordFace;

// Labels 2 and 10 tell the count-from; label 40 tells the last number.
const StyleCase kStyleCases[] = {
    {0, false, kNum, "１", "２", "１０", "４０"},
    {0, true, kNum, "０１", "０２", "１０", "４０"},
    {1, false, kNum, "０", "１", "９", "３９"},
    {1, true, kNum, "００", "０１", "０９", "３９"},
    {2, false, kWord, "な し", "１", "９", "３９"},
    {2, true, kWord, "な し", "０１", "０９", "３９"},
    {3, false, kWord, "な し", "２", "１０", "４０"},
    {3, true, kWord, "な し", "０２", "１０", "４０"},
    {4, false, kWord, "無 券", "１", "９", "３９"},
    {4, true, kWord, "無 券", "０１", "０９", "３９"},
    {5, false, kWord, "無 券", "２", "１０", "４０"},
    {5, true, kWord, "無 券", "０２", "１０", "４０"},
    {6, false, kWord, "券なし", "１", "９", "３９"},
    {6, true, kWord, "券なし", "０１", "０９", "３９"},
    {7, false, kWord, "券なし", "２", "１０", "４０"},
    {7, true, kWord, "券なし", "０２", "１０", "４０"},
    {8, false, kWord, "券無し", "１", "９", "３９"},
    {8, true, kWord, "券無し", "０１", "０９", "３９"},
    {9, false, kWord, "券無し", "２", "１０", "４０"},
    {9, true, kWord, "券無し", "０２", "１０", "４０"},
    {10, false, kWord, "", "１", "９", "３９"},
    {10, true, kWord, "", "０１", "０９", "３９"},
    {11, false, kWord, "", "２", "１０", "４０"},
    {11, true, kWord, "", "０２", "１０", "４０"},
};

// Style and padding together name a test, as in style3_zeropad, so a repeated pair in the table
// would give a duplicate name.
INSTANTIATE_TEST_SUITE_P(Table, LabelStyles, testing::ValuesIn(kStyleCases), [](const auto& info) {
    return "style" + std::to_string(info.param.style) + (info.param.zeroPad ? "_zeropad" : "");
});

TEST(LabelStyles, StyleZeroWritesEveryLabelInFullWidthDigits) {
    SeiriLabelCaptions labels;
    applySeirikenNumStyle(labels, 0, 1);
    for (int k = 1; k <= 9; ++k) {
        // U+FF10 is the full-width zero and the other digits follow it in order, so label 7 must
        // be U+FF10 then U+FF17.
        EXPECT_EQ(labels.captions[k], QString(QChar(0xFF10)) + QChar(0xFF10 + k));
    }
    EXPECT_EQ(labels.captions[25], "２５");
}

TEST(LabelStyles, BackToStyleZeroRestoresTheFirstLabel) {
    SeiriLabelCaptions labels;
    // Style 6 puts a word on the first label, so the second call has both a face and a caption to
    // put back.
    applySeirikenNumStyle(labels, 6, 0);
    applySeirikenNumStyle(labels, 0, 0);
    EXPECT_EQ(labels.firstFace, kSeiriNumFace);
    EXPECT_EQ(labels.captions[1], "１");
}

TEST(LabelStyles, NoStyleChosenSetsOnlyTheFace) {
    SeiriLabelCaptions labels;
    applySeirikenNumStyle(labels, 6, 0);
    const auto before = labels.captions;
    // Padding is on here, yet the captions left by style 6 must stay unpadded, which shows that -1
    // skips the captions altogether.
    applySeirikenNumStyle(labels, -1, 1);
    EXPECT_EQ(labels.firstFace, kSeiriNumFace);
    EXPECT_EQ(labels.captions, before);
}

TEST(LabelStyles, StyleAboveElevenEmptiesTheFirstLabelOnly) {
    SeiriLabelCaptions labels;
    applySeirikenNumStyle(labels, 12, 0);
    EXPECT_EQ(labels.firstFace, kSeiriWordFace);
    EXPECT_EQ(labels.captions[1], "");
    EXPECT_EQ(labels.captions[2], "２");
}

// A target that fails at one label, as a missing label would.
class FailingLabels : public SeiriLabelCaptions {
  public:
    // Labels other than 5 go to the base class, so whatever was written before the failure can
    // still be read.
    void setLabelCaption(int k, const QString& caption) override {
        if (k == 5) {
            throw RuntimeError(err::SubscriptOutOfRange);
        }
        SeiriLabelCaptions::setLabelCaption(k, caption);
    }
};

TEST(LabelStyles, AnErrorStopsAtOnceLeavingLaterLabelsAsTheyWere) {
    FailingLabels labels;
    EXPECT_THROW(applySeirikenNumStyle(labels, 1, 0), RuntimeError);
    // Style 1 counts from 0, so label 4 was already rewritten to ３. Label 6 would have become ５;
    // finding ６ shows the loop never reached it.
    EXPECT_EQ(labels.captions[4], "３");
    EXPECT_EQ(labels.captions[6], "６");
}

TEST(LabelStyles, ErrorBoxText) {
    EXPECT_EQ(seirikenErrorText(9, "インデックスが有効範囲にありません。"),
              "エラーです！\r\n\r\nコード：9\r\n\r\n内容：インデックスが有効範囲にありません。"
              "\r\n\r\nモジュール：IniIO-SeirikenNumSet( )");
}

}  // namespace
