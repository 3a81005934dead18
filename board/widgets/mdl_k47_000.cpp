/*
 * Carries out operations on the whole board: numbering the labels, blanking the fare cells and
 * setting the model's defaults. The numbering rules work on an abstract label target, and a small
 * adapter turns their calls into changes on the board's QLabels. A RuntimeError raised during
 * numbering ends in a message box and does not reach the caller.
 */
#include "board/widgets/mdl_k47_000.h"

#include <QLabel>

#include "board/board_layout.h"
#include "board/seiri_labels.h"
#include "board/widgets/form1.h"
#include "board/widgets/s_degit.h"
#include "platform/platform_ports.h"
#include "platform/runtime_error.h"

namespace {

// The board's labels as the numbering rules see them.
class BoardLabels : public SeiriLabelTarget {
  public:
    explicit BoardLabels(Form1& board) : board_(board) {}

    void setFirstLabelFace(const QString& face) override {
        QLabel* first = board_.lblSeiriNum[1];
        // Working on a copy of the label's own font changes the family alone; point size and bold
        // stay as the board set them.
        QFont font = first->font();
        font.setFamily(face);
        first->setFont(font);
    }

    void setLabelCaption(int k, const QString& caption) override {
        // Label 0 exists but is the hidden one, so it is refused like an index past the last cell.
        if (k < 1 || k > board_layout::kFareCells) {
            throw RuntimeError(err::SubscriptOutOfRange);
        }
        board_.lblSeiriNum[k]->setText(caption);
    }

  private:
    Form1& board_;
};

}  // namespace

namespace mdlK47_000 {

void SeirikenNumSet(Form1& board, int16_t style, int16_t zeroPad, MessageHost& messages) {
    BoardLabels labels(board);
    SeirikenNumSet(labels, style, zeroPad, messages);
}

void SeirikenNumSet(SeiriLabelTarget& labels, int16_t style, int16_t zeroPad,
                    MessageHost& messages) {
    try {
        applySeirikenNumStyle(labels, style, zeroPad);
    } catch (const RuntimeError& error) {
        // Nothing is rolled back: labels changed before the error keep their new face or caption.
        messages.show(seirikenErrorText(error.number(), error.description()),
                      QStringLiteral("エラー！"), MessageIcon::Error, MessageButtons::Ok);
    }
}

void DegitAllClear(Form1& board) {
    for (int i = 1; i <= board_layout::kFareCells; ++i) {
        board.Degit[i]->ResetDegit(false);
    }
}

void ModelDefaultSet(Form1& board, PanelInfo& options) {
    options.UseSeiriNumAuto = 1;
    options.SeiriNumColorOff = 0x008000;
    options.SeiriNumColorOn1 = 0x00C000;
    options.SeiriNumColorOn2 = 0x00C000;
    board.setPicture(board.imgRes[0]);
    // QImage shares its pixels between copies, so the three states hold one picture until one of
    // them is written to.
    board.imgRes[1] = board.imgRes[0];
    board.imgRes[2] = board.imgRes[0];
}

}  // namespace mdlK47_000
