/*
 * Checks the rules of a fare cell apart from any widget: which values its setters accept, what
 * text it shows, how it is stored and loaded, and how its digits are drawn on different systems. A
 * DegitModel is filled through setters, which limit values and return the effect on the display,
 * or through readProperties, which takes values as they are. Its text, size and stored keys are
 * then read back. Setter order matters, because Shift and FillZero are limited by the Keta of that
 * moment. The last test covers the numbers of the clock cells.
 */
#include <gtest/gtest.h>

#include "tests/board/qstring_printer.h"

#include "board/board_clock.h"
#include "board/degit_draw_settings.h"
#include "board/degit_model.h"

namespace {

DegitModel cellOf(int16_t keta) {
    DegitModel cell;
    cell.setKeta(keta);
    return cell;
}

TEST(DegitSetters, KetaOutsideOneToFifteenBecomesFour) {
    for (int16_t keta : {0, -3, 16, 200}) {
        DegitModel cell;
        // Starting from 7 shows that a refused value gives 4; it neither keeps the old Keta nor
        // stops at the nearest limit. The cell still asks to be resized.
        cell.setKeta(7);
        EXPECT_EQ(cell.setKeta(keta), DegitModel::Effect::ResizeAndRedraw);
        EXPECT_EQ(cell.Keta(), 4) << keta;
    }
    EXPECT_EQ(cellOf(15).Keta(), 15);
    EXPECT_EQ(cellOf(1).Keta(), 1);
}

TEST(DegitSetters, DegitSizeOutsideOneToThreeBecomesZeroAndSizesTheCell) {
    DegitModel cell;
    cell.setKeta(3);
    cell.setDegitSize(2);
    EXPECT_EQ(cell.pixelWidth(), 57);
    EXPECT_EQ(cell.pixelHeight(), 29);
    // An unknown size falls back to 0, where three digits are 39 pixels wide, 13 for each.
    cell.setDegitSize(7);
    EXPECT_EQ(cell.DegitSize(), 0);
    EXPECT_EQ(cell.pixelWidth(), 39);
    EXPECT_EQ(cell.pixelHeight(), 20);
    cell.setDegitSize(1);
    EXPECT_EQ(cell.pixelWidth(), 51);
    EXPECT_EQ(cell.pixelHeight(), 26);
    cell.setDegitSize(3);
    EXPECT_EQ(cell.pixelWidth(), 33);
    EXPECT_EQ(cell.pixelHeight(), 15);
}

TEST(DegitSetters, LoadedDegitSizeOutsideTheTableSizesAsZero) {
    DegitModel cell;
    // Loading keeps the 9, but the cell is measured as size 0: two digits of 13 pixels make 26.
    cell.readProperties({{"DegitSize", int16_t{9}}, {"Keta", int16_t{2}}});
    EXPECT_EQ(cell.DegitSize(), 9);
    EXPECT_EQ(cell.pixelWidth(), 26);
    EXPECT_EQ(cell.pixelHeight(), 20);
}

TEST(DegitSetters, ZeroModeFourOrMoreBecomesZeroNegativeIsKept) {
    DegitModel cell;
    for (int16_t mode : {4, 9}) {
        // Set to 3 first, so that the 0 afterwards must come from the refused value.
        cell.setZeroMode(3);
        cell.setZeroMode(mode);
        EXPECT_EQ(cell.ZeroMode(), 0);
    }
    cell.setZeroMode(3);
    EXPECT_EQ(cell.ZeroMode(), 3);
    cell.setZeroMode(-1);
    EXPECT_EQ(cell.ZeroMode(), -1);
    // No zero rule applies to a negative mode, so the 0 is shown; mode 0 would leave the cell
    // blank.
    cell.setValue(int16_t{0});
    EXPECT_EQ(cell.shownText(), "0");
}

TEST(DegitSetters, ShiftAndFillZeroAreLimitedByKetaAtTheTimeOfTheCall) {
    // With Keta 3, Shift stays within 0 to 2, so that at least one character remains, while
    // FillZero may reach 3 and has no lower limit.
    DegitModel cell = cellOf(3);
    cell.setShift(5);
    EXPECT_EQ(cell.Shift(), 2);
    cell.setShift(-2);
    EXPECT_EQ(cell.Shift(), 0);
    cell.setFillZero(5);
    EXPECT_EQ(cell.FillZero(), 3);
    cell.setFillZero(-2);
    EXPECT_EQ(cell.FillZero(), -2);

    // A later Keta does not correct them again.
    cell.setShift(2);
    cell.setFillZero(3);
    cell.setKeta(1);
    EXPECT_EQ(cell.Shift(), 2);
    EXPECT_EQ(cell.FillZero(), 3);
}

// A change to FillZero, ZeroMode or Shift asks for nothing, so the caller must not expect a redraw
// from these setters alone.
TEST(DegitSetters, OnlyDrawingPropertiesAskForARedraw) {
    DegitModel cell;
    EXPECT_EQ(cell.setFillZero(1), DegitModel::Effect::None);
    EXPECT_EQ(cell.setZeroMode(1), DegitModel::Effect::None);
    EXPECT_EQ(cell.setShift(1), DegitModel::Effect::None);
    EXPECT_EQ(cell.setUserSet(false), DegitModel::Effect::None);
    EXPECT_EQ(cell.setValue(int16_t{5}), DegitModel::Effect::Redraw);
    EXPECT_EQ(cell.setDegitStyle(5), DegitModel::Effect::Redraw);
    EXPECT_EQ(cell.setBaseForeColor(1), DegitModel::Effect::Redraw);
    EXPECT_EQ(cell.setDegitForeColor(1), DegitModel::Effect::Redraw);
    EXPECT_EQ(cell.setBackColor(1), DegitModel::Effect::Redraw);
    EXPECT_EQ(cell.setDegitSize(1), DegitModel::Effect::ResizeAndRedraw);
    EXPECT_TRUE(cell.propertiesChanged());
}

// Stored definitions leave out unchanged keys, so these values also fill the gaps when a cell is
// loaded. Changing one alters what an existing definition means.
TEST(DegitSetters, NewCellHasItsDefaults) {
    const DegitModel cell;
    EXPECT_EQ(cell.BaseForeColor(), 0x969696u);
    EXPECT_EQ(cell.DegitForeColor(), 0x72D2F8u);
    EXPECT_EQ(cell.BackColor(), 0x808080u);
    EXPECT_EQ(cell.Keta(), 4);
    EXPECT_EQ(cell.DegitSize(), 0);
    EXPECT_EQ(cell.Value(), DegitValue(int16_t{0}));
    EXPECT_TRUE(cell.UserSet());
    EXPECT_FALSE(cell.propertiesChanged());
}

// One row of the table. The type held in value matters, as whole numbers, fractions and texts are
// all tried. The name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
struct DisplayCase {
    const char* name;
    int16_t keta;
    int16_t zeroMode;
    int16_t fillZero;
    int16_t shift;
    DegitValue value;
    QString shown;
};

class DisplayText : public testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayText, ShowsTheLastKetaCharactersAfterZeroFillAndShift) {
    const DisplayCase& c = GetParam();
    // Setters in the tool's order, so that the limits apply as they would on the board.
    DegitModel cell;
    cell.setKeta(c.keta);
    cell.setFillZero(c.fillZero);
    cell.setZeroMode(c.zeroMode);
    cell.setShift(c.shift);
    cell.setValue(c.value);
    EXPECT_EQ(cell.shownText(), c.shown) << c.name;
}

