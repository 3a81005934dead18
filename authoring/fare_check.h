#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QByteArrayView>
#include <QString>

// The kinds of findings, as FareFinding::kind gives them.
namespace fare_kind {
// Problems.
constexpr const char* kNoRecords = "no-records";
constexpr const char* kNegativeCount = "negative-count";
constexpr const char* kTooFewRecords = "too-few-records";
constexpr const char* kTooManyRecords = "too-many-records";
constexpr const char* kTruncated = "truncated";
constexpr const char* kTooLarge = "too-large";
constexpr const char* kInvalidName = "invalid-name";
constexpr const char* kSplitCharacter = "split-character";
constexpr const char* kHiddenCharacter = "hidden-character";
constexpr const char* kOverdrawnCharacter = "overdrawn-character";
constexpr const char* kFareTooWide = "fare-too-wide";
constexpr const char* kLateFareTooWide = "late-fare-too-wide";
constexpr const char* kLateFareOverflow = "late-fare-overflow";
// Notes.
constexpr const char* kScrolls = "scrolls";
constexpr const char* kRecodedName = "recoded-name";
constexpr const char* kTrailingBytes = "trailing-bytes";
}  // namespace fare_kind

// One thing found in a fare data file, at record `row` (1 to N; 0 for the file as a whole,
// such as its count) and, for a fare, in data column `column` (1 to 40; 0 otherwise).
struct FareFinding {
    int row = 0;
    int column = 0;
    QString kind;  // one of fare_kind, for programs
    QString what;  // what the operator would see, in Japanese

    friend bool operator==(const FareFinding&, const FareFinding&) = default;
};

// What a route on the board would come to with this file.
struct FareCheck {
    std::optional<int16_t> records;     // N as the file gives it
    std::vector<FareFinding> problems;  // what goes wrong on the board, in row order
    std::vector<FareFinding> notes;     // worth knowing, but nothing goes wrong

    bool hasProblems() const { return !problems.empty(); }
};

// Checks the bytes of a fare data file against everything a route meets on the board with
// the cells' default settings: the count and section rules and the records being whole; for
// records 1 to 301 the names (bytes that stand for no character, characters the two-byte
// cuts of the stop-name display lose, names that scroll) and the fares of cells 1 to 40
// (three digits wide, by day and doubled at late night). `moreBytes` says that the bytes are
// only the start of a larger file: records cut off by that are not counted as cut short.
FareCheck checkFareBytes(QByteArrayView bytes, bool moreBytes = false);

// Reads and checks the file at path, at most kMaxFareFileBytes of it; a larger file is a
// problem. A file that cannot be read raises its RuntimeError.
FareCheck checkFareFile(const QString& path);

// The list of a name's bytes as messages show them: "0x8E 0x73".
QString hexBytes(QByteArrayView bytes);
