/*
 * Builds fares for a list of stops from a rule typed into tables, and shows them before the dialog
 * hands them over. The tab in front decides which rule counts. makePreview reads that tab's
 * tables, gives the numbers to FareGenerator and leaves either new records in preview_ or a reason
 * in the label; showPreview draws the outcome. Editing a cell or changing the tab goes to
 * ruleChanged, which drops preview_ and disables the apply button until a preview succeeds again.
 */
#include "editor/widgets/fare_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "editor/fare_generator.h"
#include "editor/route_cells.h"
#include "platform/cp932.h"

namespace {

// Limits only what the preview table shows; preview_ holds the generator's records as they came.
constexpr int kPreviewFares = 40;
constexpr int kStartRows = 8;

QTableWidget* makeTable(QWidget* parent, const QStringList& headers, int rows) {
    auto* table = new QTableWidget(rows, static_cast<int>(headers.size()), parent);
    table->setHorizontalHeaderLabels(headers);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setDefaultSectionSize(22);
    return table;
}

// A table widget has no item for a cell nobody has filled, so a null item reads as empty text.
// Trimming makes a cell of spaces count as empty too.
QString textAt(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text().trimmed() : QString();
}

// The table takes ownership of the item and deletes the one it replaces.
void setText(QTableWidget* table, int row, int column, const QString& text, bool editable) {
    auto* item = new QTableWidgetItem(text);
    if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    table->setItem(row, column, item);
}

// A table with rows to add at the end and take away, for the bands and the differences.
QWidget* withRowButtons(QWidget* parent, QTableWidget* table) {
    auto* box = new QWidget(parent);
    auto* add = new QPushButton(QStringLiteral("行を追加"), box);
    auto* remove = new QPushButton(QStringLiteral("行を削除"), box);
    // The table is the context object of both connections, so they end with it and the captured
    // pointer is not used afterwards.
    QObject::connect(add, &QPushButton::clicked, table,
                     [table] { table->insertRow(table->rowCount()); });
    QObject::connect(remove, &QPushButton::clicked, table, [table] {
        // With no current row the last one goes. In an empty table that comes to -1, and nothing
        // is removed.
        const int row = table->currentRow() >= 0 ? table->currentRow() : table->rowCount() - 1;
        if (row >= 0) table->removeRow(row);
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table);
    layout->addLayout(buttons);
    return box;
}

// The table of stops and the rule table share the width 3 to 2.
QWidget* rulePage(QWidget* parent, QTableWidget* perStop, const QString& title, QWidget* table) {
    auto* page = new QWidget(parent);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(perStop, 3);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(title, page));
    right->addWidget(table);
    layout->addLayout(right, 2);
    return page;
}

}  // namespace

