/*
 * Keeps a route in memory and ties together its edits, its files and its undo history. An edit
 * checks its arguments, builds the new rows or sentences in a copy and hands them to pushRows() or
 * pushSentences(); the pushed command then calls back into replaceRows() or replaceSentences(),
 * which change the vectors and emit the signals. Making or opening a route goes round that path
 * and clears the stack, because commands hold positions in the old content. A complete save marks
 * the stack clean, and isModified() reads that mark.
 */
#include "editor/route_document.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>

#include "authoring/fare_csv.h"
#include "control/fare_file.h"
#include "control/fare_load_message.h"
#include "editor/route_commands.h"
#include "editor/route_files.h"
#include "editor/tab_block.h"
#include "platform/cp932.h"
#include "settings/file_io.h"

using namespace route_cells;

namespace {

QString fileName(const QString& path) { return QDir::toNativeSeparators(path); }

// A row of 0 or less means the message belongs to no row, and its text stands alone. The unit
// tells what is counted: lines when a CSV file is read, records when one is written.
QString csvMessage(const FareCsvMessage& message, const QString& unit) {
    return message.row > 0
               ? QStringLiteral("%1 %2: %3").arg(unit).arg(message.row).arg(message.what)
               : message.what;
}

QStringList csvNotes(const std::vector<FareCsvMessage>& warnings, const QString& unit) {
    QStringList notes;
    for (const FareCsvMessage& warning : warnings) notes << csvMessage(warning, unit);
    return notes;
}

// A moved block and the rows it passes, as the rows of the span both take together.
template <typename T>
std::vector<T> moved(const std::vector<T>& all, int row, int count, int delta, int& first) {
    // Needs a move that validMove() accepted, or the iterators leave the vector. `first` goes back
    // to the caller as the start of the span. Moving row 3 up by 2 gives first 1 and span 3; rows
    // 1 2 3 rotate left by 2 into 3 1 2. Moving row 1 down by 2 gives the same span, rotated left
    // by count 1 into 2 3 1.
    first = std::min(row, row + delta);
    const int span = count + std::abs(delta);
    std::vector<T> rows(all.begin() + first, all.begin() + first + span);
    if (delta < 0) {
        std::rotate(rows.begin(), rows.begin() + (-delta), rows.end());
    } else {
        std::rotate(rows.begin(), rows.begin() + count, rows.end());
    }
    return rows;
}

// A stop name as a sentence can hold it: without the quotes and line breaks no field of an
// announcement file holds, and without the bytes that stand for no character.
QString speakable(const QByteArray& name) {
    QString text;
    for (QChar c : cp932::decode(name)) {
        if (c != u'"' && c != u'\r' && c != u'\n' && c != QChar::ReplacementCharacter) text += c;
    }
    return text;
}

// The block must lie inside the table both where it is and where it goes. With 5 rows, rows 3 and
// 4 cannot move by 1, since 3 + 2 + 1 is 6.
bool validMove(int size, int row, int count, int delta) {
    return count > 0 && row >= 0 && row + count <= size && row + delta >= 0 &&
           row + count + delta <= size;
}

}  // namespace

RouteDocument::RouteDocument(QObject* parent) : QObject(parent) {
    // The stack reports clean and the document reports modified, hence the negation.
    connect(&undo_, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit modifiedChanged(!clean); });
    forgetCheck();
}

RouteDocument::~RouteDocument() {
    // The commands refer to the document; they go before its members do.
    undo_.clear();
}

void RouteDocument::newRoute() {
    // The commands go first: their row numbers and saved rows fit only the content that is about
    // to be dropped.
    undo_.clear();
    records_.clear();
    trailing_.clear();
    tape_ = TapeText();
    farePath_.clear();
    tapePath_.clear();
    forgetCheck();
    emit documentReset();
    emit pathsChanged();
}

