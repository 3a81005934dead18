/*
 * Checks how a fare table stores, bounds and clears its values, in rows and columns counted from
 * 1. Writes go in through SetFareData and are read back through row and Col. Raised errors are
 * turned into plain numbers, so a bad access can be compared with an expected code. Tests that
 * must show what a call changed start from a table with no empty field, because an untouched zero
 * would prove nothing.
 */
#include <memory>

#include <gtest/gtest.h>

#include "control/fare_table.h"
#include "platform/runtime_error.h"

namespace {

// Returns 0 when the action raises nothing, so a missing error shows up as a mismatch against the
// expected code. Only RuntimeError is caught; another exception type passes through and fails the
// test.
int errorNumberOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const RuntimeError& error) {
        return error.number();
    }
    return 0;
}

// A table whose every field differs from an empty row, to see what an operation touched.
std::unique_ptr<FareTable> filledTable() {
    auto table = std::make_unique<FareTable>();
    for (int row = 1; row <= FareTable::RowCount; ++row) {
        table->SetFareData(row, 1, QStringLiteral("停%1").arg(row));
        for (int column = 2; column <= FareTable::FieldCount; ++column) {
            // The sum is never 0 and fits 16 bits: row 1, column 2 gives 3, and row 301, column
            // 152 gives 453.
            table->SetFareData(row, column, row + column);
        }
    }
    table->DataCount = 7;
    table->DataPos = 3;
    table->StartSection = 4;
    table->RouteText = QStringLiteral("00123");
    return table;
}

TEST(FareTable, StartsEmpty) {
    const auto table = std::make_unique<FareTable>();
    EXPECT_EQ(table->DataCount, 0);
    EXPECT_EQ(table->DataPos, 0);
    EXPECT_EQ(table->StartSection, 0);
    EXPECT_EQ(table->RouteText, QString());
    for (int row = 1; row <= FareTable::RowCount; ++row) EXPECT_TRUE(table->row(row).isEmpty());
}

// From column 3 on, column c lands in Col(c - 2), so 42 is Col(40) and 152 is Col(150).
TEST(FareTable, SetFareDataNumbersNameTicketThenColumns) {
    auto table = std::make_unique<FareTable>();
    table->SetFareData(5, 1, QStringLiteral("市役所前"));
    table->SetFareData(5, 2, 12);
    table->SetFareData(5, 3, -1);          // Col(1)
    table->SetFareData(5, 42, 350);        // Col(40)
    table->SetFareData(301, 152, -32768);  // Col(150) of the last row
    table->SetFareData(6, 1, 42);          // a number for the name is its text

    const FareRow& row = table->row(5);
    EXPECT_EQ(row.Chimei, QStringLiteral("市役所前"));
    EXPECT_EQ(row.SeiriNum, 12);
    EXPECT_EQ(row.Col(1), -1);
    EXPECT_EQ(row.Col(40), 350);
    EXPECT_EQ(table->row(301).Col(150), -32768);
    EXPECT_EQ(table->row(6).Chimei, QStringLiteral("42"));
}

struct BadWrite {
    const char* name;
    int row;
    int column;
    int number;  // the value written, unless text is given
    bool text;
    int errorNumber;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadWrite.
void PrintTo(const BadWrite& c, std::ostream* os) { *os << c.name; }

class FareTableBadWrite : public ::testing::TestWithParam<BadWrite> {};

TEST_P(FareTableBadWrite, RaisesAndWritesNothing) {
    const BadWrite& c = GetParam();
    auto table = filledTable();
    // The copy has to be taken before the write, as it is the reference for every row afterwards.
    const auto before = std::make_unique<FareTable>(*table);

    const int number = errorNumberOf([&] {
        if (c.text) {
            table->SetFareData(c.row, c.column, QStringLiteral("9"));
        } else {
            table->SetFareData(c.row, c.column, c.number);
        }
    });

    EXPECT_EQ(number, c.errorNumber);
    for (int row = 1; row <= FareTable::RowCount; ++row) {
        ASSERT_EQ(table->row(row), before->row(row)) << "row " << row;
    }
}

// Most cases lie one step past a limit: rows run 1 to 301, columns 1 to 152, and numbers stop at
// 32767 and -32768. In the last case even the numeric-looking text "9" is refused for a fare. The
// names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, FareTableBadWrite,
    ::testing::Values(BadWrite{"row_0", 0, 3, 1, false, err::SubscriptOutOfRange},
                      BadWrite{"row_302", 302, 3, 1, false, err::SubscriptOutOfRange},
                      BadWrite{"column_0", 1, 0, 1, false, err::SubscriptOutOfRange},
                      BadWrite{"column_153", 1, 153, 1, false, err::SubscriptOutOfRange},
                      BadWrite{"row_302_name", 302, 1, 0, true, err::SubscriptOutOfRange},
                      BadWrite{"fare_above_16_bits", 1, 3, 32768, false, err::Overflow},
                      BadWrite{"ticket_below_16_bits", 1, 2, -32769, false, err::Overflow},
                      BadWrite{"text_for_a_fare", 1, 3, 0, true, err::TypeMismatch}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FareTable, ReadsOutsideTheTableRaise) {
    const auto table = std::make_unique<FareTable>();
    EXPECT_EQ(errorNumberOf([&] { table->row(0); }), err::SubscriptOutOfRange);
    EXPECT_EQ(errorNumberOf([&] { table->row(302); }), err::SubscriptOutOfRange);
    // Row 1 is valid, so the error can only come from Col.
    EXPECT_EQ(errorNumberOf([&] { table->row(1).Col(0); }), err::SubscriptOutOfRange);
    EXPECT_EQ(errorNumberOf([&] { table->row(1).Col(151); }), err::SubscriptOutOfRange);
}

TEST(FareTable, ClearEmptiesEveryRowAndKeepsTheRouteValues) {
    auto table = filledTable();
    table->ClearFareData();
    for (int row = 1; row <= FareTable::RowCount; ++row) {
        ASSERT_TRUE(table->row(row).isEmpty()) << "row " << row;
    }
    EXPECT_EQ(table->DataCount, 7);
    EXPECT_EQ(table->DataPos, 3);
    EXPECT_EQ(table->StartSection, 4);
    EXPECT_EQ(table->RouteText, QStringLiteral("00123"));
}

}  // namespace
