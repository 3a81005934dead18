#pragma once

#include <optional>
#include <vector>

#include <QByteArray>
#include <QHash>
#include <QString>

// Readings the user sets for words the voice gets wrong, a file yomi.csv of lines
// "表記,読み": one in the announcement folder for its routes, one in the user's configuration
// folder for all.

struct ReadingEntry {
    QString surface;
    QString reading;  // katakana

    friend bool operator==(const ReadingEntry&, const ReadingEntry&) = default;
};

// A line of the file that was not taken, and why, in Japanese.
struct SkippedReadingLine {
    int line = 0;  // from 1
    QString reason;

    friend bool operator==(const SkippedReadingLine&, const SkippedReadingLine&) = default;
};

// Longer would be no word but a sentence.
constexpr qsizetype kMaxReadingSurface = 50;
constexpr qsizetype kMaxReadingLength = 100;

// Why the pair cannot be an entry, or none when it can. The reading may be hiragana.
std::optional<QString> readingEntryProblem(const QString& surface, const QString& reading);

// The reading as the entry keeps it: hiragana made katakana.
QString katakanaReading(const QString& reading);

struct ReadingFile {
    std::vector<ReadingEntry> entries;  // in the order of the file
    std::vector<SkippedReadingLine> skipped;
    // Why the file could not be read; empty when it was, or when there is none.
    QString failure;
};

// The text of the file, decoded already: `#` begins a comment line, blank lines are nothing,
// the first comma parts surface from reading, blanks around either are dropped.
ReadingFile parseReadingFile(const QString& text);

// Reads the file as the announcement files are read (UTF-8 or Shift-JIS, at most their
// size). No file gives no entries and no failure.
ReadingFile readReadingFile(const QString& path);

// UTF-8, a `#` header line, one entry a line.
QByteArray readingFileBytes(const std::vector<ReadingEntry>& entries);

// Writes the file in one step: the file is replaced whole or, on failure (its reason then in
// failure, in Japanese), left as it was.
bool writeReadingFile(const QString& path, const std::vector<ReadingEntry>& entries,
                      QString* failure);

// yomi.csv in the folder; the folder as the options give it, with or without its separator.
QString readingFileIn(const QString& folder);
// The user's own, for every folder: yomi.csv beside the voice settings.
QString userReadingFilePath();

// A part of a sentence whose reading the table gives.
struct ReadingMatch {
    qsizetype start = 0;
    qsizetype length = 0;
    QString reading;
};

class ReadingTable {
  public:
    ReadingTable() = default;
    // The folder's entries win over the user's; within a file a later line wins.
    static ReadingTable combined(const std::vector<ReadingEntry>& user,
                                 const std::vector<ReadingEntry>& folder);

    bool isEmpty() const { return readings_.isEmpty(); }

    // From the start of the sentence on, the longest surface at each place; the matches do
    // not overlap and are in the order of the sentence.
    std::vector<ReadingMatch> matchesIn(const QString& sentence) const;

  private:
    void add(const std::vector<ReadingEntry>& entries);

    QHash<QString, QString> readings_;
    qsizetype longest_ = 0;
};
