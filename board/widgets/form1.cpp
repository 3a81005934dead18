#include "board/widgets/form1.h"

#include <algorithm>
#include <cmath>

#include <QActionGroup>
#include <QChildEvent>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QWindow>

#include "board/board_clock.h"
#include "board/board_layout.h"
#include "board/board_rect.h"
#include "board/builtin_picture/builtin_panel_picture.h"
#include "board/label_faces.h"
#include "board/seiri_labels.h"
#include "board/view_settings.h"
#include "board/widgets/board_zoom_layer.h"
#include "board/widgets/s_degit.h"
#include "board/widgets/seiri_num_label.h"
#include "board/window_shape.h"
#include "board/zoom_fit.h"
#include "platform/color_value.h"
#include "platform/window_position.h"

namespace {

// The system's button-face grey shows where the picture does not reach.
const QColor kButtonFace(0xF0, 0xF0, 0xF0);
constexpr uint32_t kLabelColor = 0x008000;

void setTextColor(QLabel* label, uint32_t color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colorFromColorValue(color));
    label->setPalette(palette);
}

QLabel* makeLabel(QWidget* parent, const PixelRect& place, const QString& caption) {
    auto* label = new SeiriNumLabel(caption, parent);
    QFont font(kSeiriNumFace);
    font.setPointSizeF(12.75);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    setTextColor(label, kLabelColor);
    label->setGeometry(toRect(place));
    return label;
}

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    installLabelFaceSubstitutes();
    setFixedSize(board_layout::kBoardWidth, board_layout::kBoardHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    imgRes[0] = builtinPanelPicture();
    createCells();
    createLabels();
    createClock();
    createViewMenu();
    applyWindowShape();
    setViewSettingsPath(defaultViewSettingsPath());
}

void Form1::createCells() {
    const QVariantMap fareCell = {{QStringLiteral("Keta"), int16_t{3}},
                                  {QStringLiteral("DegitSize"), int16_t{2}}};
    for (int i = 0; i <= board_layout::kFareCells; ++i) {
        auto* cell = new S_Degit(this);
        if (i == 0) {
            cell->setGeometry(toRect(board_layout::hiddenCell()));
            cell->loadStoredDefinition({});
            cell->hide();
        } else {
            cell->setGeometry(toRect(board_layout::fareCell(i)));
            cell->loadStoredDefinition(fareCell);
            cell->setCellNumber(i);
        }
        connect(cell, &S_Degit::DblClick, this, [this, i] { Degit_DblClick(i); });
        Degit[i] = cell;
    }
}

void Form1::createLabels() {
    lblSeiriNum[0] = makeLabel(this, board_layout::hiddenLabel(), QString());
    lblSeiriNum[0]->hide();
    for (int k = 1; k <= board_layout::kFareCells; ++k) {
        lblSeiriNum[k] = makeLabel(this, board_layout::seiriLabel(k), seiriNumText(k, false));
    }
}

void Form1::createClock() {
    const QVariantMap clockCell = {{QStringLiteral("Keta"), int16_t{2}}};
    for (int i = 0; i < 2; ++i) {
        auto* cell = new S_Degit(this);
        cell->setGeometry(toRect(board_layout::clockCell(i)));
        cell->loadStoredDefinition(clockCell);
        cell->hide();
        TimeDegit[i] = cell;
    }
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
}

void Form1::createViewMenu() {
    viewMenu_ = new QMenu(this);
    QMenu* zoomMenu = viewMenu_->addMenu(QStringLiteral("表示倍率"));
    auto* zoomGroup = new QActionGroup(zoomMenu);
    for (int zoom = ViewSettings::kMinZoom; zoom <= ViewSettings::kMaxZoom; ++zoom) {
        QAction* action = zoomMenu->addAction(QStringLiteral("×%1").arg(zoom));
        action->setCheckable(true);
        zoomGroup->addAction(action);
        connect(action, &QAction::triggered, this, [this, zoom] { zoomChosen(zoom); });
        zoomActions_[zoom - 1] = action;
    }
    ledDotsAction_ = viewMenu_->addAction(QStringLiteral("LED表示"));
    ledDotsAction_->setCheckable(true);
    connect(ledDotsAction_, &QAction::triggered, this, &Form1::ledDotsChosen);
    viewMenu_->addSeparator();
    autoRunAction_ = viewMenu_->addAction(QStringLiteral("自動運転..."));
    connect(autoRunAction_, &QAction::triggered, this, &Form1::autoRunChosen);
    autoRunStopAction_ = viewMenu_->addAction(QStringLiteral("自動運転を止める"));
    autoRunStopAction_->setEnabled(false);
    connect(autoRunStopAction_, &QAction::triggered, this, &Form1::autoRunStopChosen);
    recordAction_ = viewMenu_->addAction(QStringLiteral("録画開始..."));
    connect(recordAction_, &QAction::triggered, this, &Form1::recordingChosen);
    recordStopAction_ = viewMenu_->addAction(QStringLiteral("録画停止"));
    recordStopAction_->setEnabled(false);
    connect(recordStopAction_, &QAction::triggered, this, &Form1::recordingStopChosen);
    showViewChoices();
}

