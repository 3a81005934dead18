#include <algorithm>

#include "authoring/chimei_bytes.h"
#include "authoring/fare_csv.h"
#include "control/fare_records.h"
#include "control/fare_table.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/heap_peak.h"
#include "platform/cp932.h"

// The input is a CSV file for fare from-csv.
//  - It is read within four times its size and 2 MiB (the tables of 301 stops and code page
//    932 aside), wherever a field or a name runs past its limit.
//  - A refusal names a row and a reason and keeps no stop; a reading keeps at most 301 stops
//    with names of at most 65535 bytes that stand for characters throughout, and warns only
//    of a file of no stops.
//  - What was read makes a fare data file of the same stops, and the CSV text to-csv writes of
//    them reads back to the same text, and to the same names but where a character has two
//    codes and the name came with the one Windows does not write.
void fuzzFareCsv(QByteArrayView data) {
    cp932::decode("\x82\xA0");  // its tables are made once, on the first use

    const HeapPeak heap;
    const FareCsvRead read = readFareCsv(data);
    if (const std::optional<qint64> peak = heap.bytes()) {
        FUZZ_CHECK(*peak <= 4 * data.size() + 2 * 1024 * 1024);
    }

    if (read.refusal) {
        FUZZ_CHECK(!read.refusal->what.isEmpty());
        FUZZ_CHECK(read.refusal->row >= 0);
        FUZZ_CHECK(read.records.empty());
        return;
    }
    FUZZ_CHECK(read.records.size() <= size_t(FareTable::RowCount));
    FUZZ_CHECK(read.warnings.empty() || read.records.empty());
    for (const FareRecord& record : read.records) {
        FUZZ_CHECK(record.name.size() <= kMaxFareNameBytes);
        FUZZ_CHECK(!chimei_bytes::firstUndecodable(record.name));
    }

    const FareConverted fare = fareFromCsv(data);
    FUZZ_CHECK(!fare.refusal);
    FUZZ_CHECK(scanFareBytes(fare.bytes).records == read.records);

    const QByteArray csv = fareCsvBytes(read.records);
    const FareCsvRead again = readFareCsv(csv);
    FUZZ_CHECK(!again.refusal);
    FUZZ_CHECK(again.records.size() == read.records.size());
    FUZZ_CHECK(fareCsvBytes(again.records) == csv);
    for (size_t i = 0; i < read.records.size(); ++i) {
        const QByteArray& name = read.records[i].name;
        FUZZ_CHECK(again.records[i].name == name || chimei_bytes::firstRecoded(name));
    }
}
