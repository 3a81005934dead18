// The edits of a route: cells, blocks pasted from a spreadsheet, rows, sentences, each with
// its undo, and the fare check after each.
#include <gtest/gtest.h>

#include "authoring/fare_check.h"
#include "editor/route_document.h"

using route_cells::CellRect;
using route_cells::columnOfCol;
using route_cells::kNameColumn;
using route_cells::kSeiriColumn;

namespace {

// The sample itself is opened, not a copy. That holds only as long as no test in this file saves;
// one that does must work on a scratch copy.
constexpr const char* kRoute24 = HAKOBE_SAMPLE_DIR "/fare/24.hy3";

// Opens the sample afresh for each test and keeps its bytes, so that a test can show that an undo
// or a refusal left nothing behind.
class RouteEdit : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(document.open(kRoute24).ok);
        read = document.fareBytes();
    }
    // Takes the column number as the table shows it, from 1, and the row from 0.
    int fare(int row, int k) const { return document.record(row).Cols[k - 1]; }

    RouteDocument document;
    QByteArray read;
};

TEST_F(RouteEdit, APastedBlockLandsInItsCellsAndUndoesAsOne) {
    // A block of 2 rows and 3 columns. The line end after the last row does not start a third row,
    // or row 4 would be cleared too.
    ASSERT_FALSE(document.paste(2, columnOfCol(3), "100\t-1\t7\r\n200\t\t9\r\n"));
    EXPECT_EQ(fare(2, 3), 100);
    EXPECT_EQ(fare(2, 4), -1);
    EXPECT_EQ(fare(2, 5), 7);
    EXPECT_EQ(fare(3, 3), 200);
    EXPECT_EQ(fare(3, 4), 0) << "an empty cell is 0";
    EXPECT_EQ(fare(3, 5), 9);
    EXPECT_EQ(fare(2, 2), 170) << "the cell before the block";
    EXPECT_EQ(fare(4, 3), 210) << "the row after the block";
    // Six cells make one undo step; one step per cell would need six undos to get back.
    EXPECT_EQ(document.undoStack().count(), 1);
    document.undoStack().undo();
    EXPECT_EQ(document.fareBytes(), read);
    document.undoStack().redo();
    EXPECT_EQ(fare(3, 5), 9);
}

TEST_F(RouteEdit, NamesAndTicketNumbersPasteFromTheFirstColumns) {
    // The quotes keep the tab inside the name, as a spreadsheet writes it. Split at that tab, the
    // second half of the name would land in the ticket column, and the 9 in Col(1).
    ASSERT_FALSE(document.paste(0, kNameColumn, "\"駅前\t北口\"\t9\n"));
    EXPECT_EQ(document.cellText(0, kNameColumn), "駅前\t北口");
    EXPECT_EQ(document.record(0).SeiriNum, 9);
}

// row and column count from 0 as in the calls, while the messages count rows from 1.
struct RefusedPaste {
    const char* what;
    int row;
    int column;
    QString text;
    QString messageStart;
};

// Uses WithParamInterface because RouteEdit already derives from testing::Test; TestWithParam
// would bring in a second Test base.
class RefusedPasteTest : public RouteEdit, public testing::WithParamInterface<RefusedPaste> {};

TEST_P(RefusedPasteTest, ChangesNothing) {
    const auto& c = GetParam();
    const std::optional<QString> refusal = document.paste(c.row, c.column, c.text);
    ASSERT_TRUE(refusal);
    EXPECT_TRUE(refusal->startsWith(c.messageStart)) << refusal->toStdString();
    // A refusal is for the whole block. In the cases where a good cell comes before the bad one,
    // such as 170 before 百, that cell must not stay changed either.
    EXPECT_EQ(document.fareBytes(), read);
    EXPECT_EQ(document.undoStack().count(), 0);
}

