#include <algorithm>
#include <set>

#include "authoring/fare_check.h"
#include "authoring/fare_csv.h"
#include "control/fare_records.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/heap_peak.h"
#include "platform/cp932.h"

namespace {

bool byRow(const FareFinding& a, const FareFinding& b) { return a.row < b.row; }

}  // namespace

// The input is a fare data file for fare check and to-csv.
//  - It is checked within four times its size and 16 MiB: a name is at most 65535 bytes, and
//    what one name costs is let go before the next.
//  - The count is the file's own; every finding has a known kind, a text, a record from 0 to
//    the count (302 for too many) and a column of at most 40; findings come in record order;
//    the same again twice.
//  - to-csv refuses exactly the files with a finding that stops a lossless copy, and the CSV
//    it writes otherwise comes back as the same bytes, bytes after record N aside, unless
//    a name was written with a character's other code (a warning says so).
void fuzzFareCheck(QByteArrayView data) {
    cp932::decode("\x82\xA0");  // its tables are made once, on the first use

    const HeapPeak heap;
    const FareCheck check = checkFareBytes(data);
    if (const std::optional<qint64> peak = heap.bytes()) {
        FUZZ_CHECK(*peak <= 4 * data.size() + 16 * 1024 * 1024);
    }

    const FareScan scan = scanFareBytes(data);
    FUZZ_CHECK(check.records == scan.count);
    static const std::set<QString> problemKinds = {
        fare_kind::kNoRecords,          fare_kind::kNegativeCount,  fare_kind::kTooFewRecords,
        fare_kind::kTooManyRecords,     fare_kind::kTruncated,      fare_kind::kTooLarge,
        fare_kind::kInvalidName,        fare_kind::kSplitCharacter, fare_kind::kHiddenCharacter,
        fare_kind::kOverdrawnCharacter, fare_kind::kFareTooWide,    fare_kind::kLateFareTooWide,
        fare_kind::kLateFareOverflow};
    static const std::set<QString> noteKinds = {fare_kind::kScrolls, fare_kind::kRecodedName,
                                                fare_kind::kTrailingBytes};
    for (const auto& [findings, kinds] :
         {std::pair{&check.problems, &problemKinds}, std::pair{&check.notes, &noteKinds}}) {
        FUZZ_CHECK(std::is_sorted(findings->begin(), findings->end(), byRow));
        for (const FareFinding& f : *findings) {
            FUZZ_CHECK(kinds->contains(f.kind));
            FUZZ_CHECK(!f.what.isEmpty());
            FUZZ_CHECK(f.row >= 0 && f.row <= std::max<int>(302, scan.count.value_or(0)));
            FUZZ_CHECK(f.column >= 0 && f.column <= 40);
        }
    }
    const FareCheck again = checkFareBytes(data);
    FUZZ_CHECK(again.problems == check.problems);
    FUZZ_CHECK(again.notes == check.notes);

    static const std::set<QString> stopping = {fare_kind::kTruncated, fare_kind::kNegativeCount,
                                               fare_kind::kTooManyRecords, fare_kind::kInvalidName};
    const bool lossless =
        std::none_of(check.problems.begin(), check.problems.end(),
                     [](const FareFinding& f) { return stopping.contains(f.kind); });
    const FareConverted csv = csvFromFare(data);
    FUZZ_CHECK(csv.refusal.has_value() == !lossless);
    if (csv.refusal) return;
    const bool recoded =
        std::any_of(check.notes.begin(), check.notes.end(),
                    [](const FareFinding& f) { return f.kind == fare_kind::kRecodedName; });
    const FareConverted back = fareFromCsv(csv.bytes);
    FUZZ_CHECK(!back.refusal);
    if (!recoded) FUZZ_CHECK(back.bytes == data.first(data.size() - scan.trailingBytes));
}