FileOutcome RouteDocument::open(const QString& farePath) {
    // The simulator's own reader decides what is refused, and with which words.
    FareFileContents contents;
    // Everything up to undo_.clear() below works on locals, so a refusal on the way leaves the
    // open route as it was.
    const FareLoadResult result = readFareFile(farePath, 1, contents);
    if (result.status != FareLoadResult::Loaded) {
        return FileOutcome::refused(fareLoadMessage(result, farePath));
    }
    QByteArray bytes;
    try {
        // The records and the tail that are kept come from the scan of these raw bytes, not from
        // `contents`, so that fareBytes() can give the same bytes back.
        bytes = readFileBytes(farePath, kMaxFareFileBytes);
    } catch (const RuntimeError& error) {
        return FileOutcome::refused(error.description());
    }
    FareScan scan = scanFareBytes(bytes);
    if (scan.end != FareScan::End::Complete || scan.wholeRecords != scan.count) {
        // The file changed between the two reads.
        return FileOutcome::refused(RuntimeError(err::InputPastEnd).description());
    }

    QStringList notes;
    TapeState state;
    const route_files::TapeLookup lookup = route_files::readRouteTape(farePath, state);
    TapeText tape;
    QString tapePath;
    // Starts as the reader's own error and is replaced when the second read, for the raw bytes, is
    // the one that fails.
    QString tapeError = lookup.read.error;
    if (lookup.found && lookup.read.ok) {
        try {
            tape = splitTapeBytes(readFileBytes(lookup.read.path, kMaxTapeFileBytes),
                                  lookup.read.encoding, state.TapeData);
            // Set only once the split has succeeded, so a file that was found while this is still
            // empty is one that could not be read.
            tapePath = lookup.read.path;
        } catch (const RuntimeError& error) {
            tapeError = error.description();
        }
    }
    // With tapePath_ left empty for such a file, write() takes it for one not read into this
    // document and refuses to replace it.
    if (lookup.found && tapePath.isEmpty()) {
        notes << QStringLiteral(
                     "放送用データ「%1」を読めませんでした（%2）。"
                     "放送文なしで開きます。このファイルは上書きしません。")
                     .arg(fileName(lookup.read.path), tapeError);
    }

    undo_.clear();
    records_ = std::move(scan.records);
    trailing_ = bytes.right(scan.trailingBytes);
    tape_ = std::move(tape);
    farePath_ = farePath;
    tapePath_ = tapePath;
    forgetCheck();
    emit documentReset();
    emit pathsChanged();
    return FileOutcome::done(notes);
}

FileOutcome RouteDocument::openTape(const QString& tapePath) {
    TapeState state;
    const TapeReadResult read = readTapePath(tapePath, state);
    if (!read.ok) {
        return FileOutcome::refused(QStringLiteral("放送用データ「%1」を読めません: %2")
                                        .arg(fileName(tapePath), read.error));
    }
    TapeText tape;
    try {
        tape = splitTapeBytes(readFileBytes(tapePath, kMaxTapeFileBytes), read.encoding,
                              state.TapeData);
    } catch (const RuntimeError& error) {
        return FileOutcome::refused(error.description());
    }
    // The push runs redo() at once, which swaps the new sentences and path in; the command then
    // holds the former ones for undo. The stack owns the command.
    undo_.push(new TapeFileCommand(*this, std::move(tape), tapePath));
    return FileOutcome::done();
}

FileOutcome RouteDocument::save() {
    if (farePath_.isEmpty()) {
        return FileOutcome::refused(QStringLiteral("保存先のファイル名がまだありません。"));
    }
    // The path worked out for a route without an announcement file is used only if it has
    // sentences by now; write() decides that.
    return write(farePath_, tapePath_.isEmpty() ? route_files::newTapePath(farePath_) : tapePath_);
}

FileOutcome RouteDocument::saveAs(const QString& farePath) {
    // Comparing QFileInfo rather than strings lets another spelling of the current path count as
    // the same file, which keeps its announcement path. A different fare file gets a path of its
    // own.
    const QString tapePath = QFileInfo(farePath) == QFileInfo(farePath_) && !tapePath_.isEmpty()
                                 ? tapePath_
                                 : route_files::newTapePath(farePath);
    return write(farePath, tapePath);
}