FareDialog::FareDialog(std::vector<FareRecord> stops, QWidget* parent)
    : QDialog(parent), stops_(std::move(stops)) {
    setWindowTitle(QStringLiteral("運賃を作成"));
    const int n = static_cast<int>(stops_.size());

    Rule = new QTabWidget(this);
    Distances = makeTable(this, {QStringLiteral("停留所名"), QStringLiteral("距離 (km)")}, n);
    Bands = makeTable(this, {QStringLiteral("km まで"), QStringLiteral("運賃")}, kStartRows);
    Zones = makeTable(this, {QStringLiteral("停留所名"), QStringLiteral("ゾーン")}, n);
    Differences =
        makeTable(this, {QStringLiteral("ゾーンの差"), QStringLiteral("運賃")}, kStartRows);
    // Row r stands for stops_[r] in both tables. The names are labels that cannot be edited, and
    // makePreview does not read them.
    for (int r = 0; r < n; ++r) {
        const QString name = cp932::decode(stops_[static_cast<size_t>(r)].name);
        setText(Distances, r, 0, name, false);
        setText(Zones, r, 0, name, false);
    }
    // The first stop starts at distance zero; the cell remains editable.
    if (n > 0) setText(Distances, 0, 1, QStringLiteral("0.0"), true);
    // The first column numbers the differences 0 to 7 for the reader; makePreview goes by the
    // position of the row.
    for (int d = 0; d < kStartRows; ++d) setText(Differences, d, 0, QString::number(d), false);
    // The distance page must stay the first tab, since makePreview takes index 0 for it and any
    // other index for the zones.
    Rule->addTab(
        rulePage(this, Distances, QStringLiteral("運賃表（乗車距離がこの km までならこの運賃）"),
                 withRowButtons(this, Bands)),
        QStringLiteral("距離から"));
    Rule->addTab(rulePage(this, Zones, QStringLiteral("ゾーンの差ごとの運賃（0 は同じゾーン内）"),
                          withRowButtons(this, Differences)),
                 QStringLiteral("ゾーンから"));

    QStringList previewHeaders{QStringLiteral("停留所名")};
    for (int k = 1; k <= kPreviewFares; ++k) previewHeaders << QString::number(k);
    Preview = new QTableWidget(0, kPreviewFares + 1, this);
    Preview->setHorizontalHeaderLabels(previewHeaders);
    Preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Preview->horizontalHeader()->setDefaultSectionSize(40);
    Preview->verticalHeader()->setDefaultSectionSize(22);
    PreviewButton = new QPushButton(QStringLiteral("プレビュー"), this);
    reason_ = new QLabel(this);
    reason_->setWordWrap(true);
    reason_->setStyleSheet(QStringLiteral("color: #C00000;"));
    auto* buttons = new QDialogButtonBox(this);
    ApplyButton =
        buttons->addButton(QStringLiteral("運賃を置き換える"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    // Nothing has been previewed yet, so there is nothing to apply.
    ApplyButton->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Rule, 3);
    auto* previewRow = new QHBoxLayout;
    previewRow->addWidget(PreviewButton);
    previewRow->addWidget(reason_, 1);
    layout->addLayout(previewRow);
    layout->addWidget(Preview, 2);
    layout->addWidget(buttons);
    resize(900, 640);

    connect(PreviewButton, &QPushButton::clicked, this, &FareDialog::showPreview);
    connect(buttons, &QDialogButtonBox::accepted, this, &FareDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // What is previewed must be what is applied: any change asks for a new preview.
    for (QTableWidget* table : {Distances, Bands, Zones, Differences}) {
        connect(table, &QTableWidget::itemChanged, this, &FareDialog::ruleChanged);
    }
    // The other tab holds another rule, so fares made from the first no longer match what is in
    // front.
    connect(Rule, &QTabWidget::currentChanged, this, &FareDialog::ruleChanged);
}

void FareDialog::ruleChanged() {
    // The emptied list is also the sign by which accept knows that the fares must be made again.
    preview_.clear();
    ApplyButton->setEnabled(false);
}

// The text in problem doubles as the error flag: the loops stop once it is set, so the user sees
// the first fault only, and the generator is not called with half-read input.
bool FareDialog::makePreview() {
    const FareGenerator generator(stops_);
    FareGenerator::Result result;
    QString problem;
    if (Rule->currentIndex() == 0) {
        std::vector<int> tenths;
        for (int r = 0; r < Distances->rowCount() && problem.isEmpty(); ++r) {
            const auto km = readKilometres(textAt(Distances, r, 1));
            if (!km)
                problem =
                    QStringLiteral("%1 行目の距離を km で入れてください（例 3.4）。").arg(r + 1);
            else
                tenths.push_back(*km);
        }
        std::vector<FareGenerator::DistanceBand> bands;
        for (int b = 0; b < Bands->rowCount() && problem.isEmpty(); ++b) {
            const QString upTo = textAt(Bands, b, 0), fare = textAt(Bands, b, 1);
            // A wholly blank row is passed over, so unused rows in the middle or at the end do no
            // harm; a row with just one of the two cells filled is refused below.
            if (upTo.isEmpty() && fare.isEmpty()) continue;
            const auto km = readKilometres(upTo);
            const auto yen = route_cells::readCellNumber(fare);
            // Emptiness of the fare is tested apart from readCellNumber, so a blank fare is
            // refused whatever number a blank cell reads as.
            if (!km || !yen || fare.isEmpty()) {
                problem =
                    QStringLiteral("運賃表の %1 行目に km と運賃を入れてください。").arg(b + 1);
            } else {
                bands.push_back({*km, *yen});
            }
        }
        if (problem.isEmpty()) result = generator.fromDistances(tenths, bands);
    } else {
        std::vector<int> zones;
        for (int r = 0; r < Zones->rowCount() && problem.isEmpty(); ++r) {
            const auto zone = route_cells::readCellNumber(textAt(Zones, r, 1));
            // Each stop needs a zone of its own, so a blank cell is refused here and not skipped
            // as in the band table.
            if (!zone || textAt(Zones, r, 1).isEmpty()) {
                problem = QStringLiteral("%1 行目のゾーン番号を入れてください。").arg(r + 1);
            } else {
                zones.push_back(*zone);
            }
        }
        std::vector<int16_t> fares;
        for (int d = 0; d < Differences->rowCount() && problem.isEmpty(); ++d) {
            const QString fare = textAt(Differences, d, 1);
            // The first blank fare ends the list, because fares[d] is the fare for a difference of
            // d and cannot have a gap. With rows 0, 1 and 3 filled, only the fares for 0 and 1 are
            // taken.
            if (fare.isEmpty()) break;
            const auto yen = route_cells::readCellNumber(fare);
            if (!yen)
                problem = QStringLiteral("ゾーンの差 %1 の運賃を入れてください。").arg(d);
            else
                fares.push_back(*yen);
        }
        if (problem.isEmpty()) result = generator.fromZones(zones, fares);
    }
    // The generator may refuse numbers that were read without trouble; its reason is shown in the
    // same label.
    if (problem.isEmpty() && result.refusal) problem = *result.refusal;
    // A failed attempt empties preview_, so fares from an earlier rule cannot be handed over.
    preview_ = problem.isEmpty() ? result.records : std::vector<FareRecord>{};
    reason_->setText(problem);
    ApplyButton->setEnabled(problem.isEmpty());
    return problem.isEmpty();
}

void FareDialog::showPreview() {
    const bool made = makePreview();
    // Filling the table would otherwise emit itemChanged for cell after cell.
    Preview->blockSignals(true);
    // After a failure the table drops to no rows, so old fares do not stand beside the reason.
    Preview->setRowCount(made ? static_cast<int>(preview_.size()) : 0);
    for (int r = 0; r < Preview->rowCount(); ++r) {
        const FareRecord& record = preview_[static_cast<size_t>(r)];
        setText(Preview, r, 0, cp932::decode(record.name), false);
        for (int k = 1; k <= kPreviewFares; ++k) {
            // Column 0 holds the name, so column k shows Cols[k - 1]. A fare of -1 appears as a
            // blank cell, while a fare of 0 appears as 0.
            const int16_t fare = record.Cols[static_cast<size_t>(k - 1)];
            setText(Preview, r, k, fare == -1 ? QString() : QString::number(fare), false);
        }
    }
    Preview->blockSignals(false);
}

void FareDialog::accept() {
    // Without a preview the fares are made now. If that fails the dialog stays open with the
    // reason in the label.
    if (preview_.empty() && !makePreview()) return;
    QDialog::accept();
}
