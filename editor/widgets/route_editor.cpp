/*
 * Joins the route document to the stops table, the list of findings, the board and the sentences
 * tab. Actions take the selected block, ask the document for the change, and then either show its
 * refusal or select the rows concerned. The document's signals drive the display: a new check or a
 * reset refreshes findings and board, and a change of path or modified state refreshes the title.
 * The board also follows the current cell and the late-night box.
 */
#include "editor/widgets/route_editor.h"

#include <optional>
#include <utility>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QListWidget>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "editor/board_stop.h"
#include "editor/route_cells.h"
#include "editor/route_files.h"
#include "editor/tab_block.h"
#include "editor/widgets/board_view.h"
#include "editor/widgets/sentences_tab.h"
#include "editor/widgets/stops_model.h"
#include "editor/widgets/stops_view.h"

using namespace route_cells;

namespace {

// Row and column of the cell a finding points to, stored on its list item by showProblems and read
// back by problemClicked.
constexpr int kRowRole = Qt::UserRole;
constexpr int kColumnRole = Qt::UserRole + 1;

// Rows count from 0 in the document and from 1 in the text, so row 0 is shown as 1. A finding
// without a cell is said to concern the whole file.
QString findingText(const FareFinding& finding, const QString& kind) {
    const auto cell = RouteDocument::cellOfFinding(finding);
    const QString place =
        cell ? QStringLiteral("%1 行目 %2").arg(cell->first + 1).arg(columnName(cell->second))
             : QStringLiteral("ファイル全体");
    return QStringLiteral("%1　%2: %3").arg(kind, place, finding.what);
}

}  // namespace

RouteEditor::RouteEditor(EditorHost& host, const OptionSource& options, QWidget* parent)
    : QMainWindow(parent), host_(host), options_(options) {
    model_ = new StopsModel(document_, this);
    stops_ = new StopsView(this);
    stops_->setModel(model_);
    stops_->setColumnWidth(kNameColumn, 150);
    stops_->setColumnWidth(kSeiriColumn, 80);
    problems_ = new QListWidget(this);
    board_ = new BoardView(this);
    sentences_ = new SentencesTab(document_, this);

    auto* stopsSplit = new QSplitter(Qt::Vertical, this);
    stopsSplit->addWidget(stops_);
    stopsSplit->addWidget(problems_);
    stopsSplit->setStretchFactor(0, 4);
    stopsSplit->setStretchFactor(1, 1);
    tabs_ = new QTabWidget(this);
    tabs_->addTab(stopsSplit, QStringLiteral("停留所と運賃"));
    tabs_->addTab(sentences_, QStringLiteral("放送文"));
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(tabs_);
    split->addWidget(board_);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    setCentralWidget(split);
    createMenus();

    connect(stops_, &StopsView::copyRequested, this, &RouteEditor::copyCells);
    connect(stops_, &StopsView::pasteRequested, this, &RouteEditor::pasteCells);
    connect(stops_, &StopsView::clearRequested, this, &RouteEditor::clearCells);
    connect(stops_, &StopsView::nameRefused, this, &RouteEditor::refused);
    connect(model_, &StopsModel::refused, this, &RouteEditor::refused);
    connect(sentences_, &SentencesTab::refused, this, &RouteEditor::refused);
    connect(sentences_, &SentencesTab::told, this,
            [this](const QString& text) { statusBar()->showMessage(text, 5000); });
    // The selection model belongs to the model set above, so this must come after setModel;
    // setting another model later would bring a new selection model without this connection.
    connect(stops_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &RouteEditor::showBoard);
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        // The columns shown anew take their default widths.
        stops_->setColumnWidth(kNameColumn, 150);
        stops_->setColumnWidth(kSeiriColumn, 80);
        showBoard();
    });
    connect(board_, &BoardView::lateNightToggled, this, &RouteEditor::showBoard);
    connect(problems_, &QListWidget::itemClicked, this, &RouteEditor::problemClicked);
    connect(problems_, &QListWidget::itemActivated, this, &RouteEditor::problemClicked);
    connect(&document_, &RouteDocument::checkChanged, this, [this] {
        showProblems();
        showBoard();
    });
    connect(&document_, &RouteDocument::documentReset, this, [this] {
        showProblems();
        showBoard();
        showTitle();
    });
    connect(&document_, &RouteDocument::modifiedChanged, this, &RouteEditor::showTitle);
    connect(&document_, &RouteDocument::pathsChanged, this, &RouteEditor::showTitle);

    resize(1400, 760);
    // The signals above report changes only, so the first state is shown by hand.
    showTitle();
    showProblems();
    showBoard();
}