const QString kEmpty;
// Mode 0 blanks a zero, 1 shows it, 2 blanks it but turns -1 into 0, and 3 shows 0 for both;
// numeric texts follow the same rules. Zeros are filled in first, then Shift adds blanks on the
// right, then the last Keta characters remain: 5 with fill 3 and shift 1 becomes "005", "005 "
// and, in three places, "05 ". A minus sign is not counted by the fill, so -5 gives "-005".
const DisplayCase kDisplayCases[] = {
    {"mode0_250", 3, 0, 0, 0, int16_t{250}, "250"},
    {"mode0_zero", 3, 0, 0, 0, int16_t{0}, ""},
    {"mode0_minus_one", 3, 0, 0, 0, int16_t{-1}, "-1"},
    {"mode0_1234_cut", 3, 0, 0, 0, int16_t{1234}, "234"},
    {"mode0_empty", 3, 0, 0, 0, kEmpty, ""},
    {"mode0_text_zero", 3, 0, 0, 0, QString("0"), ""},
    {"mode0_text_double_zero", 3, 0, 0, 0, QString("00"), ""},
    {"mode1_zero", 3, 1, 0, 0, int16_t{0}, "0"},
    {"mode1_empty", 3, 1, 0, 0, kEmpty, "0"},
    {"mode1_fill_zero", 3, 1, 3, 0, int16_t{0}, "000"},
    {"mode1_fill_five", 3, 1, 3, 0, int16_t{5}, "005"},
    {"mode1_text_00", 3, 1, 0, 0, QString("00"), "0"},
    {"mode2_minus_one", 3, 2, 0, 0, int16_t{-1}, "0"},
    {"mode2_zero", 3, 2, 0, 0, int16_t{0}, ""},
    {"mode2_empty", 3, 2, 0, 0, kEmpty, ""},
    {"mode2_text_minus_one", 3, 2, 0, 0, QString("-1"), "0"},
    {"mode3_minus_one", 3, 3, 0, 0, int16_t{-1}, "0"},
    {"mode3_zero", 3, 3, 0, 0, int16_t{0}, "0"},
    {"mode3_empty", 3, 3, 0, 0, kEmpty, "0"},
    {"mode3_seven", 3, 3, 0, 0, int16_t{7}, "7"},
    {"shift1_25", 3, 0, 0, 1, int16_t{25}, "25 "},
    {"shift1_fill3_5", 3, 0, 3, 1, int16_t{5}, "05 "},
    {"fill3_minus_five", 4, 0, 3, 0, int16_t{-5}, "-005"},
    {"fill3_1234_keeps_digits", 4, 0, 3, 0, int16_t{1234}, "1234"},
    {"fill3_text_digits", 3, 0, 3, 0, QString("7"), "007"},
    {"fill3_text_not_number", 3, 0, 3, 0, QString("AB"), "AB"},
    {"fill2_rounds_half_away", 3, 0, 2, 0, 2.5, "03"},
    {"thousand_in_three", 3, 0, 0, 0, int16_t{1000}, "000"},
    {"long_number", 6, 0, 0, 0, int32_t{123456}, "123456"},
    {"double_whole", 3, 0, 0, 0, 250.0, "250"},
    {"double_fraction", 4, 0, 0, 0, 2.5, "2.5"},
    {"text_888_is_a_number", 3, 1, 0, 0, QString("888"), "888"},
    {"blank_mode0", 3, 0, 0, 0, QString(" "), " "},
    {"blank_mode1", 3, 1, 0, 0, QString(" "), " "},
    {"blank_mode2", 3, 2, 0, 0, QString(" "), " "},
    {"blank_mode3", 3, 3, 0, 0, QString(" "), " "},
    {"negative_mode_no_rule", 3, -1, 0, 0, kEmpty, ""},
    {"negative_fill_pads_nothing", 3, 0, -2, 0, int16_t{5}, "5"},
};

