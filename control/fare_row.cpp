/*
 * Checks a column number counted from 1 before it indexes the array, and judges a row empty by its
 * values alone.
 */
#include "control/fare_row.h"

#include <algorithm>

#include "platform/runtime_error.h"

int16_t FareRow::Col(int k) const {
    if (k < 1 || k > ColCount) {
        throw RuntimeError(err::SubscriptOutOfRange);
    }
    return Cols[k - 1];
}

bool FareRow::isEmpty() const {
    return Chimei.isEmpty() && SeiriNum == 0 &&
           std::all_of(Cols.begin(), Cols.end(), [](int16_t v) { return v == 0; });
}
