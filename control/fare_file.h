#pragma once

#include <cstdint>
#include <vector>

#include <QString>

#include "control/fare_load_result.h"
#include "control/fare_row.h"

// A fare data file (.hy3) read and checked completely, before anything in the table changes.
struct FareFileContents {
    int16_t count = 0;          // N, the record count the file gives
    std::vector<FareRow> rows;  // records 1 to min(N, 301)
};

// Reads the fare data file at path for a route set from section (1 to 300) and applies the
// count and section rules. Loaded means contents holds every record the table can take.
//
// Layout, little-endian, no padding: Int16 N, then N records of
//   UInt16 L, L bytes of stop name in code page 932, Int16 SeiriNum, 150 × Int16 Col(1..150).
// Stop names are decoded as Windows decodes code page 932; bytes that are not valid Shift-JIS
// never fail the load but become U+FFFD or Windows' own mapping (see cp932::decode).
// Bytes after record N are never read. A file without its count and a whole first record, or
// with a negative count, is NotFareData; one that ends later, before record N does, is Failed
// with "input past end" (62). Nothing is read outside the file, and no count from the file is
// trusted for an allocation before the bytes behind it are known to be there.
//
// Failed with PathFileAccess (75) means the file exists but could not be opened, DeviceIo (57)
// that reading it failed; the other Failed numbers are about its contents.
FareLoadResult readFareFile(const QString& path, int section, FareFileContents& contents);
