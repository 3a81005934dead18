#pragma once

#include <optional>
#include <vector>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoStack>

#include "authoring/fare_check.h"
#include "control/fare_records.h"
#include "editor/route_cells.h"
#include "editor/tape_sentences.h"

// How a file operation went: done (with anything worth telling), or refused with the reason,
// in Japanese, for the window to show as it stands.
struct FileOutcome {
    bool ok = false;
    QString message;    // why it was refused or failed; empty when ok
    QStringList notes;  // told after success: CSV warnings, an announcement file not read

    static FileOutcome done(QStringList notes = {}) { return {true, {}, std::move(notes)}; }
    static FileOutcome refused(QString message) { return {false, std::move(message), {}}; }
};

// One route as the editor holds it: the records of its fare data file (.hy3), one row per stop
// in running order (rows and columns counted from 0, see route_cells.h), and its announcement
// sentences when it has an announcement file. Every change is a command on undoStack(), so
// that it undoes and redoes; after each change of the stops every rule of the fare check runs
// on the bytes the file would have, and check() holds the findings.
//
// Records keep their names in the bytes read, and the announcement sentences the lines they
// came from, so a route saved without edits is written byte for byte as it was read. Edits
// are refused, with the reason and nothing changed, when the result could not be stored or
// would not fit the board's table.
class RouteDocument : public QObject {
    Q_OBJECT

  public:
    explicit RouteDocument(QObject* parent = nullptr);
    ~RouteDocument() override;

    // ---- Files. Opening and making a route clear the undo history.

    // An empty route with no file yet.
    void newRoute();
    // Opens a fare data file. A file the simulator would refuse at route setting is refused
    // with the simulator's message, and the document stays as it was. The announcement file
    // is looked up as route_files::readRouteTape says; one that is there but cannot be read
    // leaves the route without sentences and says so in the notes (and is never written over).
    FileOutcome open(const QString& farePath);
    // Makes the file at tapePath the route's announcement file, as an edit that undoes.
    // Refused, nothing changed, when the simulator's reader fails on it.
    FileOutcome openTape(const QString& tapePath);
    // Writes the fare data file and, when the route has sentences or an announcement file,
    // the announcement file, each in the encoding it was read in (code page 932 for a new
    // one), each in one step: a failure gives the reason and leaves the file on disk as it
    // was. Refused when the route has no path yet.
    FileOutcome save();
    // The same to another fare data file; the announcement file goes where
    // route_files::newTapePath puts it for that file. The paths change only on success.
    FileOutcome saveAs(const QString& farePath);
    // Replaces the stops by those of a CSV file in the `fare from-csv` format, as an edit.
    FileOutcome importCsv(const QString& csvPath);
    // Writes the stops as `fare to-csv` does.
    FileOutcome exportCsv(const QString& csvPath) const;

    QString farePath() const { return farePath_; }
    // The announcement file the sentences were read from or are saved to; empty while none.
    QString tapePath() const { return tapePath_; }
    // The bytes each file would get if saved now.
    QByteArray fareBytes() const;
    QByteArray tapeBytes() const;

    // ---- Stops.

    int rowCount() const { return static_cast<int>(records_.size()); }
    const std::vector<FareRecord>& records() const { return records_; }
    const FareRecord& record(int row) const { return records_.at(static_cast<size_t>(row)); }
    QString cellText(int row, int column) const;
    // The cells as tab-separated text, for the clipboard.
    QString copyText(const route_cells::CellRect& cells) const;

    // Each returns why it was refused (nothing changed), or nothing when it was done. An edit
    // that changes nothing pushes no command.
    std::optional<QString> setCell(int row, int column, const QString& text);
    // Fares and ticket numbers become 0, names empty.
    std::optional<QString> clearCells(const route_cells::CellRect& cells);
    // A block of tab-separated text with its first cell at (row, column). Refused as a whole
    // when it runs past the last row or column, or when any of its cells would be refused.
    std::optional<QString> paste(int row, int column, const QString& text);
    // Empty stops before `row` (rowCount() appends).
    std::optional<QString> insertRows(int row, int count);
    std::optional<QString> deleteRows(int row, int count);
    // The rows row..row+count-1 move by delta rows (negative: up).
    std::optional<QString> moveRows(int row, int count, int delta);
    // All stops at once, such as the fare generator's preview once it is taken.
    void replaceAllRecords(std::vector<FareRecord> records, const QString& actionText);

    // ---- Announcement sentences.

    int sentenceCount() const { return static_cast<int>(tape_.sentences.size()); }
    const TapeInfo& sentence(int index) const;
    TapeEncoding tapeEncoding() const { return tape_.encoding; }

    std::optional<QString> setSentence(int index, const TapeInfo& info);
    std::optional<QString> insertSentences(int index, const std::vector<TapeInfo>& infos);
    std::optional<QString> deleteSentences(int index, int count);
    std::optional<QString> moveSentences(int index, int count, int delta);
    // 停留所名から作成. The n-th sentence with StepFlag 1 is the one that steps the board to
    // stop n + 1, so stops 2 on that have none yet get "次は、<停留所名>です。" with StepFlag 1
    // (SndFlag 0), appended in stop order. Gives the number of sentences added.
    int makeSentencesFromNames();

    // ---- Check and history.

    // The fare check of fareBytes(), as `fare check` gives it for the saved file. Made when
    // first asked for after a change, so that opening a route does not wait for it.
    const FareCheck& check() const;
    // The cell a finding is about: its fare cell, else the stop's name; nothing for the file
    // as a whole.
    static std::optional<std::pair<int, int>> cellOfFinding(const FareFinding& finding);

    QUndoStack& undoStack() { return undo_; }
    bool isModified() const { return !undo_.isClean(); }

  signals:
    // The whole route changed: opened, made new.
    void documentReset();
    // Rows first..first+removed-1 were replaced by `inserted` rows.
    void rowsReplaced(int first, int removed, int inserted);
    void sentencesReplaced(int first, int removed, int inserted);
    // The stops changed, so check() gives their new findings when next asked.
    void checkChanged();
    void modifiedChanged(bool modified);
    void pathsChanged();

  private:
    friend class RowsCommand;
    friend class SentencesCommand;
    friend class TapeFileCommand;

    void replaceRows(int first, int removed, const std::vector<FareRecord>& rows);
    void replaceSentences(int first, int removed, const std::vector<TapeSentence>& sentences);
    void swapTape(TapeText& tape, QString& path);
    void pushRows(int first, int removed, std::vector<FareRecord> rows, const QString& text);
    void pushSentences(int first, int removed, std::vector<TapeSentence> sentences,
                       const QString& text);
    void forgetCheck();
    FileOutcome write(const QString& farePath, const QString& tapePath);

    std::vector<FareRecord> records_;
    QByteArray trailing_;  // bytes after the last record, which nothing reads but are kept
    TapeText tape_;
    QString farePath_;
    QString tapePath_;
    mutable std::optional<FareCheck> check_;
    QUndoStack undo_;
};
