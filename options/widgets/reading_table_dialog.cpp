/*
 * Edits a file of readings as a two-column table. The constructor builds the widgets and loads the
 * file once; adding and removing then change only the table. OK turns the rows into checked
 * entries, writes them all and closes, while a bad row or a failed write shows a message and keeps
 * the dialog open with the user's work. The trial button puts one row through the same check and
 * conversion before it is spoken.
 */
#include "options/widgets/reading_table_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/platform_ports.h"

namespace {
constexpr int kSurfaceColumn = 0;
constexpr int kReadingColumn = 1;
const QString kTitle = QStringLiteral("読みの辞書");
}  // namespace

ReadingTableDialog::ReadingTableDialog(QString path, MessageHost& messages,
                                       std::function<void(const QString&)> trySpeak,
                                       QWidget* parent)
    : QDialog(parent), path_(std::move(path)), messages_(messages), trySpeak_(std::move(trySpeak)) {
    setWindowTitle(kTitle);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* lblPath = new QLabel(path_, this);
    lblPath->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lblPath);
    table_ = new QTableWidget(0, 2, this);
    table_->setHorizontalHeaderLabels({QStringLiteral("表記"), QStringLiteral("読み")});
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setMinimumSize(420, 260);
    layout->addWidget(table_);
    lblSkipped_ = new QLabel(this);
    lblSkipped_->setWordWrap(true);
    lblSkipped_->hide();
    layout->addWidget(lblSkipped_);

    auto* row = new QHBoxLayout;
    cmdAdd_ = new QPushButton(QStringLiteral("追加"), this);
    cmdRemove_ = new QPushButton(QStringLiteral("削除"), this);
    cmdTry_ = new QPushButton(QStringLiteral("試聴"), this);
    // The function may be empty when there is no voice; the button is then disabled, and
    // cmdTry_Click tests again before calling.
    cmdTry_->setEnabled(static_cast<bool>(trySpeak_));
    cmdOk_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOk_->setDefault(true);
    cmdCancel_ = new QPushButton(QStringLiteral("キャンセル"), this);
    row->addWidget(cmdAdd_);
    row->addWidget(cmdRemove_);
    row->addWidget(cmdTry_);
    row->addStretch(1);
    row->addWidget(cmdOk_);
    row->addWidget(cmdCancel_);
    layout->addLayout(row);

    connect(cmdAdd_, &QPushButton::clicked, this, &ReadingTableDialog::cmdAdd_Click);
    connect(cmdRemove_, &QPushButton::clicked, this, &ReadingTableDialog::cmdRemove_Click);
    connect(cmdTry_, &QPushButton::clicked, this, &ReadingTableDialog::cmdTry_Click);
    connect(cmdOk_, &QPushButton::clicked, this, &ReadingTableDialog::cmdOk_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);

    // Has to come last, because load fills table_ and lblSkipped_.
    load();
}

// Appends to the table without clearing it, which is right only for the single call from the
// constructor.
void ReadingTableDialog::load() {
    const ReadingFile file = readReadingFile(path_);
    for (const ReadingEntry& entry : file.entries) {
        // The count before the insertion is the index of the new last row: with 3 rows the new one
        // is row 3.
        const int row = table_->rowCount();
        table_->insertRow(row);
        table_->setItem(row, kSurfaceColumn, new QTableWidgetItem(entry.surface));
        table_->setItem(row, kReadingColumn, new QTableWidgetItem(entry.reading));
    }
    // What could not be shown is lost at OK, so the user is told before.
    QStringList notes;
    // A failure and skipped lines are collected together, and entries that were read are still
    // shown beside them.
    if (!file.failure.isEmpty()) {
        notes.append(QStringLiteral("ファイルを読めません: ") + file.failure);
    }
    for (const SkippedReadingLine& line : file.skipped) {
        // This number is the line in the file, while the messages for bad entries count rows of
        // the table; the two differ once a line has been skipped.
        notes.append(QStringLiteral("%1行目: %2").arg(line.line).arg(line.reason));
    }
    if (!notes.isEmpty()) {
        lblSkipped_->setText(
            QStringLiteral("次の行は使えないため表にありません（OKで消えます）\n") +
            notes.join(u'\n'));
        lblSkipped_->show();
    }
}