// The board has no frame of its own, so its frame is its client area and Qt moves it where it
// is asked, framed or not.
void Form1::GetFormInfo(int32_t& FormLeft, int32_t& FormTop) const {
    const QPoint frame = frameGeometry().topLeft();
    FormLeft = frame.x() * board_layout::kTwipsPerPixel;
    FormTop = frame.y() * board_layout::kTwipsPerPixel;
}

void Form1::SetFormInfo(int32_t FormLeft, int32_t FormTop) {
    const QPoint stored(board_layout::pixels(FormLeft), board_layout::pixels(FormTop));
    if (window_position::titleBarReachable(QRect(stored, frameGeometry().size()),
                                           window_position::availableScreenAreas())) {
        move(stored);
    }
}

void Form1::setSeiriNumColor(uint32_t color) {
    for (int k = 1; k < int(lblSeiriNum.size()); ++k) {
        setTextColor(lblSeiriNum[k], color);
    }
}

void Form1::DeleteRgn() {}

void Form1::applyWindowShape() {
    if (shapedSize_ == size()) return;
    shapedSize_ = size();
    setMask(roundedWindowShape(size(), board_layout::kCornerEllipse / 2 * zoom_));
}

void Form1::setZoom(int zoom) {
    zoom = std::clamp(zoom, ViewSettings::kMinZoom, ViewSettings::kMaxZoom);
    if (zoom != zoom_) {
        zoom_ = zoom;
        setFixedSize(board_layout::kBoardWidth * zoom_, board_layout::kBoardHeight * zoom_);
        if (zoom_ > 1) {
            if (zoomLayer_ == nullptr) {
                zoomLayer_ = new BoardZoomLayer(*this);
            }
            zoomLayer_->cover();
        } else if (zoomLayer_ != nullptr) {
            // At ×1 the widgets show themselves, exactly as they always have.
            zoomLayer_->uncover();
        }
        applyWindowShape();
        update();
    }
    showViewChoices();
}

void Form1::setLedDots(bool on) {
    ledDots_ = on;
    if (zoomLayer_ != nullptr) {
        zoomLayer_->update();
    }
    showViewChoices();
}

void Form1::setViewSettingsPath(const QString& path, const QString& earlierPath) {
    viewSettingsPath_ = path;
    const ViewSettings stored = loadViewSettings(path, earlierPath);
    setLedDots(stored.ledDots);
    // The stored zoom stays in the file for a larger screen.
    setZoom(fittingZoom(stored.zoom, screenArea().size()));
}

QRect Form1::screenArea() const {
    return window_position::screenAreaOf(frameGeometry(), window_position::availableScreenAreas());
}

void Form1::setEditRouteHandler(std::function<void()> open) {
    editRoute_ = std::move(open);
    if (editRouteAction_ == nullptr) {
        viewMenu_->addSeparator();
        editRouteAction_ = viewMenu_->addAction(QStringLiteral("路線データを編集..."));
        connect(editRouteAction_, &QAction::triggered, this, [this] {
            if (editRoute_) editRoute_();
        });
    }
    editRouteAction_->setVisible(static_cast<bool>(editRoute_));
}

void Form1::zoomChosen(int zoom) {
    const bool grows = zoom > zoom_;
    setZoom(zoom);
    if (grows) {
        // Enlarged to the right and down, the board stays on its screen, as the panel does when
        // its preview opens. The fixed size is the new one; size() may not be yet.
        move(window_position::keptOnArea(QRect(pos(), minimumSize()), screenArea()));
    }
    saveViewSettings(viewSettingsPath_, {zoom_, ledDots_});
}

void Form1::ledDotsChosen(bool on) {
    setLedDots(on);
    saveViewSettings(viewSettingsPath_, {zoom_, ledDots_});
}

void Form1::showViewChoices() {
    // A zoom at which the board would reach past its screen stays in the menu, greyed: the
    // menu keeps its shape from one screen to another, and shows that a larger screen offers
    // more.
    const QSize area = screenArea().size();
    for (int zoom = ViewSettings::kMinZoom; zoom <= ViewSettings::kMaxZoom; ++zoom) {
        zoomActions_[zoom - 1]->setEnabled(zoomFits(zoom, area));
    }
    zoomActions_[zoom_ - 1]->setChecked(true);
    ledDotsAction_->setChecked(ledDots_);
    // At ×1 a dot is one pixel: there is no room for a round one.
    ledDotsAction_->setEnabled(zoom_ >= 2);
}

void Form1::setChimeiControl(QWidget* control) {
    ChimeiCtl = control;
    control->setParent(this);
    control->setGeometry(toRect(board_layout::chimeiStrip()));
    control->show();
}

void Form1::setControlPanel(QWidget* panel) { controlPanel_ = panel; }

