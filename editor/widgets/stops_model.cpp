/*
 * Presents the document's fare records to a table view without copying them. Reads go to the
 * document for each cell, edits go to it as text, and its signals are turned into the resets, row
 * changes and dataChanged calls a view expects. The only state kept here is the column choice and
 * a cache of the cells with problems, which is dropped when the check changes and rebuilt at the
 * next paint.
 */
#include "editor/widgets/stops_model.h"

#include <QBrush>
#include <QColor>

#include "editor/route_cells.h"
#include "editor/route_document.h"

using namespace route_cells;

namespace {

constexpr int kShownFares = 40;
const QColor kProblemBackground(0xFF, 0xC8, 0xC8);

}  // namespace

StopsModel::StopsModel(RouteDocument& document, QObject* parent)
    : QAbstractTableModel(parent), document_(document) {
    connect(&document_, &RouteDocument::documentReset, this, [this] {
        beginResetModel();
        // Dropped inside the reset, so that the view does not read marks of the former route
        // afterwards.
        problemsKnown_ = false;
        endResetModel();
    });
    connect(&document_, &RouteDocument::rowsReplaced, this,
            [this](int first, int removed, int inserted) {
                // The table is told of the rows as they now stand; rows only exchanged for
                // others of the same count need no insertion or removal, and keep the
                // selection where it is.
                const int same = std::min(removed, inserted);
                // Only the difference in count is told as removed or inserted. With first 2,
                // removed 3 and inserted 1, rows 3 to 4 go and row 2 is reported as changed; with
                // removed 1 and inserted 3, rows 3 to 4 are new.
                if (removed > inserted) {
                    beginRemoveRows({}, first + inserted, first + removed - 1);
                    endRemoveRows();
                } else if (inserted > removed) {
                    beginInsertRows({}, first + removed, first + inserted - 1);
                    endInsertRows();
                }
                if (same > 0) {
                    emit dataChanged(index(first, 0), index(first + same - 1, columnCount() - 1));
                }
            });
    connect(&document_, &RouteDocument::checkChanged, this, [this] {
        // The marks of the whole table may move with any edit: a ticket number changed on
        // one stop makes another stop's fare wrong.
        problemsKnown_ = false;
        // An empty table has no last row to name, hence the test.
        if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    });
}

void StopsModel::setAllColumns(bool all) {
    // Returning early spares the view a reset, which would clear its selection.
    if (all == allColumns_) return;
    beginResetModel();
    allColumns_ = all;
    endResetModel();
}

int StopsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : document_.rowCount();
}

int StopsModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // The narrow table only leaves the later fares out of view; they remain in the document.
    return allColumns_ ? kColumnCount : kFirstColColumn + kShownFares;
}

// Findings that belong to no single cell are passed over, and several on one cell make one mark.
void StopsModel::markProblems() {
    problemCells_.clear();
    for (const FareFinding& finding : document_.check().problems) {
        if (const auto cell = RouteDocument::cellOfFinding(finding)) problemCells_.insert(*cell);
    }
    problemsKnown_ = true;
}

QVariant StopsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
        case Qt::DisplayRole: {
            const FareRecord& record = document_.record(row);
            // Only the display is blank; EditRole below still takes its text from the document.
            if (column >= kFirstColColumn && record.Cols[column - kFirstColColumn] == -1) {
                return QString();
            }
            return cellText(record, column);
        }
        case Qt::EditRole:
            return document_.cellText(row, column);
        case Qt::TextAlignmentRole:
            return column == kNameColumn ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                         : int(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::BackgroundRole: {
            // data() is const, but the marks are worked out on first need, once for all cells
            // until the next change.
            if (!problemsKnown_) const_cast<StopsModel*>(this)->markProblems();
            if (problemCells_.count({row, column}) != 0) return QBrush(kProblemBackground);
            return {};
        }
        default:
            return {};
    }
}

QVariant StopsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    if (section < kFirstColColumn) return columnName(section);
    // Fares are counted from 1, so the column at kFirstColColumn is headed "1".
    return QString::number(section - kFirstColColumn + 1);
}

Qt::ItemFlags StopsModel::flags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

// The document judges the text; a refusal is passed on by signal, and false tells the view that
// nothing was stored.
bool StopsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    if (const auto refusal = document_.setCell(index.row(), index.column(), value.toString())) {
        emit refused(*refusal);
        return false;
    }
    return true;
}