// The sample has 8 rows, so two lines from row 7 overrun the table by one. A message names the
// cell at fault and not the start of the block: pasted at row 1, the second line is row 2, shown
// as 3 行目. 40000 is a number, but above 32767. é has no place in Shift-JIS.
INSTANTIATE_TEST_SUITE_P(
    Blocks, RefusedPasteTest,
    testing::Values(RefusedPaste{"pastTheLastRow", 7, columnOfCol(1), "1\n2\n",
                                 "貼り付ける 2 行 × 1 列が表の端"},
                    RefusedPaste{"pastTheLastColumn", 0, columnOfCol(149), "1\t2\t3",
                                 "貼り付ける 1 行 × 3 列"},
                    RefusedPaste{"aWordInAFareColumn", 1, columnOfCol(1), "170\n百\n",
                                 "3 行目の列 1: 列 1には -32768～32767 の整数"},
                    RefusedPaste{"aFareOver16Bits", 1, columnOfCol(2), "40000", "2 行目の列 2:"},
                    RefusedPaste{"aNameShiftJisCannotHold", 0, kNameColumn, "ok\nCafé",
                                 "2 行目の停留所名: 停留所名の文字「é」"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(RouteEdit, ARefusedCellNamesTheCharacterAndChangesNothing) {
    const auto refusal = document.setCell(0, kNameColumn, "駅🚌前");
    ASSERT_TRUE(refusal);
    // The bus is two UTF-16 units, a surrogate pair. The message has to show it whole and with its
    // full code point, not with half of the pair.
    EXPECT_TRUE(refusal->contains("「🚌」(U+1F68C)")) << refusal->toStdString();
    EXPECT_EQ(document.fareBytes(), read);
    EXPECT_FALSE(document.isModified());
}

TEST_F(RouteEdit, ClearingABlockSetsFaresTo0AndNamesEmpty) {
    // CellRect holds the first row, first column, number of rows and number of columns. Here that
    // is rows 1 and 2 with the name, the ticket number, Col(1) and Col(2).
    ASSERT_FALSE(document.clearCells(CellRect{1, kNameColumn, 2, 4}));
    for (int row : {1, 2}) {
        EXPECT_EQ(document.cellText(row, kNameColumn), "");
        EXPECT_EQ(document.record(row).SeiriNum, 0);
        EXPECT_EQ(fare(row, 1), 0);
        EXPECT_EQ(fare(row, 2), 0);
    }
    // The names just below and just above the block show that it did not reach too far.
    EXPECT_EQ(document.cellText(3, kNameColumn), "ひだまりの湯。");
    EXPECT_EQ(document.cellText(0, kNameColumn), "中央駅（南口）");
    document.undoStack().undo();
    EXPECT_EQ(document.fareBytes(), read);
}

TEST_F(RouteEdit, RowsInsertDeleteAndMoveAndUndoBackToTheBytes) {
    const QString second = document.cellText(1, kNameColumn);
    const QString third = document.cellText(2, kNameColumn);
    ASSERT_FALSE(document.insertRows(1, 2));
    EXPECT_EQ(document.rowCount(), 10);
    EXPECT_EQ(document.cellText(1, kNameColumn), "");
    EXPECT_EQ(document.cellText(3, kNameColumn), second);
    ASSERT_FALSE(document.deleteRows(1, 2));
    // Arguments are the first row, the number of rows and the distance, negative for upwards. Row
    // 2 goes up by one, so the third and second stops change places.
    ASSERT_FALSE(document.moveRows(2, 1, -1));
    EXPECT_EQ(document.cellText(1, kNameColumn), third);
    EXPECT_EQ(document.cellText(2, kNameColumn), second);
    // Rows 0 and 1 go down by 3 to rows 3 and 4. The third stop was at row 1, so it is now at row
    // 4.
    ASSERT_FALSE(document.moveRows(0, 2, 3));
    EXPECT_EQ(document.cellText(4, kNameColumn), third);
    // Here a true result is the refusal: row 7 is the last of 8 and cannot go further down.
    // Deleting two rows from row 7 is refused in the same way.
    EXPECT_TRUE(document.moveRows(7, 1, 1)) << "past the last row";
    EXPECT_TRUE(document.deleteRows(7, 2));
    while (document.undoStack().canUndo()) document.undoStack().undo();
    EXPECT_EQ(document.fareBytes(), read);
    // The route has never been saved here, so its unmodified state is the one just opened, and
    // undoing everything reaches it.
    EXPECT_FALSE(document.isModified());
}

TEST(RouteEditLimits, MoreThan301StopsAreRefused) {
    RouteDocument document;
    ASSERT_FALSE(document.insertRows(0, 300));
    // Inserting at row 300 of 300 adds at the end and reaches the limit exactly; the next row is
    // the one refused.
    EXPECT_FALSE(document.insertRows(300, 1));
    const auto refusal = document.insertRows(0, 1);
    ASSERT_TRUE(refusal);
    EXPECT_TRUE(refusal->contains("301")) << refusal->toStdString();
    EXPECT_EQ(document.rowCount(), 301);
}

TEST_F(RouteEdit, EachEditIsCheckedByTheFareChecksRules) {
    EXPECT_FALSE(document.check().hasProblems());
    int checks = 0;
    QObject::connect(&document, &RouteDocument::checkChanged, [&] { ++checks; });

    ASSERT_FALSE(document.setCell(4, columnOfCol(2), "1000"));
    // One edit makes the signal fire once, so a view connected to it is not refreshed twice.
    EXPECT_EQ(checks, 1);
    // The document's own findings must equal those of a check run on its bytes, so editor and fare
    // check cannot drift apart.
    const FareCheck expected = checkFareBytes(document.fareBytes());
    EXPECT_EQ(document.check().problems, expected.problems);
    ASSERT_FALSE(document.check().problems.empty());
    // A reference into the current findings, so it is used only before the next edit, which runs
    // the check again.
    const FareFinding& first = document.check().problems.front();
    EXPECT_EQ(first.kind, fare_kind::kFareTooWide);
    EXPECT_EQ(RouteDocument::cellOfFinding(first), std::make_pair(4, columnOfCol(2)));

    ASSERT_FALSE(document.setCell(4, columnOfCol(2), "260"));
    ASSERT_FALSE(document.setCell(0, kNameColumn, "県立中央総合病院前北口"));
    EXPECT_FALSE(document.check().hasProblems()) << "a long name only scrolls";
    // A name that is too long to stand still is a note and not a problem, so hasProblems() stays
    // false while notes has an entry.
    ASSERT_FALSE(document.check().notes.empty());
    EXPECT_EQ(document.check().notes.front().kind, fare_kind::kScrolls);
    EXPECT_EQ(RouteDocument::cellOfFinding(document.check().notes.front()),
              std::make_pair(0, kNameColumn));

    // In Shift-JIS the nine half-width characters take one byte each, so the two-byte 前 begins
    // after an odd number of bytes, and the check reports a split character.
    ASSERT_FALSE(document.setCell(1, kNameColumn, "ｼｰｻｲﾄﾞﾎﾃﾙ前"));
    ASSERT_FALSE(document.check().problems.empty());
    EXPECT_EQ(document.check().problems.front().kind, fare_kind::kSplitCharacter);
}

TEST_F(RouteEdit, CopiedCellsPasteBackToTheSameRoute) {
    // Copies three rows of six columns, the name to Col(4), clears them and pastes the text back.
    // No undo is involved, so the copied text alone has to carry names, ticket numbers and fares
    // without loss.
    const QString copied = document.copyText(CellRect{1, kNameColumn, 3, 6});
    ASSERT_FALSE(document.clearCells(CellRect{1, kNameColumn, 3, 6}));
    ASSERT_FALSE(document.paste(1, kNameColumn, copied));
    EXPECT_EQ(document.fareBytes(), read);
}

// Like the fixture above, but for the announcements: the bytes kept are those of the tape file
// that opening 8.hy3 finds.
class SentenceEdit : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(document.open(HAKOBE_SAMPLE_DIR "/fare/8.hy3").ok);
        read = document.tapeBytes();
    }
    RouteDocument document;
    QByteArray read;
};

TEST_F(SentenceEdit, EditsOfSentencesUndoBackToTheBytesRead) {
    const int count = document.sentenceCount();
    ASSERT_EQ(count, 8);
    ASSERT_FALSE(document.setSentence(1, {QStringLiteral("次は、空港です。"), 1, 2}));
    // Matches the end of the changed line together with the quote opening the next, so the line
    // break between sentences is covered as well.
    EXPECT_TRUE(document.tapeBytes().contains("\",1,2\r\n\""));
    ASSERT_FALSE(document.insertSentences(0, {{QStringLiteral("発車します。"), 0, 0}}));
    // The sentence inserted at 0 moves down by 2 and is found at index 2.
    ASSERT_FALSE(document.moveSentences(0, 1, 2));
    EXPECT_EQ(document.sentence(2).Text, "発車します。");
    ASSERT_FALSE(document.deleteSentences(5, 2));
    // 8 sentences, one inserted and two deleted, leave 7.
    EXPECT_EQ(document.sentenceCount(), count - 1);
    // Refused: the file puts each text between quotes, and this one has a quote inside it.
    EXPECT_TRUE(document.setSentence(0, {QStringLiteral("「\"」"), 0, 0}));
    while (document.undoStack().canUndo()) document.undoStack().undo();
    EXPECT_EQ(document.tapeBytes(), read);
}

TEST(SentencesFromNames, StopsWithoutASteppingSentenceGetOneInStopOrder) {
    RouteDocument document;
    ASSERT_FALSE(document.insertRows(0, 4));
    ASSERT_FALSE(document.paste(0, kNameColumn, "港町\n本町\n市役所前\n終点\n"));
    ASSERT_FALSE(
        document.insertSentences(0, {{QStringLiteral("ご乗車ありがとうございます。"), 0, 2},
                                     {QStringLiteral("次は、本町です。"), 1, 1}}));
    // Of the four stops the first gets no sentence and 本町 has one already, which leaves two to
    // make. They are added after the existing sentences, in the order of the stops.
    EXPECT_EQ(document.makeSentencesFromNames(), 2);
    ASSERT_EQ(document.sentenceCount(), 4);
    EXPECT_EQ(document.sentence(2), (TapeInfo{QStringLiteral("次は、市役所前です。"), 1, 0}));
    EXPECT_EQ(document.sentence(3), (TapeInfo{QStringLiteral("次は、終点です。"), 1, 0}));
    EXPECT_EQ(document.makeSentencesFromNames(), 0) << "every stop has one now";
    // One undo takes back both sentences, so the second call, which found nothing to make, added
    // no step of its own.
    document.undoStack().undo();
    EXPECT_EQ(document.sentenceCount(), 2);
}

}  // namespace
