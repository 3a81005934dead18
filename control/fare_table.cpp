/*
 * Puts rows and columns counted from 1 in front of an array counted from 0, with the range checks
 * made before anything is written. A load fills a local FareFileContents first and touches the
 * table only once that has succeeded.
 */
#include "control/fare_table.h"

#include <algorithm>

#include "control/fare_file.h"
#include "platform/runtime_error.h"

const FareRow& FareTable::row(int n) const {
    if (n < 1 || n > RowCount) {
        throw RuntimeError(err::SubscriptOutOfRange);
    }
    return rows_[n - 1];
}

FareRow& FareTable::checkedRow(int row, int column) {
    if (row < 1 || row > RowCount || column < 1 || column > FieldCount) {
        throw RuntimeError(err::SubscriptOutOfRange);
    }
    return rows_[row - 1];
}

void FareTable::SetFareData(int row, int column, const QString& value) {
    FareRow& target = checkedRow(row, column);
    if (column != 1) {
        throw RuntimeError(err::TypeMismatch);
    }
    target.Chimei = value;
}

void FareTable::SetFareData(int row, int column, int value) {
    FareRow& target = checkedRow(row, column);
    if (column == 1) {
        target.Chimei = QString::number(value);
        return;
    }
    if (value < INT16_MIN || value > INT16_MAX) {
        throw RuntimeError(err::Overflow);
    }
    if (column == 2) {
        target.SeiriNum = static_cast<int16_t>(value);
    } else {
        // Columns 3 to 152 land in Cols[0] to Cols[149]; checkedRow has already bounded the
        // column.
        target.Cols[column - 3] = static_cast<int16_t>(value);
    }
}

void FareTable::ClearFareData() { rows_.fill(FareRow{}); }

FareLoadResult FareTable::LoadFareFile(const QString& path, int section) {
    FareFileContents contents;
    const FareLoadResult result = readFareFile(path, section, contents);
    if (result.status != FareLoadResult::Loaded) {
        return result;
    }
    // Clearing comes first because the move overwrites only as many rows as were read: after 20
    // records, rows 21 to 301 would otherwise keep the previous route.
    ClearFareData();
    std::move(contents.rows.begin(), contents.rows.end(), rows_.begin());
    DataCount = contents.count;
    DataPos = static_cast<int16_t>(section - 1);
    return result;
}