RouteEditor::~RouteEditor() = default;

void RouteEditor::setSpeech(std::function<void(const QString&)> speak, const QString& whyNone) {
    sentences_->setSpeech(std::move(speak), whyNone);
}

void RouteEditor::showTitle() {
    const QString path = document_.farePath();
    const QString name = path.isEmpty() ? QStringLiteral("無題") : QFileInfo(path).fileName();
    // Qt replaces [*] with the modified mark while setWindowModified is true, and with nothing
    // otherwise.
    setWindowTitle(name + QStringLiteral("[*] - 路線データの編集"));
    setWindowModified(document_.isModified());
}

// Lists problems first and notes after them. The line saying there are no problems goes into texts
// alone, so shown is then empty; a document without rows gets no line whatever.
void RouteEditor::showProblems() {
    struct Shown {
        QString text;
        bool problem;
        std::optional<std::pair<int, int>> cell;
    };
    std::vector<Shown> shown;
    QStringList texts;
    const FareCheck& check = document_.check();
    auto add = [&](const FareFinding& finding, const QString& kind, bool problem) {
        shown.push_back(
            {findingText(finding, kind), problem, RouteDocument::cellOfFinding(finding)});
        texts << shown.back().text;
    };
    for (const FareFinding& finding : check.problems) add(finding, QStringLiteral("問題"), true);
    for (const FareFinding& finding : check.notes) add(finding, QStringLiteral("注意"), false);
    if (texts.isEmpty() && document_.rowCount() > 0) texts << QStringLiteral("問題はありません。");
    // Most edits leave the findings as they were; filling the list anew lays out every line,
    // which on a long route full of notes costs more than the edit and its check.
    if (texts == shownFindings_) return;
    // The text carries the kind, the row and the column name, so comparing texts also notices a
    // finding that has moved to another cell.
    shownFindings_ = texts;
    problems_->clear();
    for (const Shown& finding : shown) {
        auto* item = new QListWidgetItem(finding.text, problems_);
        // Notes are greyed so that the problems stand out.
        if (!finding.problem) item->setForeground(QColor(0x60, 0x60, 0x60));
        if (finding.cell) {
            item->setData(kRowRole, finding.cell->first);
            item->setData(kColumnRole, finding.cell->second);
        }
    }
    // This line gets no cell data, so a click on it leads nowhere.
    if (shown.empty() && !texts.isEmpty()) problems_->addItem(texts.front());
}

void RouteEditor::problemClicked(QListWidgetItem* item) {
    const QVariant row = item->data(kRowRole);
    // A finding on the whole file has no row stored, and there is no cell to go to.
    if (!row.isValid()) return;
    const int column = item->data(kColumnRole).toInt();
    // A fare past the 40 shown needs the other columns to be seen.
    if (column >= model_->columnCount()) AllColumns->setChecked(true);
    // Comes after the columns may have been widened, so that the cell to select is among those
    // shown.
    stops_->selectBlock({row.toInt(), column, 1, 1});
    stops_->scrollTo(model_->index(row.toInt(), column));
    stops_->setFocus();
}

void RouteEditor::showBoard() {
    const QModelIndex current = stops_->currentIndex();
    // The row is compared with the document too, since the view may still hold an index from
    // before rows were removed.
    if (!current.isValid() || current.row() >= document_.rowCount()) {
        board_->showNothing();
        return;
    }
    BoardStopRequest request;
    request.row = current.row();
    request.lateNight = board_->lateNight();
    request.routeText = route_files::routeOf(document_.farePath());
    board_->showStop(boardStop(document_.records(), request, options_));
}

void RouteEditor::refused(const QString& reason) {
    // The status bar keeps the reason in sight for eight seconds; the message box is modal and
    // waits for the user.
    statusBar()->showMessage(reason, 8000);
    host_.tell(reason, MessageIcon::Warning);
}

void RouteEditor::tellNotes(const QStringList& notes) {
    // Several notes make one message, a line each, and no notes make none.
    if (!notes.isEmpty()) host_.tell(notes.join(u'\n'), MessageIcon::Information);
}

