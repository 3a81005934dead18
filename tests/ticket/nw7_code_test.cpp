/*
 * Checks the bar widths produced for NW-7 barcodes. elementWidths() returns alternating bars and
 * spaces, beginning with a bar; modules() spells them out as ones and zeros to compare with
 * written patterns. Data is framed by the start and stop character A, with a narrow space between
 * characters.
 */
#include <gtest/gtest.h>

#include <QString>

#include "ticket/nw7_code.h"

namespace {

using ticket::nw7::elementWidths;

// The code as modules written out, 1 for bar and 0 for space, a wide element two modules as
// the NW-7 tables write it.
std::string modules(const std::vector<int>& widths) {
    std::string out;
    for (size_t k = 0; k < widths.size(); ++k) {
        const int count = widths[k] == ticket::nw7::kWide ? 2 : 1;
        // Even positions are bars and odd ones spaces, so wide, narrow, wide becomes "11011".
        out.append(static_cast<size_t>(count), k % 2 == 0 ? '1' : '0');
    }
    return out;
}

const std::string kStartStop = "1011001001";  // A

struct Symbol {
    const char* data;
    const char* pattern;
};

class Nw7Symbol : public ::testing::TestWithParam<Symbol> {};

TEST_P(Nw7Symbol, IsFramedByStartAndStopA) {
    const std::string expected = kStartStop + "0" + GetParam().pattern + "0" + kStartStop;
    EXPECT_EQ(modules(elementWidths(QString::fromLatin1(GetParam().data))), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, Nw7Symbol,
                         ::testing::Values(Symbol{"0", "101010011"}, Symbol{"1", "101011001"},
                                           Symbol{"2", "101001011"}, Symbol{"3", "110010101"},
                                           Symbol{"4", "101101001"}, Symbol{"5", "110101001"},
                                           Symbol{"6", "100101011"}, Symbol{"7", "100101101"},
                                           Symbol{"8", "100110101"}, Symbol{"9", "110100101"},
                                           Symbol{"-", "101001101"}, Symbol{"$", "101100101"},
                                           Symbol{":", "1101011011"}, Symbol{"/", "1101101011"},
                                           Symbol{".", "1101101101"}, Symbol{"+", "1011011011"}));

TEST(Nw7Code, HasFourBarsForEachCharacterWithANarrowGapBetween) {
    const std::vector<int> widths = elementWidths(u"123012");
    // Six digits plus start and stop make 8 characters of 7 elements, with 7 gaps between them: 56
    // + 7 = 63.
    EXPECT_EQ(widths.size(), 8u * 8 - 1);
    for (size_t k = 7; k < widths.size(); k += 8) EXPECT_EQ(widths[k], ticket::nw7::kNarrow);
}

TEST(Nw7Code, EncodesNothingItCannotShow) {
    // One unsuitable character empties the whole result, and A is refused as data although it
    // frames the code. Empty data is different: it still yields start, gap and stop.
    for (const char16_t* data : {u"12A", u"B", u"1 2", u"１", u"x"}) {
        EXPECT_TRUE(elementWidths(data).empty());
    }
    EXPECT_EQ(modules(elementWidths(u"")), kStartStop + "0" + kStartStop);
}

}  // namespace