FileOutcome RouteDocument::write(const QString& farePath, const QString& tapePath) {
    // A route whose sentences were all deleted still has its path, so its file is written without
    // them. A route with neither path nor sentences gets no announcement file.
    const bool withTape = !tapePath_.isEmpty() || sentenceCount() > 0;
    // Another file at the announcement path was not read into this document: writing it
    // would lose what it holds.
    if (withTape && QFileInfo(tapePath) != QFileInfo(tapePath_) && QFileInfo::exists(tapePath)) {
        return FileOutcome::refused(
            QStringLiteral(
                "放送用データ「%1」がすでにあり、この路線に読み込んでいないため"
                "上書きしません。「放送ファイルを開く...」で開いてから保存してください。")
                .arg(fileName(tapePath)));
    }
    try {
        replaceFileAtomically(farePath, fareBytes());
    } catch (const RuntimeError& error) {
        return FileOutcome::refused(QStringLiteral("「%1」に保存できませんでした: %2")
                                        .arg(fileName(farePath), error.description()));
    }
    // The fare file is on disk from here on, so its path is kept even when the announcement file
    // fails below. That failure returns before setClean(), so unsaved changes still count as
    // unsaved.
    farePath_ = farePath;
    if (withTape) {
        try {
            replaceFileAtomically(tapePath, tapeBytes());
        } catch (const RuntimeError& error) {
            emit pathsChanged();
            return FileOutcome::refused(
                QStringLiteral(
                    "運賃データは保存しましたが、放送用データ「%1」に保存できませんでした: %2")
                    .arg(fileName(tapePath), error.description()));
        }
        tapePath_ = tapePath;
    }
    // Comes after both writes, because it is what makes isModified() false. The history stays, so
    // edits can still be undone after a save.
    undo_.setClean();
    emit pathsChanged();
    return FileOutcome::done();
}

FileOutcome RouteDocument::importCsv(const QString& csvPath) {
    QByteArray bytes;
    try {
        // Asking for one byte more than is accepted tells a file that is too long from one of
        // exactly kMaxFareCsvBytes.
        bytes = readFileBytes(csvPath, kMaxFareCsvBytes + 1);
    } catch (const RuntimeError& error) {
        return FileOutcome::refused(error.description());
    }
    if (bytes.size() > kMaxFareCsvBytes) {
        return FileOutcome::refused(RuntimeError(err::OutOfMemory).description());
    }
    FareCsvRead read = readFareCsv(bytes);
    if (read.refusal) {
        return FileOutcome::refused(csvMessage(*read.refusal, QStringLiteral("行")));
    }
    // Reached only when the whole CSV was accepted, so a refused one leaves the stops alone. One
    // undo brings the old table back.
    replaceAllRecords(std::move(read.records), QStringLiteral("CSV の読み込み"));
    return FileOutcome::done(csvNotes(read.warnings, QStringLiteral("行")));
}

FileOutcome RouteDocument::exportCsv(const QString& csvPath) const {
    // Converts the stops as they are now, unsaved edits included. Neither the route's paths nor
    // its modified state change.
    const FareConverted converted = csvFromFare(fareBytes());
    if (converted.refusal) {
        return FileOutcome::refused(csvMessage(*converted.refusal, QStringLiteral("記録")));
    }
    try {
        replaceFileAtomically(csvPath, converted.bytes);
    } catch (const RuntimeError& error) {
        return FileOutcome::refused(QStringLiteral("「%1」に保存できませんでした: %2")
                                        .arg(fileName(csvPath), error.description()));
    }
    return FileOutcome::done(csvNotes(converted.warnings, QStringLiteral("記録")));
}

// The tail follows the records even after edits, so adding or deleting stops does not lose it.
QByteArray RouteDocument::fareBytes() const { return fareFileBytes(records_) + trailing_; }

// The leading :: reaches the free function; the plain name would find this member, which takes no
// argument.
QByteArray RouteDocument::tapeBytes() const { return ::tapeBytes(tape_); }

QString RouteDocument::cellText(int row, int column) const {
    return route_cells::cellText(record(row), column);
}

