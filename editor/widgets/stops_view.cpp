/*
 * Turns keys pressed in the stops table into steps of the current cell or into signals, and ends
 * cell edits so that the table moves on without opening another editor. While a cell is being
 * edited, the delegate's event filter sees the keys first. It emits commitData and then
 * closeEditor, with a hint that the view's own closeEditor turns into a step. With no editor open,
 * keyPressEvent handles the keys that reach it. Both ways share moveCurrent, which stops at the
 * table's edges.
 */
#include "editor/widgets/stops_view.h"

#include <algorithm>

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QToolTip>

using namespace route_cells;

namespace {

// The cell editor. A name the code page cannot hold is never committed: Enter and Tab are
// held back with the character named, so that the person can mend it where they typed it.
class CellDelegate final : public QStyledItemDelegate {
  public:
    explicit CellDelegate(StopsView& view) : QStyledItemDelegate(&view), view_(view) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The event filter is handed only the editor widget, not the cell's index, so an editor of
        // the name column carries its mark as a dynamic property.
        if (auto* line = qobject_cast<QLineEdit*>(editor); line && index.column() == kNameColumn) {
            line->setProperty("hakobeNameEditor", true);
        }
        return editor;
    }

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* line = qobject_cast<QLineEdit*>(object);
        if (line == nullptr || event->type() != QEvent::KeyPress) {
            return QStyledItemDelegate::eventFilter(object, event);
        }
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (!enter && key != Qt::Key_Tab && key != Qt::Key_Backtab) {
            return QStyledItemDelegate::eventFilter(object, event);
        }
        if (line->property("hakobeNameEditor").toBool()) {
            if (const auto refusal = nameRefusal(line->text())) {
                QToolTip::showText(line->mapToGlobal(QPoint(0, line->height())), *refusal, line);
                emit view_.nameRefused(*refusal);
                return true;
            }
        }
        // Enter is taken here, so that it commits once and never reaches the table as a
        // second move down.
        emit commitData(line);
        // The hint carries the direction to StopsView::closeEditor: SubmitModelCache stands for
        // Enter and steps down, the other two stand for Tab and Backtab and step right and left.
        // The commit comes first because it reads the text from the editor that this signal
        // closes.
        emit closeEditor(line, enter                ? QAbstractItemDelegate::SubmitModelCache
                               : key == Qt::Key_Tab ? QAbstractItemDelegate::EditNextItem
                                                    : QAbstractItemDelegate::EditPreviousItem);
        return true;
    }

  private:
    StopsView& view_;
};

}  // namespace

StopsView::StopsView(QWidget* parent) : QTableView(parent) {
    setItemDelegate(new CellDelegate(*this));
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    // Keeps what the user selects one rectangle, so that selectedBlock's bounding block holds no
    // unselected cells.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setTabKeyNavigation(false);
    horizontalHeader()->setDefaultSectionSize(44);
    verticalHeader()->setDefaultSectionSize(22);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

// Gives the smallest rectangle that holds every selected cell, as top row, left column and the two
// counts: cells (2, 1) and (4, 3) give {2, 1, 3, 3}. A caller must expect zero counts, which come
// back when there is neither a selection nor a current cell.
CellRect StopsView::selectedBlock() const {
    // A view has no selection model until a model is set.
    const QModelIndexList cells =
        selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    if (cells.isEmpty()) {
        const QModelIndex current = currentIndex();
        if (!current.isValid()) return {0, 0, 0, 0};
        return {current.row(), current.column(), 1, 1};
    }
    // Qt gives the selected indexes in no promised order, so the first cell is only a starting
    // value and every cell is compared.
    int top = cells.front().row(), bottom = top;
    int left = cells.front().column(), right = left;
    for (const QModelIndex& cell : cells) {
        top = std::min(top, cell.row());
        bottom = std::max(bottom, cell.row());
        left = std::min(left, cell.column());
        right = std::max(right, cell.column());
    }
    return {top, left, bottom - top + 1, right - left + 1};
}

// Does nothing unless both corners are cells of the model. An empty block ends here too: {0, 0, 0,
// 0} puts the last corner at row -1, column -1.
void StopsView::selectBlock(const CellRect& block) {
    if (!model()) return;
    const QModelIndex first = model()->index(block.row, block.column);
    const QModelIndex last =
        model()->index(block.row + block.rowCount - 1, block.column + block.columnCount - 1);
    if (!first.isValid() || !last.isValid()) return;
    // This replaces the selection with the one cell, so it must come before the select call, or
    // the block would shrink to its first cell.
    setCurrentIndex(first);
    selectionModel()->select(QItemSelection(first, last), QItemSelectionModel::ClearAndSelect);
}

void StopsView::moveCurrent(int rowDelta, int columnDelta) {
    if (!model()) return;
    const QModelIndex current = currentIndex();
    // A valid current cell also means at least one row and one column, so the upper bounds given
    // to clamp below are never under 0.
    if (!current.isValid()) return;
    // With 10 rows and the last one current, a step down gives clamp(10, 0, 9) = 9 and the cell
    // stays where it is.
    const int row = std::clamp(current.row() + rowDelta, 0, model()->rowCount() - 1);
    const int column = std::clamp(current.column() + columnDelta, 0, model()->columnCount() - 1);
    const QModelIndex next = model()->index(row, column);
    setCurrentIndex(next);
    selectionModel()->select(next, QItemSelectionModel::ClearAndSelect);
}

void StopsView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        emit copyRequested();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        emit pasteRequested();
        return;
    }
    switch (event->key()) {
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            // With a modifier held, the key goes on to QTableView instead of clearing.
            if (event->modifiers() == Qt::NoModifier) {
                emit clearRequested();
                return;
            }
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            moveCurrent(event->modifiers() & Qt::ShiftModifier ? -1 : 1, 0);
            return;
        case Qt::Key_Tab:
            moveCurrent(0, 1);
            return;
        case Qt::Key_Backtab:
            moveCurrent(0, -1);
            return;
        default:
            break;
    }
    QTableView::keyPressEvent(event);
}

// The editor's own hints would open the next cell's editor; a spreadsheet only moves there.
void StopsView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // NoHint lets the base class put the editor away without a move of its own; the hint received
    // is acted on below.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    switch (hint) {
        case QAbstractItemDelegate::SubmitModelCache:
            moveCurrent(1, 0);
            break;
        case QAbstractItemDelegate::EditNextItem:
            moveCurrent(0, 1);
            break;
        case QAbstractItemDelegate::EditPreviousItem:
            moveCurrent(0, -1);
            break;
        // An edit given up with Escape comes as RevertModelCache and leaves the current cell in
        // place.
        default:
            break;
    }
    setFocus();
}
