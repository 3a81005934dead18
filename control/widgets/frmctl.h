#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include <QPointer>
#include <QRegion>
#include <QWidget>

#include "control/control_ports.h"
#include "settings/settings_records.h"
#include "sound/sound_ports.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollBar;
class KeypadButton;
class PanelHost;
class PanelWidgetStyle;
class SeirikenPicture;
class StatusLine;

// The operator's control panel "集中操作盤": route and section input on two pages lying on top
// of each other (digit lists, keypad), stepping, display clear, announcements, backlight,
// stop-name scroll controls, the late-night switch, settings, version, the fold-out
// numbered-ticket preview, and under them all a status line. Its own small rules live here;
// every other effect goes to the host.
class frmCtl : public QWidget, public PanelPort, public TapeGroupView, public PanelControls {
    Q_OBJECT
  public:
    enum class KeypadTarget { Route, Section };

    explicit frmCtl(PanelHost& host, QWidget* parent = nullptr);
    ~frmCtl() override;

    // Stored state: the window position in twips (the top-left corner of the frame, title bar
    // included), the scroll values, the page, the fold-out and the late-night switch.
    void GetCtrlDataInfo(CtrlDataInfo& info) const;
    // Applies stored state in the fixed order: position, scroll bars, fold-out, late-night
    // switch, page. A value equal to the control's current one runs no handler. A value the
    // control cannot take raises RuntimeError; what was applied before it stays. A position
    // that would leave the title bar on no screen (a file from another monitor set-up) is not
    // taken: the panel stays where it is, at start in its start place. The fold-out opened,
    // here or by a click, widens the panel to the right; its frame then moves left and up as
    // far as it must to stay on the available area of its screen. Folding in moves nothing.
    void SetCtrlDataInfo(const CtrlDataInfo& info);
    // Puts a corner of the window's frame at point, in pixels; a right or bottom corner is the
    // frame's last pixel there. The frame's size is known only once the window manager has
    // framed the shown window, so until then the place is taken again when it has.
    void placeFrame(QPoint point, Qt::Corner corner = Qt::TopLeftCorner);

    // Route and section as entered on a page (0 lists, 1 keypad); a list without a selection
    // adds nothing.
    QString routeInput(int page) const override;
    QString sectionInput(int page) const override;
    // The keypad displays take the texts; the digit lists take their digits from the right,
    // the lists before them 0. Plays no sound.
    void showRouteInput(int page, const QString& route, const QString& section) override;
    // The backlight state the buttons show: 0 when OFF is selected, else 1 when ON1, else 2.
    int16_t backlightState() const;
    int16_t inputFrame() const { return InputFrame; }
    // The input page in front, the one sent back last being behind: 1 the keypad, 0 the lists.
    int frontPage() const { return InputFrame == 0 ? 1 : 0; }
    KeypadTarget keypadTarget() const { return keypadTarget_; }

    // 深夜料金.
    bool lateNight() const override;
    // The numbered-ticket preview becomes white.
    void clearPreview() override;
    void showPreview(const QImage& ticket) override;
    int16_t companyIndex() const override;

    // After a successful route setting.
    void enableStepping() override;
    // Display clear: locks route input, stepping, the announcements and the scroll frame, and
    // gives them back, the announcement group only when speech is available.
    void lockInput() override;
    void unlockInput(bool tapeGroupEnabled) override;
    // The announcement group and its buttons, as the announcement module sets them.
    void setTapeGroupEnabled(bool enabled) override;
    void setTapeGroupCaption(const QString& caption) override;
    void enableTapeButtons() override;
    // The controls as keys and the operator's actions press them.
    bool controlEnabled(PanelPress press) const override;
    void pressControl(PanelPress press) override;
    bool controlOn(PanelPress press) const override;
    int frontInputPage() const override { return frontPage(); }

    // Part of the exit: lets go of the keypad key shapes held since loading.
    void releaseButtonRegions();
    // The status line's text: the last problem met without a box (app/problem_line.h), empty
    // for none.
    void setStatusText(const QString& text);
    QString statusText() const;
    // Makes the digit lists on the list page, once. Eight lists take about a millisecond to
    // make, which start-up spares while the keypad is in front.
    void ensureDigitLists();