void Form1::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void Form1::Degit_DblClick(int index) {
    S_Degit* clicked = Degit.at(index);
    if (!clicked->UserSet()) {
        return;
    }
    if (controlPanel_) {
        controlPanel_->setEnabled(false);
    }
    if (clicked->ShowSetDlg() == 1) {
        const int16_t zeroMode = clicked->ZeroMode();
        const int16_t shift = clicked->Shift();
        const int16_t fillZero = clicked->FillZero();
        for (int i = 1; i <= board_layout::kFareCells; ++i) {
            const DegitValue value = Degit[i]->Value();
            Degit[i]->setShift(shift);
            Degit[i]->setFillZero(fillZero);
            Degit[i]->setZeroMode(zeroMode);
            Degit[i]->setValue(value);
        }
    }
    if (controlPanel_) {
        controlPanel_->setEnabled(true);
    }
}

void Form1::Timer1_Timer() {
    const auto [hours, minutes] =
        clockCellNumbers(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    TimeDegit[0]->setValue(hours);
    TimeDegit[1]->setValue(minutes);
}

void Form1::paintEvent(QPaintEvent*) {
    if (zoom_ > 1) {
        return;  // the zoom layer paints all of it
    }
    QPainter painter(this);
    painter.fillRect(rect(), kButtonFace);
    painter.drawImage(0, 0, picture_);
}

void Form1::paintUnzoomed(QPainter& painter, const QRect& part) const {
    painter.fillRect(part, kButtonFace);
    painter.drawImage(0, 0, picture_);
    for (QObject* object : children()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget == nullptr || widget == zoomLayer_ || widget->isWindow() || widget->isHidden()) {
            continue;
        }
        const QRect inWidget = part.translated(-widget->pos()) & widget->rect();
        if (!inWidget.isEmpty()) {
            // render() puts the top-left of the part it draws at the offset given.
            widget->render(&painter, widget->pos() + inWidget.topLeft(), QRegion(inWidget),
                           QWidget::DrawChildren);
        }
    }
}

QWidget* Form1::boardWidgetAt(QPoint at) const {
    const QObjectList& stack = children();  // bottom to top
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        auto* widget = qobject_cast<QWidget*>(*it);
        if (widget == nullptr || widget == zoomLayer_ || widget->isWindow() || widget->isHidden() ||
            widget->testAttribute(Qt::WA_TransparentForMouseEvents) ||
            !widget->geometry().contains(at)) {
            continue;
        }
        QWidget* inner = widget->childAt(at - widget->pos());
        return inner != nullptr ? inner : widget;
    }
    return nullptr;
}

void Form1::setAutoRunPlaying(bool playing) { autoRunStopAction_->setEnabled(playing); }

void Form1::setRecording(bool recording) {
    recordAction_->setEnabled(!recording);
    recordStopAction_->setEnabled(recording);
}

void Form1::contextMenuEvent(QContextMenuEvent* event) {
    showViewChoices();  // the board may have been dragged to another screen
    viewMenu_->popup(event->globalPos());
}

void Form1::keyPressEvent(QKeyEvent* event) {
    // The board has no keys of its own: its keys press the panel's controls, so that the hands
    // stay on the keyboard whichever of the two windows is in front. The panel takes the keys
    // it knows at once, while this one is delivered. Tab stays here: it would move the focus
    // about the panel, out of the operator's sight.
    if (controlPanel_ != nullptr && event->key() != Qt::Key_Tab &&
        event->key() != Qt::Key_Backtab) {
        event->ignore();
        QCoreApplication::sendEvent(controlPanel_, event);
        if (event->isAccepted()) {
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void Form1::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    // A widget put on the board later (the stop-name control) goes under the zoom layer.
    if (event->added() && zoomLayer_ != nullptr && event->child() != zoomLayer_ &&
        event->child()->isWidgetType()) {
        zoomLayer_->raise();
    }
}

void Form1::closeEvent(QCloseEvent* event) {
    // The board has no control box and never closes: only the control panel ends the program,
    // and its exit hides the board. A close asked for by the window system (Alt+F4 and the
    // like) would leave the run without its board.
    event->ignore();
}

void Form1::mousePressEvent(QMouseEvent* event) {
    // Only the background drags; cells and labels keep their own clicks. Enlarged, the zoom
    // layer covers the board and tells the background from the widgets itself.
    if (event->button() != Qt::LeftButton || childAt(event->position().toPoint())) {
        return;
    }
    beginDrag(event->globalPosition());
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
    dragTo(event->globalPosition(), event->buttons());
}

void Form1::mouseReleaseEvent(QMouseEvent* event) { endDrag(event->button()); }

void Form1::beginDrag(const QPointF& globalPosition) {
    if (windowHandle() && windowHandle()->startSystemMove()) {
        return;
    }
    dragging_ = true;
    dragOffset_ = globalPosition.toPoint() - pos();
}

void Form1::dragTo(const QPointF& globalPosition, Qt::MouseButtons buttons) {
    if (dragging_ && (buttons & Qt::LeftButton)) {
        move(globalPosition.toPoint() - dragOffset_);
    }
}

void Form1::endDrag(Qt::MouseButton button) {
    if (button == Qt::LeftButton) {
        dragging_ = false;
    }
}
