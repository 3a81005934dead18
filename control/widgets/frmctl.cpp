#include "control/widgets/frmctl.h"

#include <functional>
#include <initializer_list>
#include <limits>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QWindow>

#include "control/control_ports.h"
#include "control/panel_geometry.h"
#include "control/version_text.h"
#include "control/widgets/keypad_button.h"
#include "control/widgets/panel_look.h"
#include "control/widgets/panel_widget_style.h"
#include "control/widgets/seiriken_picture.h"
#include "control/widgets/status_line.h"
#include "platform/runtime_error.h"
#include "platform/widgets/control_values.h"
#include "platform/window_position.h"
#include "reslib/widgets/dlg110.h"

namespace {

// The error a missing element of a control array raises.
constexpr int kControlArrayElementMissing = 340;

QString executableBaseName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

int16_t toInt16(int32_t value) {
    if (value < std::numeric_limits<int16_t>::min() ||
        value > std::numeric_limits<int16_t>::max()) {
        throw RuntimeError(err::Overflow);
    }
    return static_cast<int16_t>(value);
}

// Setting a value outside the bar's range is refused rather than clamped, so that a damaged
// settings file is reported instead of silently changed.
void setScrollValue(QScrollBar* bar, int16_t value) {
    if (value < bar->minimum() || value > bar->maximum()) {
        throw RuntimeError(err::InvalidPropertyValue);
    }
    bar->setValue(value);
}

// The fold-out button cannot look greyed; any value but 0 opens the preview.
void setToggleValue(QAbstractButton* button, int16_t value) {
    checkCheckValue(value);
    button->setChecked(value != 0);
}

void setAllEnabled(std::initializer_list<QWidget*> widgets, bool enabled) {
    for (QWidget* widget : widgets) {
        widget->setEnabled(enabled);
    }
}

QString joinedSelection(const QListWidget* const* lists, std::size_t count) {
    QString text;
    for (std::size_t i = 0; i < count && lists[i]; ++i) {
        for (const QListWidgetItem* item : lists[i]->selectedItems()) {
            text += item->text();
        }
    }
    return text;
}

// Each list holds one digit: the text's last digits go to the last lists and the lists before
// them take 0, so that the page reads as the same number; the empty text selects nothing.
template <std::size_t N>
void selectDigits(const std::array<QListWidget*, N>& lists, const QString& text) {
    const QString digits = text.isEmpty() ? QString() : text.right(N).rightJustified(N, u'0');
    for (std::size_t j = 0; j < N; ++j) {
        if (digits.isEmpty()) {
            lists[j]->clearSelection();
        } else {
            lists[j]->setCurrentRow(digits[static_cast<qsizetype>(j)].digitValue());
        }
    }
}

// Tells when a window is exposed: by then the window manager has framed it, and the frame's
// margins are known. Belongs to the window, so that it goes when the window goes.
class ExposeWatch final : public QObject {
  public:
    ExposeWatch(QWindow* window, std::function<void()> exposed)
        : QObject(window), exposed_(std::move(exposed)) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            exposed_();
        }
        return false;
    }

  private:
    std::function<void()> exposed_;
};

}  // namespace

