#pragma once

#include <QTableView>

#include "editor/route_cells.h"

// The stops table with a spreadsheet's keys: typing replaces the current cell, F2 or a
// double-click edits it, Enter commits and moves down, Tab moves right, Delete clears the
// selection, Ctrl+C and Ctrl+V copy and paste blocks as tab-separated text. What the keys do
// to the route is asked of the window through the signals, which asks the document.
class StopsView final : public QTableView {
    Q_OBJECT

  public:
    explicit StopsView(QWidget* parent = nullptr);

    // The selection's bounding block, or the current cell alone.
    route_cells::CellRect selectedBlock() const;
    void selectBlock(const route_cells::CellRect& block);

  signals:
    void clearRequested();
    void copyRequested();
    void pasteRequested();
    // A name refused in the cell editor, with the reason.
    void nameRefused(const QString& reason);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

  private:
    void moveCurrent(int rowDelta, int columnDelta);
};
