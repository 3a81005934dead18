// Creating, placing and connecting the controls of the control panel. The window has a fixed
// size, so every control sits at a fixed place in logical pixels.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

#include "control/control_ports.h"
#include "control/panel_geometry.h"
#include "control/panel_style.h"
#include "control/widgets/frmctl.h"

#include "control/operator_actions.h"
#include "control/widgets/keypad_button.h"
#include "control/widgets/panel_look.h"
#include "control/widgets/panel_scroll_bar.h"
#include "control/widgets/panel_widget_style.h"
#include "control/widgets/seiriken_picture.h"
#include "control/widgets/status_line.h"

namespace {

// Both input pages lie exactly here; the one further up the stacking order is seen.
constexpr QRect kInputPage(4, 4, 146, 165);
// The right-hand column ends with the scroll frame, and the fold-out shows the preview area.
constexpr QRect kScrollFrame(234, 92, 115, 77);
constexpr QRect kPreviewArea(360, 4, 236, 165);
constexpr int kListTop = 21;
constexpr int kListWidth = 15;
constexpr int kListStep = 16;
constexpr int kListItemHeight = 11;
constexpr int kKeyLeft = 28;
constexpr int kKeyTop = 31;
constexpr int kKeyWidth = 30;
constexpr int kKeyHeight = 26;
constexpr int kZeroKeyHeight = 27;

QLabel* makeLabel(const QString& text, const QRect& geometry, QWidget* parent,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    return label;
}

QPushButton* makeButton(const QString& text, const QRect& geometry, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setGeometry(geometry);
    return button;
}

QListWidget* makeDigitList(int left, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setGeometry(left, kListTop, kListWidth, 10 * kListItemHeight + 2);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    for (int digit = 0; digit <= 9; ++digit) {
        auto* item = new QListWidgetItem(QString::number(digit), list);
        item->setTextAlignment(Qt::AlignCenter);
        item->setSizeHint(QSize(kListWidth - 2, kListItemHeight));
    }
    return list;
}

// Keypad keys by row and column: 7 8 9 / 4 5 6 / 1 2 3 / 系統 0 区間.
constexpr int kKeyAt[4][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}, {10, 0, 11}};

}  // namespace

void frmCtl::buildSurface() {
    // The controls sit on a surface of the open width, which the window shows as much of as
    // its own width allows. The look is given to the surface and its controls once they are
    // built, not to the window, so that boxes and menus opened over the panel keep the
    // desktop's own look.
    style_ = std::make_unique<PanelWidgetStyle>();
    surface_ = new QWidget(this);
    surface_->setObjectName(QStringLiteral("panelSurface"));
    surface_->setGeometry(0, 0, panel_geometry::kPreviewOpenWidth, panel_geometry::kWindowHeight);
}

void frmCtl::buildInputPages() {
    for (std::size_t i = 0; i < Frame1.size(); ++i) {
        Frame1[i] = new QFrame(surface_);
        Frame1[i]->setObjectName(QStringLiteral("inputPage"));
        Frame1[i]->setGeometry(kInputPage);
        Frame1[i]->installEventFilter(this);
    }
    buildListPage(Frame1[0]);
    buildKeypadPage(Frame1[1]);
    // Until a stored page says otherwise, the keypad is in front: the state of a stored page 0,
    // which was sent to the back.
    Frame1[0]->lower();
    showFrontPageOnly();
}

void frmCtl::buildListPage(QFrame* page) {
    makeLabel(QStringLiteral("系　統"), QRect(7, 4, 79, 16), page, Qt::AlignCenter);
    makeLabel(QStringLiteral("区間"), QRect(94, 4, 47, 16), page, Qt::AlignCenter);
    auto* title = makeLabel(QStringLiteral("系統設定"), QRect(7, 138, 57, 23), page);
    title->setObjectName(QStringLiteral("pageTitle"));
    Command1[0] = makeButton(QStringLiteral("リセット"), QRect(66, 138, 75, 23), page);
    Command1[0]->setObjectName(QStringLiteral("resetButton"));
}

void frmCtl::ensureDigitLists() {
    if (List2[0]) return;
    QFrame* page = Frame1[0];
    const auto make = [&](int left, void (frmCtl::*clicked)()) {
        QListWidget* list = makeDigitList(left, page);
        applyPanelLookToControl(list, *style_);
        connect(list, &QListWidget::itemClicked, this, clicked);
        list->show();
        return list;
    };
    for (std::size_t j = 0; j < List2.size(); ++j) {
        List2[j] = make(7 + kListStep * static_cast<int>(j), &frmCtl::List2_Click);
    }
    for (std::size_t j = 0; j < List3.size(); ++j) {
        List3[j] = make(94 + kListStep * static_cast<int>(j), &frmCtl::List3_Click);
    }
    // Made last, the lists close the ring Tab goes round, so that they still come between the
    // panel's last control and the reset button under them, as when they were made first. The
    // first control of the ring takes the focus when the window is first activated: the first
    // list, as before.
    if (!focusWidget()) List2[0]->setFocus(Qt::OtherFocusReason);
}

