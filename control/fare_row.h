#pragma once

#include <array>
#include <cstdint>

#include <QString>

// One stop of a route: its name, the ticket number issued there and 150 data columns, of
// which Col(1) to Col(40) are the fares shown in cells 1 to 40.
struct FareRow {
    static constexpr int ColCount = 150;

    QString Chimei;
    int16_t SeiriNum = 0;
    // Col(k) is Cols[k - 1].
    std::array<int16_t, ColCount> Cols{};

    // Data column k (1 to 150); any other k raises a subscript-out-of-range RuntimeError.
    int16_t Col(int k) const;

    // Empty name and every number 0, as rows past the last record are.
    bool isEmpty() const;

    friend bool operator==(const FareRow&, const FareRow&) = default;
};