INSTANTIATE_TEST_SUITE_P(Table, DisplayText, testing::ValuesIn(kDisplayCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The result is empty when the text is no number, which keeps "0" apart from text that cannot be
// read. Blanks around the digits are allowed, and 1e999, too large for a double, is refused.
TEST(DegitValueText, TextsReadAsNumbersOnlyWhenWhollyNumeric) {
    EXPECT_EQ(readNumber(u"0"), 0.0);
    EXPECT_EQ(readNumber(u" 12 "), 12.0);
    EXPECT_EQ(readNumber(u"-1"), -1.0);
    EXPECT_EQ(readNumber(u"1.5e2"), 150.0);
    EXPECT_FALSE(readNumber(u""));
    EXPECT_FALSE(readNumber(u" "));
    EXPECT_FALSE(readNumber(u"12a"));
    EXPECT_FALSE(readNumber(u"-"));
    EXPECT_FALSE(readNumber(u"1e999"));
}

TEST(DegitStoredDefinition, LoadingStoresValuesWithoutTheSettersLimits) {
    DegitModel cell;
    // The setters would turn Keta 20 into 4 and ZeroMode 7 into 0. Loading keeps both, so code
    // that uses a loaded cell must cope with such values.
    cell.readProperties({{"Keta", int16_t{20}},
                         {"Shift", int16_t{9}},
                         {"ZeroMode", int16_t{7}},
                         {"Value", QString("12")},
                         {"UserSet", false},
                         {"BackColor", 0x123456}});
    EXPECT_EQ(cell.Keta(), 20);
    EXPECT_EQ(cell.Shift(), 9);
    EXPECT_EQ(cell.ZeroMode(), 7);
    EXPECT_EQ(cell.Value(), DegitValue(QString("12")));
    EXPECT_FALSE(cell.UserSet());
    EXPECT_EQ(cell.BackColor(), 0x123456u);
    EXPECT_EQ(cell.DegitForeColor(), 0x72D2F8u);
    // Loading is not a change, so the cell does not ask to be saved again.
    EXPECT_FALSE(cell.propertiesChanged());
}

TEST(DegitStoredDefinition, SavingWritesOnlyChangedKeysInOrderAndReadsBack) {
    DegitModel cell;
    EXPECT_TRUE(cell.writeProperties().isEmpty());
    cell.setKeta(3);
    cell.setDegitSize(2);
    // 70000 does not fit in 16 bits, so the wider type has to survive saving and loading.
    cell.setValue(int32_t{70000});
    cell.setBackColor(0x010203);
    const auto written = cell.writeProperties();
    // Keys are collected in a list of their own because QVariantMap sorts them and would lose the
    // written order.
    QStringList keys;
    QVariantMap stored;
    for (const auto& [key, value] : written) {
        keys << key;
        stored.insert(key, value);
    }
    EXPECT_EQ(keys, QStringList({"Keta", "DegitSize", "Value", "BackColor"}));
    DegitModel loaded;
    loaded.readProperties(stored);
    EXPECT_EQ(loaded.Keta(), 3);
    EXPECT_EQ(loaded.DegitSize(), 2);
    EXPECT_EQ(loaded.Value(), DegitValue(int32_t{70000}));
    EXPECT_EQ(loaded.BackColor(), 0x010203u);
}

// The second number decides between the pairs tried with 2: at 4 the digits are regular, at 5 bold
// and without extra spacing. The current platform must get the same look as the latter.
TEST(DegitDrawSettings, WindowsNinetyFiveFamilyIsRegularAndSpacedLaterSystemsBold) {
    EXPECT_EQ(degitDrawSettingsFor(1, 4).characterSpacing, 1);
    EXPECT_FALSE(degitDrawSettingsFor(1, 4).bold);
    EXPECT_FALSE(degitDrawSettingsFor(2, 4).bold);
    EXPECT_EQ(degitDrawSettingsFor(2, 5).characterSpacing, 0);
    EXPECT_TRUE(degitDrawSettingsFor(2, 5).bold);
    EXPECT_TRUE(degitDrawSettingsForThisPlatform().bold);
    EXPECT_EQ(degitDrawSettingsForThisPlatform().characterSpacing, 0);
}

// Seconds are dropped without rounding: 09:05:59 still gives minute 5.
TEST(BoardClock, HoursAndMinutesLoseTheirLeadingZeros) {
    EXPECT_EQ(clockCellNumbers("09:05:59"), std::make_pair(int16_t{9}, int16_t{5}));
    EXPECT_EQ(clockCellNumbers("23:40:00"), std::make_pair(int16_t{23}, int16_t{40}));
}

}  // namespace