void frmCtl::buildKeypadPage(QFrame* page) {
    Label2[0] = makeLabel({}, QRect(7, 5, 78, 22), page, Qt::AlignRight | Qt::AlignVCenter);
    Label2[1] = makeLabel(QStringLiteral("-"), QRect(85, 5, 10, 22), page, Qt::AlignCenter);
    Label2[2] = makeLabel({}, QRect(95, 5, 46, 22), page, Qt::AlignRight | Qt::AlignVCenter);
    Label2[0]->setObjectName(QStringLiteral("digitDisplay"));
    Label2[1]->setObjectName(QStringLiteral("digitDash"));
    Label2[2]->setObjectName(QStringLiteral("digitDisplay"));
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int k = kKeyAt[row][column];
            const QString caption = k <= 9    ? QString::number(k)
                                    : k == 10 ? QStringLiteral("系統")
                                              : QStringLiteral("区間");
            auto* key = new KeypadButton(caption, k == 0 ? kZeroKeyHeight : kKeyHeight, page);
            key->move(kKeyLeft + kKeyWidth * column, kKeyTop + kKeyHeight * row);
            key->setFont(k <= 9 ? keypadDigitFont() : font());
            CommandButton1[k] = key;
        }
    }
    Command1[1] = makeButton(QStringLiteral("リセット"), QRect(7, 138, 134, 23), page);
    Command1[1]->setObjectName(QStringLiteral("resetButton"));
}

void frmCtl::buildOperationColumn() {
    Command2[1] = makeButton(QStringLiteral("データ送り"), QRect(154, 4, 76, 44), surface_);
    Command2[1]->setObjectName(QStringLiteral("stepForward"));
    Command2[0] = makeButton(QStringLiteral("データ戻し"), QRect(154, 52, 76, 28), surface_);
    Check1 = makeButton(QStringLiteral("表示消去"), QRect(154, 84, 76, 28), surface_);
    Check1->setObjectName(QStringLiteral("displayClear"));
    Check1->setCheckable(true);
    for (QPushButton* button : {Command2[0], Command2[1], Check1}) {
        button->setEnabled(false);
    }

    Command4 = makeButton(QStringLiteral("設定..."), QRect(154, 119, 76, 23), surface_);
    Command8 = makeButton(QStringLiteral("ﾊﾞｰｼﾞｮﾝ"), QRect(154, 146, 50, 23), surface_);
    Check4 = makeButton(QStringLiteral(">>"), QRect(206, 146, 24, 23), surface_);
    Check4->setObjectName(QStringLiteral("foldOut"));
    Check4->setCheckable(true);
    Check4->setToolTip(QStringLiteral("整理券プレビューを開きます"));
}

void frmCtl::buildSettingsColumn() {
    grpS_Tape = new QGroupBox(QStringLiteral("音合使用不可"), surface_);
    grpS_Tape->setGeometry(234, 0, 115, 46);
    cmdTapeBack = makeButton(QStringLiteral("戻し"), QRect(2, 17, 27, 23), grpS_Tape);
    cmdTapeNext = makeButton(QStringLiteral("送り"), QRect(30, 17, 27, 23), grpS_Tape);
    cmdTapeStop = makeButton(QStringLiteral("■"), QRect(58, 17, 27, 23), grpS_Tape);
    cmdTapeSet = makeButton(QStringLiteral("調整"), QRect(86, 17, 27, 23), grpS_Tape);
    for (QPushButton* button : {cmdTapeBack, cmdTapeNext, cmdTapeStop, cmdTapeSet}) {
        button->setObjectName(QStringLiteral("tapeButton"));
        button->setEnabled(false);
    }
    grpS_Tape->setEnabled(false);

    Frame2 = new QGroupBox(QStringLiteral("バックライト"), surface_);
    Frame2->setGeometry(234, 48, 115, 41);
    const char16_t* captions[] = {u"OFF", u"ON1", u"ON2"};
    for (std::size_t i = 0; i < Option4.size(); ++i) {
        // One of the three is always selected, as option buttons are.
        Option4[i] = makeButton(QString::fromUtf16(captions[i]),
                                QRect(3 + 37 * static_cast<int>(i), 17, 35, 19), Frame2);
        Option4[i]->setObjectName(QStringLiteral("backlightButton"));
        Option4[i]->setCheckable(true);
        Option4[i]->setAutoExclusive(true);
    }
    Option4[0]->setChecked(true);

    Frame6 = new QFrame(surface_);
    Frame6->setObjectName(QStringLiteral("scrollFrame"));
    Frame6->setGeometry(kScrollFrame);
    const char16_t* names[] = {u"ｽｸﾛｰﾙ速度", u"ｽｸﾛｰﾙ間隔"};
    const int ranges[2][2] = {{kScrollSpeedMin, kScrollSpeedMax}, {kScrollWaitMin, kScrollWaitMax}};
    for (std::size_t i = 0; i < HScroll1.size(); ++i) {
        const int top = 3 + 27 * static_cast<int>(i);
        makeLabel(QString::fromUtf16(names[i]), QRect(6, top, 62, 13), Frame6);
        Label1[i] = makeLabel(QString::number(ranges[i][0]), QRect(66, top, 43, 13), Frame6,
                              Qt::AlignRight | Qt::AlignVCenter);
        Label1[i]->setObjectName(QStringLiteral("scrollValue"));
        // The bar's largest value is at its left end and its smallest at the right.
        HScroll1[i] = new PanelScrollBar(Frame6);
        HScroll1[i]->setGeometry(6, top + 13, 103, 13);
        HScroll1[i]->setRange(ranges[i][0], ranges[i][1]);
        // Mirrored as a whole, so that arrows, trough and keys all move the handle the way
        // they point; an inverted appearance alone would leave the mouse actions reversed.
        HScroll1[i]->setLayoutDirection(Qt::RightToLeft);
        HScroll1[i]->setSingleStep(1);
        HScroll1[i]->setPageStep(100);
        HScroll1[i]->setValue(ranges[i][0]);
    }
    Check2 = new QCheckBox(QStringLiteral("深夜料金"), Frame6);
    Check2->setGeometry(6, 57, 103, 16);
}

