#pragma once

#include <array>
#include <cstdint>

#include <QString>

#include "control/fare_load_result.h"
#include "control/fare_row.h"

// The fare data of the route in use: rows 1 to 301, one per stop in travel order, and the
// four values that describe the route. There is one for the whole run.
class FareTable {
  public:
    static constexpr int RowCount = 301;
    // SetFareData numbers the fields of a row 1 (Chimei), 2 (SeiriNum), 3 to 152 (Col(1..150)).
    static constexpr int FieldCount = 2 + FareRow::ColCount;

    // Record count of the last fare data file loaded.
    int16_t DataCount = 0;
    // Position in the route counted from 0: the row shown is DataPos + 1.
    int16_t DataPos = 0;
    // Section entered at the last route setting (1 to 300).
    int16_t StartSection = 0;
    // Route number exactly as entered, leading zeros kept.
    QString RouteText;

    // Row n (1 to 301); any other n raises a subscript-out-of-range RuntimeError.
    const FareRow& row(int n) const;

    // Sets one field of one row. A row outside 1 to 301 or a column outside 1 to 152 raises a
    // subscript-out-of-range RuntimeError, a number outside 16 bits an overflow, text for a
    // number column a type mismatch; in each case nothing is written. A number given for the
    // name becomes its decimal text.
    void SetFareData(int row, int column, const QString& value);
    void SetFareData(int row, int column, int value);

    // Empties every row; the four route values stay.
    void ClearFareData();

    // Reads the fare data file at path for a route set from section (1 to 300). The file is
    // read and checked completely first: the rows, DataCount and DataPos change only when the
    // result is Loaded (rows 1 to N from the file, the rest empty, DataCount = N, DataPos =
    // section - 1). Every other result leaves all three as they were, so a failed load never
    // leaves a count that disagrees with the rows.
    FareLoadResult LoadFareFile(const QString& path, int section);

  private:
    FareRow& checkedRow(int row, int column);

    std::array<FareRow, RowCount> rows_;
};
