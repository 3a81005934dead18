#pragma once

#include <optional>
#include <vector>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "control/fare_records.h"

// Fare data as a CSV file that a spreadsheet program or a text editor can open: one row per
// stop in order, holding the name, the ticket number and Col(1) to Col(150). docs/fare-csv.md
// describes the layout for the people who write the files.

// A CSV file larger than this is refused unread. The longest file of 301 stops, whose names
// are all 65535 bytes of half-width kana (three bytes each in UTF-8), stays below it.
constexpr qsizetype kMaxFareCsvBytes = 64 * 1024 * 1024;

// A row has at most the name, the ticket number and the 150 columns.
constexpr int kFareCsvFields = 2 + 150;

// A message about row `row` of a CSV file (counted from 1 as a spreadsheet counts them, the
// header included) or record `row` of a fare data file; 0 for the file as a whole.
struct FareCsvMessage {
    int row = 0;
    QString what;

    friend bool operator==(const FareCsvMessage&, const FareCsvMessage&) = default;
};

// The stops of a CSV file, or why it cannot be a fare data file.
struct FareCsvRead {
    std::vector<FareRecord> records;
    std::optional<FareCsvMessage> refusal;  // the first fault; records is then empty
    std::vector<FareCsvMessage> warnings;
};

// Reads the bytes of a CSV file: UTF-8 (with or without a byte-order mark) when they are
// UTF-8 throughout, code page 932 otherwise; RFC 4180 quoting; rows ending in CR LF, LF or CR;
// an optional header row, known by a second field that holds no digit. Empty fields and
// missing trailing fields are 0. Empty lines may only end the file. A file with no row at all,
// more than 301 stops, a row of more than 152 fields, a number that is not a 16-bit integer,
// or a name that code page 932 cannot hold or that is longer than 65535 bytes is refused at
// its row. A header alone makes a file of no stops, with a warning. Fields are measured before
// they are decoded and decoded no further than their first fault, so that reading takes a few
// times the file's size at most.
FareCsvRead readFareCsv(QByteArrayView csv);

// The CSV text of the records: UTF-8 with a byte-order mark, a header row, every column, CR LF
// after every row, and quotes only around names that need them. The names must stand for
// characters throughout (chimei_bytes::characters).
QByteArray fareCsvBytes(const std::vector<FareRecord>& records);

// One conversion's output bytes, or why there are none.
struct FareConverted {
    QByteArray bytes;
    std::optional<FareCsvMessage> refusal;
    std::vector<FareCsvMessage> warnings;
};

// The fare data file a CSV file makes.
FareConverted fareFromCsv(QByteArrayView csv);

// The CSV file of a fare data file, when every record can be written and read back the same:
// a count below 0, more than 301 records, a file that ends before record N does, or a name
// with bytes that stand for no character is refused at its record. A name that would come
// back with other codes for the same characters, and bytes after record N, are warnings.
FareConverted csvFromFare(QByteArrayView fare);

// A conversion from the file at one path to the file at another.
struct FareFileConversion {
    enum Outcome { Written, Refused, Unreadable, Unwritable };

    Outcome outcome = Written;
    std::optional<FareCsvMessage> refusal;  // Refused
    std::vector<FareCsvMessage> warnings;
    QString error;  // Unreadable and Unwritable: the run-time error's description
};

// Reads the input completely, converts it and replaces the output file in one step, so that a
// refusal or a failure leaves any file at the output path as it was. An input larger than its
// limit is refused unread.
FareFileConversion convertCsvFileToFare(const QString& csvPath, const QString& farePath);
FareFileConversion convertFareFileToCsv(const QString& farePath, const QString& csvPath);
