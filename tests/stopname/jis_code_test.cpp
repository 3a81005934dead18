/*
 * Checks the conversion of a two-byte Shift JIS code to its JIS row and cell bytes against a table
 * of known pairs. The cases sit at the edges of the valid ranges, where an offset changes or a
 * code stops being valid.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include <QString>

#include "stopname/jis_code.h"

namespace {

struct JisCase {
    uint16_t shiftJis;
    // Empty when the code has no place in the table and the conversion must refuse it.
    std::optional<uint16_t> jis;
    const char* what;
};

class ShiftJisToJis : public ::testing::TestWithParam<JisCase> {};

// Trail bytes up to 0x9E belong to the odd row and those from 0x9F to the even one. For 0x889F,
// lead 0x88 is the eighth, covering rows 0x2F and 0x30; trail 0x9F is the first cell, 0x21, giving
// 0x3021.
TEST_P(ShiftJisToJis, FoldsTwoRowsIntoEachLeadByte) {
    const JisCase& c = GetParam();
    EXPECT_EQ(chimei::jisX0208FromShiftJis(c.shiftJis), c.jis) << c.what;
}

// The expected codes are those of the JIS X 0208 table (as EUC-JP less 0x8080 has them).
INSTANTIATE_TEST_SUITE_P(
    Table, ShiftJisToJis,
    ::testing::Values(JisCase{0x8140, 0x2121, "ideographic space, the first cell"},
                      JisCase{0x817E, 0x215F, "× , last trail byte before the gap at 0x7F"},
                      JisCase{0x8180, 0x2160, "÷ , first trail byte after the gap"},
                      JisCase{0x819E, 0x217E, "the odd row's last cell"},
                      JisCase{0x819F, 0x2221, "the even row's first cell"},
                      JisCase{0x81FC, 0x227E, "the even row's last cell"},
                      JisCase{0x82A0, 0x2422, "あ"}, JisCase{0x834A, 0x252B, "カ"},
                      JisCase{0x889F, 0x3021, "亜, the first kanji"}, JisCase{0x8977, 0x3158, "駅"},
                      JisCase{0x8AD9, 0x345B, "館"}, JisCase{0x9561, 0x4942, "病"},
                      JisCase{0x9FFC, 0x5E7E, "the last row below the gap in lead bytes"},
                      JisCase{0xE040, 0x5F21, "the first row after it"},
                      JisCase{0xEAA4, 0x7426, "熙, the last character of JIS X 0208"},
                      JisCase{0x8740, 0x2D21, "①, NEC row 13: in the table, not in JIS X 0208"},
                      JisCase{0xED4C, 0x792D, "丨, NEC-selected IBM row 89"},
                      JisCase{0xEFFC, 0x7E7E, "the table's last cell"},
                      JisCase{0xF040, std::nullopt, "user-defined characters"},
                      JisCase{0xFA40, std::nullopt, "IBM extension"},
                      JisCase{0xA0A1, std::nullopt, "no lead byte"},
                      JisCase{0x8A7F, std::nullopt, "0x7F never trails"},
                      JisCase{0x883F, std::nullopt, "trail byte below 0x40"},
                      JisCase{0x88FD, std::nullopt, "trail byte above 0xFC"}),
    [](const ::testing::TestParamInfo<JisCase>& info) {
        // Names each case by its code in hexadecimal, such as 889F. Test names must be unique, so
        // a code may appear in the table only once.
        return QString::number(info.param.shiftJis, 16).toUpper().toStdString();
    });

}  // namespace
