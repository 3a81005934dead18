#include <array>
#include <cstdint>

#include <QByteArray>

#include "control/fare_file.h"
#include "control/fare_table.h"
#include "fuzz/fuzz_support.h"

namespace {

void appendInt16(QByteArray& bytes, int value) {
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>((value >> 8) & 0xFF));
}

// Three stops named A, B and C with fares that tell every row and column apart.
QByteArray knownRoute() {
    QByteArray bytes;
    appendInt16(bytes, 3);
    for (int e = 1; e <= 3; ++e) {
        appendInt16(bytes, 1);
        bytes.append(static_cast<char>('A' + e - 1));
        appendInt16(bytes, e + 10);
        for (int k = 1; k <= FareRow::ColCount; ++k) appendInt16(bytes, e * 1000 + k);
    }
    return bytes;
}

struct TableState {
    std::array<FareRow, FareTable::RowCount> rows;
    int16_t DataCount;
    int16_t DataPos;

    explicit TableState(const FareTable& table)
        : DataCount(table.DataCount), DataPos(table.DataPos) {
        for (int n = 1; n <= FareTable::RowCount; ++n) rows[n - 1] = table.row(n);
    }
    bool operator==(const TableState&) const = default;
};

}  // namespace

// The input is a whole fare file. It is loaded into a table that already holds a known route,
// once from section 1 and once from the section the first byte picks: a load that is not
// Loaded must leave the table exactly as it was, and a Loaded one must hold the file's rows.
void fuzzFareFile(QByteArrayView data) {
    static const QString knownPath = writeScratchFile(QStringLiteral("known.hy3"), knownRoute());
    const QString path = writeScratchFile(QStringLiteral("fuzz.hy3"), data);

    const int sections[] = {1, data.isEmpty() ? 300 : 1 + static_cast<uint8_t>(data[0]) % 300};
    for (const int section : sections) {
        FareTable table;
        FUZZ_CHECK(table.LoadFareFile(knownPath, 2).status == FareLoadResult::Loaded);
        const TableState before(table);

        FareFileContents contents;
        const FareLoadResult read = readFareFile(path, section, contents);
        const FareLoadResult result = table.LoadFareFile(path, section);
        FUZZ_CHECK(read.status == result.status);
        FUZZ_CHECK(read.errorNumber == result.errorNumber);

        if (result.status != FareLoadResult::Loaded) {
            FUZZ_CHECK(TableState(table) == before);
            FUZZ_CHECK((result.status == FareLoadResult::Failed) == (result.errorNumber != 0));
            continue;
        }
        FUZZ_CHECK(contents.count >= 1);
        FUZZ_CHECK(section <= contents.count);
        FUZZ_CHECK(contents.rows.size() == static_cast<size_t>(std::min<int>(contents.count, 301)));
        FUZZ_CHECK(table.DataCount == contents.count);
        FUZZ_CHECK(table.DataPos == section - 1);
        for (int n = 1; n <= FareTable::RowCount; ++n) {
            if (static_cast<size_t>(n) <= contents.rows.size()) {
                FUZZ_CHECK(table.row(n) == contents.rows[n - 1]);
            } else {
                FUZZ_CHECK(table.row(n).isEmpty());
            }
        }
    }
}