QString RouteDocument::copyText(const CellRect& cells) const {
    std::vector<QStringList> rows;
    // The rectangle is cut off at the last row and column instead of being refused. It must not
    // start below row 0, where record() throws.
    for (int r = cells.row; r < cells.row + cells.rowCount && r < rowCount(); ++r) {
        QStringList row;
        for (int c = cells.column; c < cells.column + cells.columnCount && c < kColumnCount; ++c) {
            row << cellText(r, c);
        }
        rows.push_back(row);
    }
    return tab_block::write(rows);
}

std::optional<QString> RouteDocument::setCell(int row, int column, const QString& text) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= kColumnCount) {
        return QStringLiteral("そのセルは表にありません。");
    }
    // The edit is tried on a copy, so a refusal leaves the record untouched.
    FareRecord changed = record(row);
    if (auto refusal = setCellText(changed, column, text)) return refusal;
    // Pushing an edit without effect would add an empty undo step and drop the commands waiting
    // for redo.
    if (changed == record(row)) return std::nullopt;
    pushRows(row, 1, {changed}, QStringLiteral("%1 行目の%2").arg(row + 1).arg(columnName(column)));
    return std::nullopt;
}

std::optional<QString> RouteDocument::clearCells(const CellRect& cells) {
    if (cells.row < 0 || cells.column < 0 || cells.rowCount < 1 || cells.columnCount < 1 ||
        cells.row + cells.rowCount > rowCount() ||
        cells.column + cells.columnCount > kColumnCount) {
        return QStringLiteral("消去する範囲が表の外にかかっています。");
    }
    // All the cells are cleared in one copy of the rows, so the rectangle undoes as a single step.
    std::vector<FareRecord> rows(records_.begin() + cells.row,
                                 records_.begin() + cells.row + cells.rowCount);
    for (FareRecord& record : rows) {
        for (int c = cells.column; c < cells.column + cells.columnCount; ++c) {
            setCellText(record, c, QString());
        }
    }
    pushRows(cells.row, cells.rowCount, std::move(rows), QStringLiteral("消去"));
    return std::nullopt;
}

std::optional<QString> RouteDocument::paste(int row, int column, const QString& text) {
    const std::vector<QStringList> block = tab_block::parse(text);
    if (block.empty()) return std::nullopt;
    // The longest line sets the width for the bounds test, but each line writes only the cells it
    // has. With lines of 3 and 1 cells the width is 3, and the second row changes in one cell.
    qsizetype width = 0;
    for (const QStringList& cells : block) width = std::max(width, cells.size());
    const auto height = static_cast<int>(block.size());
    // The table does not grow to fit: 3 lines pasted at row 8 of 10 are refused (8 + 3 is 11),
    // while at row 7 they fit.
    if (row < 0 || column < 0 || row + height > rowCount() || column + width > kColumnCount) {
        return QStringLiteral(
                   "貼り付ける %1 行 × %2 列が表の端を越えます（表は %3 行 × %4 列）。"
                   "行を足すか、貼り付ける位置を変えてください。")
            .arg(height)
            .arg(width)
            .arg(rowCount())
            .arg(kColumnCount);
    }
    // Cells are filled in this copy and pushed after the last one is accepted, so a refusal in the
    // middle discards the cells already set.
    std::vector<FareRecord> rows(records_.begin() + row, records_.begin() + row + height);
    for (int r = 0; r < height; ++r) {
        for (qsizetype c = 0; c < block[r].size(); ++c) {
            const int to = column + static_cast<int>(c);
            if (auto refusal = setCellText(rows[r], to, block[r][c])) {
                return QStringLiteral("%1 行目の%2: %3")
                    .arg(row + r + 1)
                    .arg(columnName(to), *refusal);
            }
        }
    }
    pushRows(row, height, std::move(rows), QStringLiteral("貼り付け"));
    return std::nullopt;
}

