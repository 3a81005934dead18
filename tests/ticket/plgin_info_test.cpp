/*
 * Checks the Japanese property lines listed for a ticket plug-in's PlginInfo. The list has six
 * lines, or ten when barcodes can be printed, the four extra ones standing between the barcode
 * line and the company line. Tests pick lines by index, so a change in their order breaks them.
 */
#include <gtest/gtest.h>

#include "platform/cp932.h"
#include "tests/board/qstring_printer.h"
#include "ticket/plgin_info.h"

namespace {

TEST(PlginPropertyLines, ListsSixLinesWithoutBarcodes) {
    PlginInfo info;
    info.CanPrintDate = 1;
    info.CanPrintRoute = 1;
    // The barcode fields are not listed unless barcodes are printed.
    info.BarcodeCount = 3;
    info.RouteMax = 99;
    const QStringList expected{
        QStringLiteral("日付の印字 ---> 可能"),     QStringLiteral("時刻の印字 ---> 不可"),
        QStringLiteral("系統番号の印字 ---> 可能"), QStringLiteral("停名の印字 ---> 不可"),
        QStringLiteral("バーコード印字 ---> 不可"), QStringLiteral("社名切り替え:---> 不可"),
    };
    EXPECT_EQ(plginPropertyLines(info), expected);
}

TEST(PlginPropertyLines, ListsTenLinesWithBarcodes) {
    // Filled by position, so the values depend on the order in which the fields are declared. The
    // 2 after the two adjacent ones is the barcode count, and the closing 2 is the company count.
    const PlginInfo info{0, 220, 112, 0, 1, 0, 1, 1, 2, 999, 1, 3, 150, 2};
    const QStringList expected{
        QStringLiteral("日付の印字 ---> 不可"),
        QStringLiteral("時刻の印字 ---> 可能"),
        QStringLiteral("系統番号の印字 ---> 不可"),
        QStringLiteral("停名の印字 ---> 可能"),
        QStringLiteral("バーコード印字 ---> 可能"),
        QStringLiteral("バーコード本数 ---> 2"),
        QStringLiteral("バーコード系統方式 ---> 連番式"),
        QStringLiteral("設定可能な系統範囲 ---> 1 \uFF5E 999"),
        QStringLiteral("停留所認識範囲 ---> 3 \uFF5E 150"),
        QStringLiteral("社名切り替え:---> 可能"),
    };
    EXPECT_EQ(plginPropertyLines(info), expected);
}

TEST(PlginPropertyLines, WritesNumbersInDecimalWithTheirSign) {
    // The lowest value is written as a subtraction because 2147483648 does not fit in a 32-bit
    // int.
    const PlginInfo info{0, 0, 0, 0, 0, 0, 0, 1, -5, 0, 0, -2147483647 - 1, 2147483647, 0};
    const QStringList lines = plginPropertyLines(info);
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[5], QStringLiteral("バーコード本数 ---> -5"));
    // The lower end is a fixed 1 and the upper end is not checked against it, so a maximum of 0 is
    // shown as 1 to 0.
    EXPECT_EQ(lines[7], QStringLiteral("設定可能な系統範囲 ---> 1 \uFF5E 0"));
    EXPECT_EQ(lines[8], QStringLiteral("停留所認識範囲 ---> -2147483648 \uFF5E 2147483647"));
}

TEST(PlginPropertyLines, WritesTheTildeThatCodePage932Has) {
    PlginInfo info;
    info.CanPrintBarcode = 1;
    const std::optional<QByteArray> bytes = cp932::encode(plginPropertyLines(info)[7]);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_TRUE(bytes->contains("\x81\x60"));
}

// Only 1 means supported; the company switch is any count above 0.
struct FlagCase {
    int32_t value;
    bool shownAsPossible;
};

class PropertyFlag : public ::testing::TestWithParam<FlagCase> {};

TEST_P(PropertyFlag, IsPossibleOnlyForOne) {
    const FlagCase c = GetParam();
    const QString word =
        c.shownAsPossible ? QStringLiteral("---> 可能") : QStringLiteral("---> 不可");
    PlginInfo info;
    info.CanPrintDate = info.CanPrintTime = info.CanPrintRoute = info.CanPrintChimei = c.value;
    const QStringList lines = plginPropertyLines(info);
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(lines[k].endsWith(word)) << lines[k].toStdString();

    // Resetting the fields leaves the barcode flag as the only one under test; the value also
    // decides between the six-line and ten-line lists.
    info = {};
    info.CanPrintBarcode = c.value;
    const QStringList barcode = plginPropertyLines(info);
    EXPECT_TRUE(barcode[4].endsWith(word));
    EXPECT_EQ(barcode.size(), c.shownAsPossible ? 10 : 6);

    info = {};
    // The route mode line exists only when barcodes are printed, so index 6 needs this flag set.
    info.CanPrintBarcode = 1;
    info.BarcodeRouteMode = c.value;
    EXPECT_EQ(plginPropertyLines(info)[6],
              c.shownAsPossible ? QStringLiteral("バーコード系統方式 ---> 連番式")
                                : QStringLiteral("バーコード系統方式 ---> 系統番号＋往復フラグ"));
}

// 2, -1 and INT32_MIN are nonzero yet not possible, which a plain test for true would get wrong.
INSTANTIATE_TEST_SUITE_P(Values, PropertyFlag,
                         ::testing::Values(FlagCase{1, true}, FlagCase{0, false},
                                           FlagCase{2, false}, FlagCase{-1, false},
                                           FlagCase{INT32_MIN, false}));

class CorpCount : public ::testing::TestWithParam<std::pair<int32_t, const char*>> {};

TEST_P(CorpCount, SwitchesCompaniesAboveZero) {
    PlginInfo info;
    info.CorpCount = GetParam().first;
    // The company line closes both the short and the long list, so last() finds it in either.
    EXPECT_EQ(plginPropertyLines(info).last(), QString::fromUtf8(GetParam().second));
}

INSTANTIATE_TEST_SUITE_P(Counts, CorpCount,
                         ::testing::Values(std::pair{1, "社名切り替え:---> 可能"},
                                           std::pair{64, "社名切り替え:---> 可能"},
                                           std::pair{0, "社名切り替え:---> 不可"},
                                           std::pair{-3, "社名切り替え:---> 不可"}));

}  // namespace