void frmCtl::buildPreviewArea() {
    auto* area = new QFrame(surface_);
    area->setObjectName(QStringLiteral("previewArea"));
    area->setGeometry(kPreviewArea);
    Label4 = makeLabel(QStringLiteral("整理券プレビュー"), QRect(6, 2, 224, 16), area);
    picSeirikenPrev = new SeirikenPicture(area);
    picSeirikenPrev->setGeometry(6, 19, 224, 116);
    Combo1 = new QComboBox(area);
    Combo1->setGeometry(6, 138, 224, 22);

    MnuHide = new QMenu(this);
    MnuHideCopy = MnuHide->addAction(QStringLiteral("コピー(&C)"));
}

void frmCtl::buildStatusLine() {
    lblStatus = new StatusLine(surface_);
    lblStatus->setObjectName(QStringLiteral("statusLine"));
    placeStatusLine();
}

void frmCtl::placeStatusLine() {
    const int right = Check4->isChecked() ? kPreviewArea.right() : kScrollFrame.right();
    lblStatus->setGeometry(kInputPage.left(), panel_geometry::kHeight,
                           right - kInputPage.left() + 1, panel_geometry::kStatusLineBox);
}

void frmCtl::connectControls() {
    for (std::size_t k = 0; k < CommandButton1.size(); ++k) {
        connect(CommandButton1[k], &QPushButton::clicked, this,
                [this, k] { CommandButton1_Click(static_cast<int>(k)); });
    }
    for (int i = 0; i < 2; ++i) {
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { host_.setRouteFromPage(i); });
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { host_.stepStops(i); });
        connect(HScroll1[i], &QScrollBar::valueChanged, this, [this, i] { HScroll1_Change(i); });
    }
    connect(Check1, &QPushButton::toggled, this, [this](bool on) { host_.displayClear(on); });
    connect(cmdTapeBack, &QPushButton::clicked, this, [this] { host_.tapeBack(); });
    connect(cmdTapeNext, &QPushButton::clicked, this, [this] { host_.tapeNext(); });
    connect(cmdTapeStop, &QPushButton::clicked, this, [this] { host_.tapeStop(); });
    connect(cmdTapeSet, &QPushButton::clicked, this, [this] { host_.tapeAdjust(); });
    for (std::size_t i = 0; i < Option4.size(); ++i) {
        connect(Option4[i], &QPushButton::toggled, this, [this, i](bool selected) {
            if (selected) {
                host_.backlight(static_cast<int16_t>(i));
            }
        });
    }
    // A greyed state comes only from a settings file; once the operator clicks the switch it
    // is a two-state box again.
    connect(Check2, &QCheckBox::stateChanged, this, [this](int state) {
        if (state != Qt::PartiallyChecked) {
            Check2->setTristate(false);
        }
        host_.lateNightSwitched();
    });
    // Only the operator's pick: the options dialog fills and restores the list itself, and
    // the stop is shown again after it anyway.
    connect(Combo1, &QComboBox::activated, this, [this] { host_.companyChosen(); });
    connect(Command4, &QPushButton::clicked, this, [this] { host_.openOptions(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Check4, &QPushButton::toggled, this, [this] { Check4_Click(); });
    connect(picSeirikenPrev, &SeirikenPicture::rightButtonPressed, this,
            [this](const QPoint& at) { picSeirikenPrev_RightButtonDown(at); });
    connect(MnuHideCopy, &QAction::triggered, this, [this] { MnuHideCopy_Click(); });
}

bool frmCtl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && takeKey(watched, static_cast<QKeyEvent*>(event))) {
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (widget != nullptr && widget->window() == this) host_.operatorPressing();
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < 2; ++i) {
            if (watched == Frame1[i]) {
                Frame1_DblClick(i);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