std::optional<QString> RouteDocument::insertRows(int row, int count) {
    // A row equal to rowCount() is allowed and appends; deleteRows() needs rows that exist.
    if (row < 0 || row > rowCount() || count < 1)
        return QStringLiteral("その位置には挿入できません。");
    if (rowCount() + count > kMaxStops) {
        return QStringLiteral("停留所は %1 までです。運賃表示器の表にそれより多くは入りません。")
            .arg(kMaxStops);
    }
    // Nothing is removed, so the command's saved range is empty and undo just takes the new rows
    // out.
    pushRows(row, 0, std::vector<FareRecord>(static_cast<size_t>(count)),
             QStringLiteral("行の挿入"));
    return std::nullopt;
}

std::optional<QString> RouteDocument::deleteRows(int row, int count) {
    if (row < 0 || count < 1 || row + count > rowCount())
        return QStringLiteral("その行はありません。");
    pushRows(row, count, {}, QStringLiteral("行の削除"));
    return std::nullopt;
}

std::optional<QString> RouteDocument::moveRows(int row, int count, int delta) {
    if (!validMove(rowCount(), row, count, delta)) return QStringLiteral("その先には移せません。");
    if (delta == 0) return std::nullopt;
    int first = 0;
    std::vector<FareRecord> rows = moved(records_, row, count, delta, first);
    // Taken before the call, because std::move(rows) may empty the vector before another argument
    // is evaluated. The move is stored as a span replaced by its own rows in a new order, so it
    // undoes like other row edits.
    const auto span = static_cast<int>(rows.size());
    pushRows(first, span, std::move(rows), QStringLiteral("行の移動"));
    return std::nullopt;
}

void RouteDocument::replaceAllRecords(std::vector<FareRecord> records, const QString& actionText) {
    // The whole old table goes into the command, so undo works even when the number of stops
    // differs.
    pushRows(0, rowCount(), std::move(records), actionText);
}

const TapeInfo& RouteDocument::sentence(int index) const {
    return tape_.sentences.at(static_cast<size_t>(index)).info;
}

std::optional<QString> RouteDocument::setSentence(int index, const TapeInfo& info) {
    if (index < 0 || index >= sentenceCount()) return QStringLiteral("その放送文はありません。");
    if (auto refusal = sentenceRefusal(info.Text, tape_.encoding)) return refusal;
    // Saving an unchanged sentence pushes nothing, so its line keeps the form it was read in.
    if (info == sentence(index)) return std::nullopt;
    // The lines before it stay where they are; its own line is written anew.
    TapeSentence changed{info, tape_.sentences[static_cast<size_t>(index)].lead, {}};
    pushSentences(index, 1, {changed}, QStringLiteral("放送文の変更"));
    return std::nullopt;
}

std::optional<QString> RouteDocument::insertSentences(int index,
                                                      const std::vector<TapeInfo>& infos) {
    if (index < 0 || index > sentenceCount()) return QStringLiteral("その位置には挿入できません。");
    // The sentences are collected first and pushed together, so one refused text means that none
    // is inserted. An empty list counts as done and adds no undo step.
    std::vector<TapeSentence> added;
    for (const TapeInfo& info : infos) {
        if (auto refusal = sentenceRefusal(info.Text, tape_.encoding)) return refusal;
        added.push_back({info, {}, {}});
    }
    if (added.empty()) return std::nullopt;
    pushSentences(index, 0, std::move(added), QStringLiteral("放送文の挿入"));
    return std::nullopt;
}

std::optional<QString> RouteDocument::deleteSentences(int index, int count) {
    if (index < 0 || count < 1 || index + count > sentenceCount()) {
        return QStringLiteral("その放送文はありません。");
    }
    pushSentences(index, count, {}, QStringLiteral("放送文の削除"));
    return std::nullopt;
}

std::optional<QString> RouteDocument::moveSentences(int index, int count, int delta) {
    if (!validMove(sentenceCount(), index, count, delta))
        return QStringLiteral("その先には移せません。");
    if (delta == 0) return std::nullopt;
    int first = 0;
    std::vector<TapeSentence> sentences = moved(tape_.sentences, index, count, delta, first);
    const auto span = static_cast<int>(sentences.size());
    pushSentences(first, span, std::move(sentences), QStringLiteral("放送文の移動"));
    return std::nullopt;
}