void ReadingTableDialog::cmdAdd_Click() {
    const int row = table_->rowCount();
    table_->insertRow(row);
    // Both cells need an item of their own: editItem below opens the editor on an existing item,
    // and a new row has none.
    table_->setItem(row, kSurfaceColumn, new QTableWidgetItem);
    table_->setItem(row, kReadingColumn, new QTableWidgetItem);
    table_->setCurrentCell(row, kSurfaceColumn);
    table_->editItem(table_->item(row, kSurfaceColumn));
}

void ReadingTableDialog::cmdRemove_Click() {
    // currentRow is -1 when no cell is current, as in an empty table.
    const int row = table_->currentRow();
    if (row >= 0) {
        table_->removeRow(row);
    }
}

// The reading in the frame the announcements say names in, as the voice would say it there.
void ReadingTableDialog::cmdTry_Click() {
    const int row = table_->currentRow();
    if (row < 0 || !trySpeak_) {
        return;
    }
    const QString surface = cellText(row, kSurfaceColumn);
    const QString reading = cellText(row, kReadingColumn);
    // The same check as at OK, so a row that is refused here would be refused there too. The
    // conversion to katakana below runs only on a reading that passed.
    if (const std::optional<QString> problem = readingEntryProblem(surface, reading)) {
        tell(QStringLiteral("%1行目: %2").arg(row + 1).arg(*problem));
        return;
    }
    trySpeak_(QStringLiteral("次は、") + katakanaReading(reading) + QStringLiteral("です。"));
}

// Only a successful write reaches accept. The other two ways out return with the table untouched,
// so the user can correct it and press OK again.
void ReadingTableDialog::cmdOk_Click() {
    const std::optional<std::vector<ReadingEntry>> entries = rowsAsEntries();
    if (!entries) {
        return;
    }
    QString failure;
    if (!writeReadingFile(path_, *entries, &failure)) {
        // Both values go in through one call to arg, so a path that itself contains "%2" is not
        // filled with the failure text, as it would be with two chained calls.
        tell(QStringLiteral("%1 に保存できません。\n%2").arg(path_, failure));
        return;
    }
    accept();
}

// Stops at the first bad row and returns nullopt. That differs from an empty list, which a table
// without entries gives and which cmdOk_Click does write.
std::optional<std::vector<ReadingEntry>> ReadingTableDialog::rowsAsEntries() {
    std::vector<ReadingEntry> entries;
    for (int row = 0; row < table_->rowCount(); ++row) {
        const QString surface = cellText(row, kSurfaceColumn);
        const QString reading = cellText(row, kReadingColumn);
        // A row left empty after 追加 is no entry.
        if (surface.isEmpty() && reading.isEmpty()) {
            // A row with just one cell filled is not skipped; it goes on to the check below.
            continue;
        }
        if (const std::optional<QString> problem = readingEntryProblem(surface, reading)) {
            table_->setCurrentCell(row, kSurfaceColumn);
            // Empty rows count too: if the first row is blank and the second is wrong, the message
            // says 2, as the table shows it.
            tell(QStringLiteral("%1行目: %2").arg(row + 1).arg(*problem));
            return std::nullopt;
        }
        // The file gets the reading in katakana, however it was typed; the cell on the screen is
        // not changed.
        entries.push_back({surface, katakanaReading(reading)});
    }
    return entries;
}

// A cell without an item reads as empty, and so does one holding only spaces, because the text is
// trimmed. Checks, trial and saving all go through here and so see the same text.
QString ReadingTableDialog::cellText(int row, int column) const {
    const QTableWidgetItem* item = table_->item(row, column);
    return item ? item->text().trimmed() : QString();
}

void ReadingTableDialog::tell(const QString& text) {
    messages_.show(text, kTitle, MessageIcon::Warning, MessageButtons::Ok);
}