frmCtl::frmCtl(PanelHost& host, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      host_(host) {
    setObjectName(QStringLiteral("frmCtl"));
    setWindowTitle(QStringLiteral("集中操作盤"));
    setFixedSize(panel_geometry::kDesignWidth, panel_geometry::kWindowHeight);

    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    buildSurface();
    buildInputPages();
    buildOperationColumn();
    buildSettingsColumn();
    buildPreviewArea();
    buildStatusLine();
    applyPanelLook(surface_, *style_);
    connectControls();
    setUpKeys();
}

frmCtl::~frmCtl() {
    // The controls go before the style that draws them.
    delete surface_;
}

void frmCtl::showEvent(QShowEvent* event) {
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    if (!exposeWatch_ && windowHandle()) {
        exposeWatch_ = new ExposeWatch(windowHandle(), [this] {
            if (pendingPlace_) takePlace(*pendingPlace_);
        });
    }
    QWidget::showEvent(event);
}

void frmCtl::Form_Load() {
    host_.setBoardCaption(QStringLiteral("ハコベケーション - 型番:") + executableBaseName());
    for (std::size_t i = 0; i < CommandButton1.size(); ++i) {
        ButtonRgn[i] = keypadButtonRegion();
        CommandButton1[i]->setMask(ButtonRgn[i]);
    }
    host_.startAnnouncements();
}

void frmCtl::releaseButtonRegions() {
    for (QRegion& region : ButtonRgn) {
        region = QRegion();
    }
}

void frmCtl::closeEvent(QCloseEvent* event) {
    if (host_.requestExit()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void frmCtl::GetCtrlDataInfo(CtrlDataInfo& info) const {
    const QPoint frame = frameTopLeft();
    info.CtlLeft = panel_geometry::pixelsToTwips(frame.x());
    info.CtlTop = panel_geometry::pixelsToTwips(frame.y());
    info.ScrollSpeed = HScroll1[0]->value();
    info.ScrollWait = HScroll1[1]->value();
    info.InputFrame = InputFrame;
    info.SeiriPrevOpen = Check4->isChecked() ? 1 : 0;
    info.LateNightFare = checkBoxValue(Check2);
}

void frmCtl::SetCtrlDataInfo(const CtrlDataInfo& info) {
    // Until the window manager has framed the panel its frame is taken for the panel itself:
    // the title bar's strip starts at the stored place all the same.
    const QPoint stored(panel_geometry::twipsToPixels(info.CtlLeft),
                        panel_geometry::twipsToPixels(info.CtlTop));
    if (window_position::titleBarReachable(QRect(stored, placedFrameSize()),
                                           window_position::availableScreenAreas())) {
        placeFrame(stored);
    }
    setScrollValue(HScroll1[0], toInt16(info.ScrollSpeed));
    setScrollValue(HScroll1[1], toInt16(info.ScrollWait));
    // InputFrame is taken over by the page switch at the end, which stores it; checking it
    // there keeps a bad stored page from ever becoming the panel's own.
    setToggleValue(Check4, info.SeiriPrevOpen);
    setCheckBoxValue(Check2, info.LateNightFare);
    if (info.InputFrame != 0 && info.InputFrame != 1) {
        throw RuntimeError(
            kControlArrayElementMissing,
            QStringLiteral("コントロール配列の要素 '%1' は存在しません。").arg(info.InputFrame));
    }
    Frame1_DblClick(info.InputFrame);
}

QPoint frmCtl::topLeftFor(QPoint point, Qt::Corner corner, QSize frame) {
    QPoint topLeft = point;
    if (corner == Qt::TopRightCorner || corner == Qt::BottomRightCorner) {
        topLeft.rx() -= frame.width() - 1;
    }
    if (corner == Qt::BottomLeftCorner || corner == Qt::BottomRightCorner) {
        topLeft.ry() -= frame.height() - 1;
    }
    return topLeft;
}

QSize frmCtl::placedFrameSize() const {
    // The panel's size is fixed, and the fixed size is the one last set: size() may still be
    // one the window manager reported before the fold-out changed it.
    const QMargins margins = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    return minimumSize().grownBy(margins);
}

QPoint frmCtl::frameTopLeft() const {
    return pendingPlace_ ? placedTopLeft(*pendingPlace_) : frameGeometry().topLeft();
}

QPoint frmCtl::placedTopLeft(const FramePlace& place) const {
    const QRect frame(topLeftFor(place.point, place.corner, placedFrameSize()), placedFrameSize());
    if (!place.keptOnScreen) return frame.topLeft();
    // The screen's available area, frame and title bar included, as for the start place.
    const QList<QRect> screens = window_position::availableScreenAreas();
    return window_position::keptOnArea(frame, window_position::screenAreaOf(frame, screens));
}

void frmCtl::placeFrame(QPoint point, Qt::Corner corner) { takePlace({point, corner}); }

void frmCtl::keepFrameOnScreen() {
    FramePlace place = pendingPlace_.value_or(FramePlace{frameTopLeft(), Qt::TopLeftCorner});
    place.keptOnScreen = true;
    takePlace(place);
}

void frmCtl::takePlace(FramePlace place) {
    // On X11 Qt moves a framed window by its frame, and keeps the place for the frame of a
    // window it has not created yet. Shown but not framed yet, the window takes the place with
    // its client area, the title bar above it, and its frame size is not known: it takes the
    // place again on its first expose. Hidden after being shown, it waits for that expose,
    // since Qt may take it to be there already and send nothing.
    const bool framed = windowHandle() && windowHandle()->isExposed();
    if (framed || isVisible() || !windowHandle()) {
        move(placedTopLeft(place));
    }
    if (framed) {
        pendingPlace_.reset();
    } else {
        pendingPlace_ = place;
    }
}

QString frmCtl::routeInput(int page) const {
    return page == 1 ? Label2[0]->text() : joinedSelection(List2.data(), List2.size());
}

QString frmCtl::sectionInput(int page) const {
    return page == 1 ? Label2[2]->text() : joinedSelection(List3.data(), List3.size());
}

void frmCtl::showRouteInput(int page, const QString& route, const QString& section) {
    if (page == 1) {
        Label2[0]->setText(route);
        Label2[2]->setText(section);
        return;
    }
    ensureDigitLists();
    selectDigits(List2, route);
    selectDigits(List3, section);
}

int16_t frmCtl::backlightState() const {
    if (Option4[0]->isChecked()) {
        return 0;
    }
    return Option4[1]->isChecked() ? 1 : 2;
}

// Greyed is not on.
bool frmCtl::lateNight() const { return Check2->checkState() == Qt::Checked; }

void frmCtl::clearPreview() { picSeirikenPrev->clear(); }

void frmCtl::showPreview(const QImage& ticket) { picSeirikenPrev->showTicket(ticket); }

int16_t frmCtl::companyIndex() const { return static_cast<int16_t>(Combo1->currentIndex()); }

void frmCtl::setStatusText(const QString& text) { lblStatus->setText(text); }

QString frmCtl::statusText() const { return lblStatus->text(); }

void frmCtl::enableStepping() {
    Command2[0]->setEnabled(true);
    Command2[1]->setEnabled(true);
    Check1->setEnabled(true);
}

void frmCtl::lockInput() {
    inputLocked_ = true;
    setAllEnabled({Frame1[0], Frame1[1], Command2[0], Command2[1], grpS_Tape, Frame6}, false);
}

void frmCtl::unlockInput(bool tapeGroupEnabled) {
    inputLocked_ = false;
    setAllEnabled({Frame1[0], Frame1[1], Command2[0], Command2[1], Frame6}, true);
    grpS_Tape->setEnabled(tapeGroupEnabled);
}

// While the input is locked the group stays disabled: unlockInput enables it when the
// announcements can be used. (The voice can be made while the board is cleared.)
void frmCtl::setTapeGroupEnabled(bool enabled) { grpS_Tape->setEnabled(enabled && !inputLocked_); }

void frmCtl::setTapeGroupCaption(const QString& caption) { grpS_Tape->setTitle(caption); }

void frmCtl::enableTapeButtons() {
    grpS_Tape->setEnabled(!inputLocked_);
    for (QPushButton* button : {cmdTapeNext, cmdTapeBack, cmdTapeStop, cmdTapeSet}) {
        button->setEnabled(true);
    }
}

void frmCtl::CommandButton1_Click(int index) {
    host_.playSound(host_.soundPath(SoundOption::Reset), QStringLiteral("S1"), false, 0);
    if (index <= 9) {
        const bool route = keypadTarget_ == KeypadTarget::Route;
        QLabel* display = route ? Label2[0] : Label2[2];
        const qsizetype limit = route ? 5 : 3;
        if (display->text().size() < limit) {
            display->setText(display->text() + QString::number(index));
        }
    } else if (index == 10) {
        keypadTarget_ = KeypadTarget::Route;
        Label2[0]->clear();
    } else {
        keypadTarget_ = KeypadTarget::Section;
        Label2[2]->clear();
    }
}

void frmCtl::List2_Click() {
    host_.playSound(host_.soundPath(SoundOption::Reset), QStringLiteral("S1"), false, 0);
}

void frmCtl::List3_Click() {
    host_.playSound(host_.soundPath(SoundOption::RouteSet), QStringLiteral("S1"), false, 0);
}

void frmCtl::Frame1_DblClick(int index) {
    InputFrame = static_cast<int16_t>(index);
    Frame1[index]->lower();
    showFrontPageOnly();
}

void frmCtl::showFrontPageOnly() {
    // The page at the back lies wholly under the other: hidden, it is not painted for nothing
    // and Tab cannot take the focus into it out of sight.
    if (frontPage() == 0) ensureDigitLists();
    Frame1[static_cast<std::size_t>(frontPage())]->show();
    Frame1[static_cast<std::size_t>(1 - frontPage())]->hide();
}

void frmCtl::HScroll1_Change(int index) {
    Label1[index]->setText(QString::number(HScroll1[index]->value()));
    host_.setScroll(static_cast<int16_t>(HScroll1[0]->value()),
                    static_cast<int32_t>(HScroll1[1]->value()));
}

void frmCtl::Check4_Click() {
    if (Check4->isChecked()) {
        setFixedWidth(panel_geometry::kPreviewOpenWidth);
        keepFrameOnScreen();
        Check4->setText(QStringLiteral("<<"));
        Check4->setToolTip(QStringLiteral("整理券プレビューを隠します"));
    } else {
        setFixedWidth(panel_geometry::kPreviewClosedWidth);
        Check4->setText(QStringLiteral(">>"));
        Check4->setToolTip(QStringLiteral("整理券プレビューを開きます"));
    }
    placeStatusLine();
}

void frmCtl::Command8_Click() {
    const QString text =
        versionBoxText(executableBaseName(), programVersion(), QDate::currentDate().year());
    host_.setBoardEnabled(false);
    Call_dlg110(this, 1, text);
    host_.setBoardEnabled(true);
}

void frmCtl::picSeirikenPrev_RightButtonDown(const QPoint& globalPos) { MnuHide->popup(globalPos); }

void frmCtl::MnuHideCopy_Click() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(picSeirikenPrev->picture());
}