    // Controls, under the names the rest of the system uses.
    std::array<QFrame*, 2> Frame1{};
    // The digit lists are made when the list page first comes to the front, or when asked for
    // (ensureDigitLists): until then they are null, and a list not made has nothing selected.
    std::array<QListWidget*, 5> List2{};
    std::array<QListWidget*, 3> List3{};
    std::array<KeypadButton*, 12> CommandButton1{};
    std::array<QLabel*, 3> Label2{};
    std::array<QPushButton*, 2> Command1{};
    std::array<QPushButton*, 2> Command2{};
    QPushButton* Check1 = nullptr;
    QGroupBox* grpS_Tape = nullptr;
    QPushButton* cmdTapeBack = nullptr;
    QPushButton* cmdTapeNext = nullptr;
    QPushButton* cmdTapeStop = nullptr;
    QPushButton* cmdTapeSet = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<QPushButton*, 3> Option4{};
    QFrame* Frame6 = nullptr;
    std::array<QScrollBar*, 2> HScroll1{};
    std::array<QLabel*, 2> Label1{};
    QCheckBox* Check2 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Check4 = nullptr;
    QLabel* Label4 = nullptr;
    SeirikenPicture* picSeirikenPrev = nullptr;
    QComboBox* Combo1 = nullptr;
    QMenu* MnuHide = nullptr;
    QAction* MnuHideCopy = nullptr;
    StatusLine* lblStatus = nullptr;

    // The key shapes, kept from loading until the exit.
    std::array<QRegion, 12> ButtonRgn;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Building, in frmctl_build.cpp.
    void buildSurface();
    void buildInputPages();
    void buildListPage(QFrame* page);
    void buildKeypadPage(QFrame* page);
    void buildOperationColumn();
    void buildSettingsColumn();
    void buildPreviewArea();
    void buildStatusLine();
    // Under the controls the window shows, the preview area included when it is open.
    void placeStatusLine();
    void connectControls();

    // Keyboard operation, in frmctl_keys.cpp.
    void setUpKeys();
    void nameKeysInToolTips();
    // Presses the control a key stands for when the key is the panel's; true when it was.
    bool takeKey(QObject* watched, QKeyEvent* event);
    // The button a press stands for now, or null where there is none to press (a keypad key
    // while the digit lists are in front, a scroll bar, the page switch).
    QAbstractButton* pressedButton(const PanelPress& press) const;

    // Runs once, when the panel is first shown.
    void Form_Load();

    void CommandButton1_Click(int index);
    void List2_Click();
    void List3_Click();
    void Frame1_DblClick(int index);
    void showFrontPageOnly();
    void HScroll1_Change(int index);
    void Check4_Click();
    void Command8_Click();
    void picSeirikenPrev_RightButtonDown(const QPoint& globalPos);
    void MnuHideCopy_Click();

    // Where the frame is to go once the window manager has framed the window. A frame kept on
    // its screen is moved left and up as far as its full size needs, which is known only then.
    struct FramePlace {
        QPoint point;
        Qt::Corner corner;
        bool keptOnScreen = false;
    };

    // The top-left corner of a frame of the given size whose corner is at point.
    static QPoint topLeftFor(QPoint point, Qt::Corner corner, QSize frame);
    // The frame's size, title bar and border included, as far as the window manager has told.
    QSize placedFrameSize() const;
    // Where the frame's top-left corner is, or is to go when its place waits for the window
    // manager.
    QPoint frameTopLeft() const;
    // The top-left corner the frame takes for a place, with the frame's size as far as known.
    QPoint placedTopLeft(const FramePlace& place) const;
    void takePlace(FramePlace place);
    // After the fold-out has widened the panel: the wider frame stays on the screen it is on.
    void keepFrameOnScreen();

    PanelHost& host_;
    // Draws the surface and its controls; it outlives them, as the destructor takes the surface
    // down first.
    std::unique_ptr<PanelWidgetStyle> style_;
    QWidget* surface_ = nullptr;
    KeypadTarget keypadTarget_ = KeypadTarget::Section;
    int16_t InputFrame = 0;
    bool loaded_ = false;
    // Between lockInput and unlockInput (the board cleared).
    bool inputLocked_ = false;
    std::optional<FramePlace> pendingPlace_;
    QPointer<QObject> exposeWatch_;
};
