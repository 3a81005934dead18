/*
 * Shows the document's announcement sentences in a table with a row of buttons under it. The model
 * keeps no rows of its own: it reads each cell from the document and hands edits back to it, and
 * the document's signals then make it reset so that the view reads again. The buttons act on the
 * current row through the document and afterwards choose the current row anew, since a reset
 * clears it. What the document refuses leaves the tab as a signal carrying the reason.
 */
#include "editor/widgets/sentences_tab.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "editor/route_cells.h"
#include "editor/route_document.h"

namespace {

// The values index SentencesTab::Command, so their order must match the captions in the
// constructor: Listen is 4, the fifth button.
enum Button { Insert, Delete, Up, Down, Listen, FromNames };
// The order must match the names in headerData(); ColumnCount comes last so that it equals the
// number of columns, 3.
enum Column { TextColumn, StepColumn, SoundColumn, ColumnCount };

}  // namespace

// The document's sentences as rows: text, StepFlag, SndFlag.
class SentencesModel final : public QAbstractTableModel {
  public:
    // The tab is both the QObject parent, which deletes the model, and the sender of `refused`, as
    // this class declares no signals itself.
    SentencesModel(RouteDocument& document, SentencesTab& tab)
        : QAbstractTableModel(&tab), document_(document), tab_(tab) {
        connect(&document_, &RouteDocument::documentReset, this, [this] {
            beginResetModel();
            endResetModel();
        });
        // A full reset covers insertions, deletions, moves and edits alike, at the price of the
        // view's current index.
        connect(&document_, &RouteDocument::sentencesReplaced, this, [this] {
            beginResetModel();
            endResetModel();
        });
    }

    // A valid parent is a cell, and cells of a flat table have no children.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : document_.sentenceCount();
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : ColumnCount;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
        const TapeInfo& info = document_.sentence(index.row());
        switch (index.column()) {
            case TextColumn:
                return info.Text;
            case StepColumn:
                return QString::number(info.StepFlag);
            default:
                return QString::number(info.SndFlag);
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole) return {};
        if (orientation == Qt::Vertical) return section + 1;
        static const char* const names[] = {"放送文", "StepFlag", "SndFlag"};
        return QString::fromUtf8(names[section]);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
    }
    // Changes one field in a copy and offers the whole sentence to the document, so a refused edit
    // leaves the stored one as it was. No dataChanged is emitted here; the view is refreshed by
    // the document's signals.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (!index.isValid() || role != Qt::EditRole) return false;
        TapeInfo info = document_.sentence(index.row());
        if (index.column() == TextColumn) {
            info.Text = value.toString();
        } else {
            // Text that gives no number stops here with its own message, before the document is
            // asked.
            const auto flag = route_cells::readCellNumber(value.toString());
            if (!flag) {
                emit tab_.refused(
                    QStringLiteral("フラグには -32768～32767 の整数を入れてください。"));
                return false;
            }
            (index.column() == StepColumn ? info.StepFlag : info.SndFlag) = *flag;
        }
        if (const auto refusal = document_.setSentence(index.row(), info)) {
            emit tab_.refused(*refusal);
            return false;
        }
        return true;
    }

  private:
    RouteDocument& document_;
    SentencesTab& tab_;
};

SentencesTab::SentencesTab(RouteDocument& document, QWidget* parent)
    : QWidget(parent), document_(document) {
    model_ = new SentencesModel(document_, *this);
    table_ = new QTableView(this);
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setSectionResizeMode(TextColumn, QHeaderView::Stretch);
    static const char* const captions[] = {"挿入", "削除", "上へ",
                                           "下へ", "試聴", "停留所名から作成"};
    auto* buttons = new QHBoxLayout;
    // The bound is the number of Button values, of captions and of places in Command; a new button
    // needs all of them changed together.
    for (int i = 0; i < 6; ++i) {
        Command[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        buttons->addWidget(Command[i]);
    }
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addLayout(buttons);

    connect(Command[Insert], &QPushButton::clicked, this, &SentencesTab::insertClicked);
    connect(Command[Delete], &QPushButton::clicked, this, &SentencesTab::deleteClicked);
    connect(Command[Up], &QPushButton::clicked, this, [this] { moveClicked(-1); });
    connect(Command[Down], &QPushButton::clicked, this, [this] { moveClicked(1); });
    connect(Command[Listen], &QPushButton::clicked, this, &SentencesTab::listenClicked);
    connect(Command[FromNames], &QPushButton::clicked, this, &SentencesTab::fromNamesClicked);

    // Starts with 試聴 disabled and the general tip. It has to follow the loop above, as setSpeech()
    // uses Command[Listen].
    setSpeech(nullptr);
}

// The argument has been moved from after the first line, so the tests look at speak_. `whyNone`
// counts only without a voice, and when it is empty too the general reason is shown.
void SentencesTab::setSpeech(Speak speak, const QString& whyNone) {
    speak_ = std::move(speak);
    Command[Listen]->setEnabled(static_cast<bool>(speak_));
    Command[Listen]->setToolTip(
        speak_ ? QStringLiteral("選んだ放送文をシミュレーターの音声で読み上げます。")
               : (whyNone.isEmpty() ? QStringLiteral("音声合成を使えないため、試聴できません。")
                                    : whyNone));
}

// Gives -1 when no row is current, which the handlers test for.
int SentencesTab::currentRow() const {
    const QModelIndex current = table_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// The new sentence goes before the current one, or to the end when none is current: with three
// sentences and no current row, `row` is 3.
void SentencesTab::insertClicked() {
    const int row = currentRow() < 0 ? document_.sentenceCount() : currentRow();
    if (const auto refusal = document_.insertSentences(row, {TapeInfo{}})) {
        emit refused(*refusal);
        return;
    }
    table_->setCurrentIndex(model_->index(row, TextColumn));
}

void SentencesTab::deleteClicked() {
    const int row = currentRow();
    if (row < 0) return;
    if (const auto refusal = document_.deleteSentences(row, 1)) emit refused(*refusal);
    if (model_->rowCount() > 0) {
        // Stays at the same place, where the next sentence has moved up, or goes to the last row:
        // deleting row 4 of five leaves four, and min(4, 3) gives 3.
        table_->setCurrentIndex(model_->index(std::min(row, model_->rowCount() - 1), TextColumn));
    }
}

void SentencesTab::moveClicked(int delta) {
    const int row = currentRow();
    if (row < 0) return;
    if (const auto refusal = document_.moveSentences(row, 1, delta)) {
        emit refused(*refusal);
        return;
    }
    // Follows the moved sentence, so that repeated clicks carry the same one onward.
    table_->setCurrentIndex(model_->index(row + delta, TextColumn));
}

void SentencesTab::listenClicked() {
    const int row = currentRow();
    // Calling an empty std::function would throw, so speak_ is tested here as well as through the
    // button's state.
    if (!speak_ || row < 0) return;
    speak_(document_.sentence(row).Text);
}

// Zero is not an error: it is told as there being no stop without a sentence.
void SentencesTab::fromNamesClicked() {
    const int added = document_.makeSentencesFromNames();
    emit told(added > 0 ? QStringLiteral("放送文を %1 件作成しました。").arg(added)
                        : QStringLiteral("放送文のない停留所はありません。"));
}