void RouteEditor::putCurrentAtFirstFare() {
    // The table gets the focus even when it has no rows.
    stops_->setFocus();
    if (document_.rowCount() == 0) return;
    stops_->selectBlock({0, columnOfCol(1), 1, 1});
    // Scrolls to the first column and not to the selected fare, so the start of the row is in
    // view.
    stops_->scrollTo(model_->index(0, 0));
}

void RouteEditor::copyCells() {
    const CellRect block = stops_->selectedBlock();
    // Nothing selected leaves the clipboard as it was.
    if (block.rowCount == 0) return;
    QApplication::clipboard()->setText(document_.copyText(block));
}

void RouteEditor::pasteCells() {
    const QModelIndex current = stops_->currentIndex();
    // Taken before the paste, which may alter the selection; the same corner is used afterwards to
    // select what was pasted.
    const CellRect at = stops_->selectedBlock();
    if (!current.isValid() || at.rowCount == 0) return;
    const QString text = QApplication::clipboard()->text();
    if (const auto refusal = document_.paste(at.row, at.column, text)) {
        refused(*refusal);
        return;
    }
    // The text is parsed here only for the size of the pasted block. Rows may differ in length, so
    // the widest counts: rows of 3 and 1 cells select 2 rows by 3 columns. Empty text still
    // selects one cell.
    const std::vector<QStringList> rows = tab_block::parse(text);
    int columns = 1;
    for (const QStringList& row : rows) columns = std::max(columns, int(row.size()));
    stops_->selectBlock({at.row, at.column, std::max<int>(1, int(rows.size())), columns});
}

void RouteEditor::clearCells() {
    const CellRect block = stops_->selectedBlock();
    if (block.rowCount == 0) return;
    if (const auto refusal = document_.clearCells(block)) refused(*refusal);
}

// Selects whole rows after an edit of rows and keeps the current column, so that the next command
// acts on them. The range is cut at the end of the document: first 4 and count 3 in 6 rows select
// rows 4 and 5.
void RouteEditor::keepCurrentRows(int first, int count) {
    if (document_.rowCount() == 0 || count == 0) return;
    // An invalid index has column -1, which becomes the first column.
    const int column = std::max(0, stops_->currentIndex().column());
    const int last = std::min(first + count, document_.rowCount()) - 1;
    const QModelIndex from = model_->index(first, column);
    // Must come before the selection below, because setting the current index changes the
    // selection itself.
    stops_->setCurrentIndex(from);
    stops_->selectionModel()->select(
        QItemSelection(model_->index(first, 0), model_->index(last, model_->columnCount() - 1)),
        QItemSelectionModel::ClearAndSelect);
}

void RouteEditor::insertRowsClicked() {
    const CellRect block = stops_->selectedBlock();
    // With nothing selected one row is added at the end. Otherwise as many rows as are selected go
    // in at the top of the block: with rows 2 to 4 selected, three rows are inserted at row 2.
    const int row = block.rowCount == 0 ? document_.rowCount() : block.row;
    const int count = std::max(1, block.rowCount);
    if (const auto refusal = document_.insertRows(row, count)) {
        refused(*refusal);
        return;
    }
    keepCurrentRows(row, count);
}

void RouteEditor::deleteRowsClicked() {
    const CellRect block = stops_->selectedBlock();
    if (block.rowCount == 0) return;
    if (const auto refusal = document_.deleteRows(block.row, block.rowCount)) {
        refused(*refusal);
        return;
    }
    // Selects the row that has moved up into the gap, or the last one when the end was deleted:
    // with rows 8 and 9 of 10 gone, row 7 is selected. When no rows remain the index is -1, but
    // keepCurrentRows returns before using it.
    keepCurrentRows(std::min(block.row, document_.rowCount() - 1), 1);
}

void RouteEditor::moveRowsClicked(int delta) {
    const CellRect block = stops_->selectedBlock();
    if (block.rowCount == 0) return;
    if (const auto refusal = document_.moveRows(block.row, block.rowCount, delta)) {
        refused(*refusal);
        return;
    }
    // The selection travels with the rows, so repeating the command moves the same ones further.
    keepCurrentRows(block.row + delta, block.rowCount);
}

void RouteEditor::closeEvent(QCloseEvent* event) {
    // Accepting lets the window close and ignoring keeps it open, so the answer of maySetAside
    // decides.
    if (maySetAside()) {
        event->accept();
    } else {
        event->ignore();
    }
}
