#pragma once

#include <set>
#include <utility>

#include <QAbstractTableModel>

class RouteDocument;

// The stops of a route as the table shows them: the document's rows and columns as they are
// (route_cells.h), a fare of -1 blank as on the board, and the cells the check finds fault
// with marked. Edits go to the document, which refuses what it cannot store.
class StopsModel final : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit StopsModel(RouteDocument& document, QObject* parent = nullptr);

    // Fares 41 to 150 stay out of the table until asked for.
    void setAllColumns(bool all);
    bool allColumns() const { return allColumns_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  signals:
    // An edit the document would not take, with its reason.
    void refused(const QString& reason);

  private:
    void markProblems();

    RouteDocument& document_;
    bool allColumns_ = false;
    std::set<std::pair<int, int>> problemCells_;
    bool problemsKnown_ = false;
};
