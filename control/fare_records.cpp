/*
 * Converts between the raw bytes of a fare data file and FareRecord values. scanFareBytes moves
 * one offset forward through the bytes, checks that a record is wholly there before copying from
 * it, and stops at the first one cut short. fareFileBytes writes the same layout back, so a change
 * to the layout has to be made in both directions.
 */
#include "control/fare_records.h"

#include "control/fare_table.h"

namespace {

constexpr qsizetype kNumberBytes = 2 + 2 * FareRow::ColCount;  // SeiriNum, Col(1..150)

int16_t int16At(QByteArrayView bytes, qsizetype offset) {
    // Each byte passes through uint8_t so that one of 0x80 or more is not sign-extended over the
    // other half: FF 00 gives 255, not -1.
    return static_cast<int16_t>(static_cast<uint8_t>(bytes[offset]) |
                                (static_cast<uint8_t>(bytes[offset + 1]) << 8));
}

void appendInt16(QByteArray& out, int value) {
    const auto v = static_cast<uint16_t>(value);
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8));
}

}  // namespace

FareScan scanFareBytes(QByteArrayView bytes) {
    FareScan scan;
    if (bytes.size() < 2) {
        scan.end = FareScan::End::InCount;
        return scan;
    }
    const int16_t count = int16At(bytes, 0);
    scan.count = count;
    qsizetype at = 2;
    for (int e = 1; e <= count; ++e) {
        const qsizetype left = bytes.size() - at;
        // The length is unsigned, so the signed result is cast back: bytes FF FF mean 65535.
        const auto nameLength = left >= 2 ? static_cast<uint16_t>(int16At(bytes, at)) : uint16_t{0};
        FareScan::End end = FareScan::End::Complete;
        if (left == 0) {
            end = FareScan::End::BeforeRecord;
        } else if (left < 2) {
            end = FareScan::End::InNameLength;
        } else if (left - 2 < nameLength) {
            end = FareScan::End::InName;
        } else if (left - 2 - nameLength < kNumberBytes) {
            end = FareScan::End::InNumbers;
        }
        if (end != FareScan::End::Complete) {
            scan.end = end;
            scan.endRecord = e;
            return scan;
        }

        if (e <= FareTable::RowCount) {
            FareRecord record;
            record.name = bytes.sliced(at + 2, nameLength).toByteArray();
            const qsizetype numbers = at + 2 + nameLength;
            record.SeiriNum = int16At(bytes, numbers);
            for (int k = 0; k < FareRow::ColCount; ++k) {
                record.Cols[k] = int16At(bytes, numbers + 2 + 2 * k);
            }
            scan.records.push_back(std::move(record));
        }
        scan.wholeRecords = e;
        // A record with a 4-byte name moves the offset by 2 + 4 + 302 = 308 bytes.
        at += 2 + nameLength + kNumberBytes;
    }
    // With a count of 0 or less the loop never runs, and everything after the first two bytes is
    // trailing.
    scan.trailingBytes = bytes.size() - at;
    return scan;
}

QByteArray fareFileBytes(const std::vector<FareRecord>& records) {
    QByteArray out;
    qsizetype size = 2;
    for (const FareRecord& record : records) size += 2 + record.name.size() + kNumberBytes;
    out.reserve(size);
    appendInt16(out, static_cast<int>(records.size()));
    for (const FareRecord& record : records) {
        appendInt16(out, static_cast<int>(record.name.size()));
        out.append(record.name);
        appendInt16(out, record.SeiriNum);
        for (int16_t value : record.Cols) appendInt16(out, value);
    }
    return out;
}
