/*
 * Shows one stop on a board of the simulator's own kind, placed in the editor with a late-night
 * box, a zoom box and a line for errors. The look and the content are set apart from each other:
 * takeLookOf copies colours, styles and strip settings from another board, while showStop and
 * showNothing change the values, the strip text and the error. The two boxes act through their
 * signals, one passed on to the owner and the other handled here.
 */
#include "editor/widgets/board_view.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "board/widgets/form1.h"
#include "board/widgets/mdl_k47_000.h"
#include "board/widgets/s_degit.h"
#include "settings/settings_records.h"
#include "stopname/widgets/chimei_ctl_a.h"

BoardView::BoardView(QWidget* parent) : QWidget(parent) {
    board_ = new Form1(this);
    // The board is a window of its own in the simulator; here it sits in the editor's.
    board_->setWindowFlags(Qt::Widget);
    // Qt then passes mouse events by the board and its child widgets, so the cells cannot be
    // clicked or dragged.
    board_->setAttribute(Qt::WA_TransparentForMouseEvents);
    board_->setContextMenuPolicy(Qt::NoContextMenu);
    chimei_ = new ChimeiCtl_A(board_);
    board_->setChimeiControl(chimei_);
    PanelInfo modelOptions;
    mdlK47_000::DegitAllClear(*board_);
    mdlK47_000::ModelDefaultSet(*board_, modelOptions);
    // The zoom box takes its first entry, ×1, before its signal is connected, so the board must be
    // given the same zoom by hand.
    board_->setZoom(1);

    lateNight_ = new QCheckBox(QStringLiteral("深夜料金"), this);
    zoom_ = new QComboBox(this);
    zoom_->addItem(QStringLiteral("×1"));
    zoom_->addItem(QStringLiteral("×2"));
    error_ = new QLabel(this);
    error_->setWordWrap(true);
    error_->setStyleSheet(QStringLiteral("color: #C00000;"));

    auto* controls = new QHBoxLayout;
    controls->addWidget(lateNight_);
    controls->addStretch();
    controls->addWidget(new QLabel(QStringLiteral("表示倍率"), this));
    controls->addWidget(zoom_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(board_, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(error_);
    layout->addStretch();

    connect(lateNight_, &QCheckBox::toggled, this, &BoardView::lateNightToggled);
    connect(zoom_, &QComboBox::currentIndexChanged, this, &BoardView::zoomChosen);

    showNothing();
}

void BoardView::takeLookOf(const Form1& board, const ChimeiCtl_A& chimei) {
    // This loop covers cell 0 as well, though showStop fills only cells 1 to 40.
    for (int i = 0; i <= 40; ++i) {
        const DegitModel& from = board.Degit[i]->model();
        S_Degit* cell = board_->Degit[i];
        cell->setZeroMode(from.ZeroMode());
        cell->setShift(from.Shift());
        cell->setFillZero(from.FillZero());
        cell->setBackColor(from.BackColor());
        cell->setBaseForeColor(from.BaseForeColor());
        cell->setDegitForeColor(from.DegitForeColor());
    }
    // The ticket numbers above the cells: their style, zero padding and colour are options
    // the simulator has applied to its own labels, shown or hidden as there.
    for (int k = 1; k <= 40; ++k) {
        const QLabel* from = board.lblSeiriNum[k];
        QLabel* label = board_->lblSeiriNum[k];
        label->setText(from->text());
        label->setPalette(from->palette());
        // isHidden tells whether the label itself is hidden. isVisible would also be false for a
        // label whose window is not open, and the numbers would vanish here.
        label->setVisible(!from->isHidden());
    }
    for (size_t i = 0; i < board_->TimeDegit.size(); ++i) {
        const DegitModel& from = board.TimeDegit[i]->model();
        S_Degit* clock = board_->TimeDegit[i];
        clock->setBackColor(from.BackColor());
        clock->setBaseForeColor(from.BaseForeColor());
        clock->setDegitForeColor(from.DegitForeColor());
    }
    board_->setPicture(board.Picture());
    chimei_->SetBackColor(chimei.BackColor());
    chimei_->SetForeColor(chimei.ForeColor());
    chimei_->SetSpeed(chimei.Speed());
    chimei_->SetScrollStartWait(chimei.ScrollStartWait());
    chimei_->SetMode(chimei.Mode());
    chimei_->SetFontMode(chimei.FontMode());
    chimei_->SetFontBold(chimei.FontBold());
    // Redrawn once, after the last of the strip's settings is in place.
    chimei_->RedrawChimei();
    board_->update();
}

bool BoardView::lateNight() const { return lateNight_->isChecked(); }

// A changed state emits toggled and so lateNightToggled as well; setting the state it already has
// emits nothing.
void BoardView::setLateNight(bool on) { lateNight_->setChecked(on); }

// Goes through the box so that it and the board agree: its signal calls zoomChosen. A zoom of 2
// gives index 1, and a value out of range is clamped, so 0 gives index 0 and 5 gives index 1.
void BoardView::setZoom(int zoom) { zoom_->setCurrentIndex(std::clamp(zoom, 1, 2) - 1); }

void BoardView::zoomChosen(int index) { board_->setZoom(index + 1); }

void BoardView::showStop(const BoardStop& stop) {
    // Cells of the stop count from 0 and cells of the board from 1, so Degit[1] takes cells[0] and
    // Degit[40] takes cells[39].
    for (int i = 1; i <= 40; ++i)
        board_->Degit[i]->setValue(stop.cells[static_cast<size_t>(i - 1)]);
    chimei_->SetChimei(stop.chimei);
    // A stop without an error clears the message left by the one before.
    error_->setText(stop.error ? *stop.error : QString());
    board_->update();
}

void BoardView::showNothing() {
    mdlK47_000::DegitAllClear(*board_);
    chimei_->SetChimei(QString());
    error_->clear();
    board_->update();
}