int RouteDocument::makeSentencesFromNames() {
    // Only the number of stepping sentences counts, not their texts. With 5 stops and 1 such
    // sentence the loop runs over rows 2 to 4 and adds 3; with none it starts at row 1, as the
    // first stop needs no step.
    const auto stepping =
        static_cast<int>(std::count_if(tape_.sentences.begin(), tape_.sentences.end(),
                                       [](const TapeSentence& s) { return s.info.StepFlag == 1; }));
    std::vector<TapeSentence> added;
    // Stop n + 1 (row n, from 0) is reached by the n-th stepping sentence.
    for (int row = stepping + 1; row < rowCount(); ++row) {
        const TapeInfo info{QStringLiteral("次は、%1です。").arg(speakable(record(row).name)), 1,
                            0};
        added.push_back({info, {}, {}});
    }
    const auto count = static_cast<int>(added.size());
    if (count > 0) {
        pushSentences(sentenceCount(), 0, std::move(added), QStringLiteral("停留所名から作成"));
    }
    return count;
}

std::optional<std::pair<int, int>> RouteDocument::cellOfFinding(const FareFinding& finding) {
    // Findings count rows from 1 and the table from 0, so a finding on row 3 leads to row 2. A row
    // below 1 stands for the whole file.
    if (finding.row < 1) return std::nullopt;
    return std::pair{finding.row - 1,
                     finding.column > 0 ? columnOfCol(finding.column) : kNameColumn};
}

// Called by RowsCommand for redo and undo alike. The signals come after the vector has changed,
// because a slot may read the new rows at once.
void RouteDocument::replaceRows(int first, int removed, const std::vector<FareRecord>& rows) {
    records_.erase(records_.begin() + first, records_.begin() + first + removed);
    records_.insert(records_.begin() + first, rows.begin(), rows.end());
    emit rowsReplaced(first, removed, static_cast<int>(rows.size()));
    forgetCheck();
}

void RouteDocument::replaceSentences(int first, int removed,
                                     const std::vector<TapeSentence>& sentences) {
    auto& all = tape_.sentences;
    all.erase(all.begin() + first, all.begin() + first + removed);
    all.insert(all.begin() + first, sentences.begin(), sentences.end());
    // The check stays valid here, since it runs on the fare bytes and sentences are no part of
    // them.
    emit sentencesReplaced(first, removed, static_cast<int>(sentences.size()));
}

void RouteDocument::swapTape(TapeText& tape, QString& path) {
    // Counted before the swap, as sentenceCount() gives the new number afterwards and the signal
    // needs both.
    const int removed = sentenceCount();
    std::swap(tape_, tape);
    std::swap(tapePath_, path);
    emit sentencesReplaced(0, removed, sentenceCount());
    emit pathsChanged();
}

void RouteDocument::pushRows(int first, int removed, std::vector<FareRecord> rows,
                             const QString& text) {
    // The old rows must be copied before the push, which runs redo() at once and overwrites them
    // in records_. An insertion has removed 0 and copies nothing.
    std::vector<FareRecord> before(records_.begin() + first, records_.begin() + first + removed);
    undo_.push(new RowsCommand(*this, first, std::move(before), std::move(rows), text));
}

void RouteDocument::pushSentences(int first, int removed, std::vector<TapeSentence> sentences,
                                  const QString& text) {
    std::vector<TapeSentence> before(tape_.sentences.begin() + first,
                                     tape_.sentences.begin() + first + removed);
    undo_.push(new SentencesCommand(*this, first, std::move(before), std::move(sentences), text));
}

const FareCheck& RouteDocument::check() const {
    // The result is kept until forgetCheck() drops it, which also ends the returned reference.
    // Callers must not hold it across a change of the stops.
    if (!check_) check_ = checkFareBytes(fareBytes());
    return *check_;
}

void RouteDocument::forgetCheck() {
    // Call this after records_ has changed: a slot that answers the signal with check() makes the
    // new result from the records as they stand then.
    check_.reset();
    emit checkChanged();
}
