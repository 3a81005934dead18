#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QByteArrayView>

#include "control/fare_row.h"

// One record of a fare data file exactly as the file holds it. Unlike FareRow the name stays
// in its code page 932 bytes, so that tools that convert files can give back the same bytes.
struct FareRecord {
    QByteArray name;
    int16_t SeiriNum = 0;
    std::array<int16_t, FareRow::ColCount> Cols{};

    friend bool operator==(const FareRecord&, const FareRecord&) = default;
};

// The longest name a record can hold: its length is an unsigned 16-bit number.
constexpr qsizetype kMaxFareNameBytes = 0xFFFF;

// The largest fare data file the tools read. Every file the board can load is smaller: 301
// records with names of the longest kind take 19,817,541 bytes.
constexpr qsizetype kMaxFareFileBytes = 32 * 1024 * 1024;

// How far the records of a file's bytes go.
struct FareScan {
    // Where the bytes ran out, when they did before the end of record N.
    enum class End {
        Complete,      // every record is whole
        InCount,       // not even the count is there
        BeforeRecord,  // the bytes end exactly where record endRecord would begin
        InNameLength,  // inside the two bytes that give the name's length
        InName,        // inside the name
        InNumbers,     // inside SeiriNum and the 150 columns
    };

    std::optional<int16_t> count;     // N, when the file has its two bytes
    std::vector<FareRecord> records;  // the whole records among 1 to 301
    int wholeRecords = 0;             // whole records, counting those past 301
    End end = End::Complete;
    int endRecord = 0;            // the record the bytes ended in (1 to N), unless Complete
    qsizetype trailingBytes = 0;  // bytes after record N, which nothing reads
};

// Walks the records of a fare data file's bytes as the board reads them, never past the end
// and never allocating from a number in the file. A count of 0 or less has no records. The
// records past 301 are only walked over, since no table row can take them.
FareScan scanFareBytes(QByteArrayView bytes);

// The bytes of a fare data file holding the records in order, N being their number. The
// caller keeps to what the file can hold: at most 32767 records, names of at most
// kMaxFareNameBytes bytes.
QByteArray fareFileBytes(const std::vector<FareRecord>& records);
