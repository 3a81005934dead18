#pragma once

#include <optional>

#include <QString>
#include <QStringView>

#include "control/fare_records.h"

// The stops table of the editor: one row per record of the fare data file, counted from 0 as
// item models count, and one column per field of a record: the name, the ticket number, then
// Col(1) to Col(150).
namespace route_cells {

constexpr int kNameColumn = 0;
constexpr int kSeiriColumn = 1;
// Col(k) is table column k + 1.
constexpr int kFirstColColumn = 2;
constexpr int kColumnCount = kFirstColColumn + FareRow::ColCount;
// The board's fare table has no room for more.
constexpr int kMaxStops = 301;

constexpr int columnOfCol(int k) { return k + kFirstColColumn - 1; }
constexpr bool isNumberColumn(int column) {
    return column >= kSeiriColumn && column < kColumnCount;
}

// A block of cells, rows and columns both from `first` and `count` long.
struct CellRect {
    int row = 0;
    int column = 0;
    int rowCount = 1;
    int columnCount = 1;
};

// What the table shows in a cell: the name as the board decodes it, or the number.
QString cellText(const FareRecord& record, int column);

// The number a cell takes: a decimal integer with an optional sign, blanks around it ignored,
// as the CSV files have it; the empty text is 0.
std::optional<int16_t> readCellNumber(QStringView text);

// Why a stop name cannot go into a fare data file: a character code page 932 cannot hold
// (named, as the options dialog names one), or more bytes than a record's length can give.
std::optional<QString> nameRefusal(QStringView name);

// Puts text into one cell of the record, or says why it cannot: a name as above, a number
// that is not a 16-bit integer. The record is unchanged when refused.
std::optional<QString> setCellText(FareRecord& record, int column, QStringView text);

// What a message calls a column: "停留所名", "整理券番号", "列 3".
QString columnName(int column);

}  // namespace route_cells
