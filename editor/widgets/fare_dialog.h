#pragma once

#include <optional>
#include <vector>

#include <QDialog>

#include "control/fare_records.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

// 運賃を作成: a fare rule entered by hand (each stop's distance and a band table, or each
// stop's zone and a fare per zone difference), the fares the generator makes from it shown
// before anything is replaced. The window takes preview() once the dialog is accepted.
class FareDialog final : public QDialog {
    Q_OBJECT

  public:
    FareDialog(std::vector<FareRecord> stops, QWidget* parent = nullptr);

    // Makes the preview from what is entered; false, with the reason shown, when there is none.
    bool makePreview();
    const std::vector<FareRecord>& preview() const { return preview_; }

    QTabWidget* Rule = nullptr;
    // Distances per stop and bands; zones per stop and fares per difference.
    QTableWidget* Distances = nullptr;
    QTableWidget* Bands = nullptr;
    QTableWidget* Zones = nullptr;
    QTableWidget* Differences = nullptr;
    QTableWidget* Preview = nullptr;
    QPushButton* PreviewButton = nullptr;
    QPushButton* ApplyButton = nullptr;

  private:
    void showPreview();
    void ruleChanged();
    void accept() override;

    std::vector<FareRecord> stops_;
    std::vector<FareRecord> preview_;
    QLabel* reason_ = nullptr;
};
