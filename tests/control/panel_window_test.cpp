// The control panel window: loading, forwarding to the host, scroll controls, fold-out, stored
// state, version box, preview copy menu, status line and closing, driven through the real
// widgets.

#include <map>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

#include "control/version_text.h"
#include "control/widgets/frmctl.h"
#include "control/widgets/keypad_button.h"
#include "control/widgets/seiriken_picture.h"
#include "control/widgets/status_line.h"
#include "platform/runtime_error.h"
#include "tests/support/recording_panel_host.h"

// CtrlDataInfo and Qt::Corner are used as table columns, which needs them known to the meta-type
// system. The macro works only at global scope.
Q_DECLARE_METATYPE(CtrlDataInfo)
Q_DECLARE_METATYPE(Qt::Corner)

namespace {

// A panel's state as it is after start-up with no stored settings.
CtrlDataInfo startState(const frmCtl& panel) {
    // Most tests take this as a base and change only the fields they are about. As the other
    // fields equal what the panel already has, storing them back changes nothing.
    CtrlDataInfo state;
    panel.GetCtrlDataInfo(state);
    return state;
}

// Where the bar's handle is drawn, from the left edge.
int handleCentre(QScrollBar* bar) {
    // Builds the style option by hand because QScrollBar::initStyleOption() is protected. The
    // style works out the handle's place from the range, position and page step, so every one of
    // them has to be copied from the bar.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    // The bars run from right to left. Without this flag the handle would be reported at the
    // opposite end.
    option.upsideDown = bar->invertedAppearance();
    const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                      QStyle::SC_ScrollBarSlider, bar);
    return handle.center().x();  // the style has already mirrored it for the direction
}

// The columns, in logical pixels, where something amber is drawn: the status line's text, as
// nothing else on the line has much more red than blue.
QList<int> amberColumns(const QImage& image) {
    // Scans from left to right, so the result is in ascending order and its first and last entries
    // are the edges of the text.
    QList<int> columns;
    const qreal ratio = image.devicePixelRatio();
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            // Takes in an amber such as #ffb43a, with red 255 and blue 58, and leaves out white
            // and greys, whose blue is as high as their red.
            if (c.red() > 150 && c.blue() < 100) {
                // On a scaled desktop several image columns fall into one logical column: at a
                // ratio of 2, columns 40 and 41 both give 20. They come one after the other, so
                // comparing with the last entry is enough to list it once.
                const int column = static_cast<int>(x / ratio);
                if (columns.isEmpty() || columns.last() != column) columns << column;
                // One amber pixel settles the column.
                break;
            }
        }
    }
    return columns;
}

// The colour at a point given in logical pixels, also on a scaled desktop.
QString pixelText(const QImage& image, QPoint at) {
    // Returns the colour as "#rrggbb" for an exact comparison, which suits flat fills but not
    // gradients or antialiased text.
    return image.pixelColor(at * image.devicePixelRatio()).name();
}

}  // namespace

// Each test and table row gets a fresh host and a shown panel from init(). The tests act through
// clicks, scroll bars or a CtrlDataInfo handed to SetCtrlDataInfo(), then compare the recorded
// host calls, the widgets and what GetCtrlDataInfo() returns. Tests that compare the whole call
// list clear it first, because the calls made while loading are still in it.
class PanelWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Leaves the calls made while loading in the list, as the first test checks them.
    void init() {
        host = std::make_unique<RecordingPanelHost>();
        panel = std::make_unique<frmCtl>(*host);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    }
    // The panel refers to the host, so it has to be destroyed before it.
    void cleanup() {
        panel.reset();
        host.reset();
    }

    void loadingNamesTheModelAndStartsTheAnnouncementsLast() {
        // The order is part of the check: the caption is set first, and the announcements start
        // only when the rest of the loading is done.
        QCOMPARE(host->calls, QStringList() << "setBoardCaption ハコベケーション - 型番:" +
                                                   QCoreApplication::applicationName()
                                            << "startAnnouncements");
        panel->hide();
        panel->show();  // loading runs once
        QCOMPARE(host->calls.size(), 2);
    }

    void startsInItsDesignState() {
        QCOMPARE(panel->windowTitle(), QString("集中操作盤"));
        QVERIFY(panel->windowFlags() & Qt::Tool);
        QVERIFY(!(panel->windowFlags() & Qt::WindowMinMaxButtonsHint));
        // The design size, and the status line under it.
        QCOMPARE(panel->size(), QSize(353, 193));
        QCOMPARE(panel->statusText(), QString());
        // The casts give the list a single element type, which the loop needs because the members
        // are of different widget classes.
        for (QWidget* off :
             {static_cast<QWidget*>(panel->Command2[0]), static_cast<QWidget*>(panel->Command2[1]),
              static_cast<QWidget*>(panel->Check1), static_cast<QWidget*>(panel->grpS_Tape),
              static_cast<QWidget*>(panel->cmdTapeBack), static_cast<QWidget*>(panel->cmdTapeNext),
              static_cast<QWidget*>(panel->cmdTapeStop),
              static_cast<QWidget*>(panel->cmdTapeSet)}) {
            QVERIFY2(!off->isEnabled(), qPrintable(off->objectName()));
        }
        QCOMPARE(panel->grpS_Tape->title(), QString("音合使用不可"));
        QCOMPARE(panel->Check4->text(), QString(">>"));
        QCOMPARE(panel->Check4->toolTip(), QString("整理券プレビューを開きます"));
        QCOMPARE(panel->Label1[0]->text(), QString("1"));
        QCOMPARE(panel->Label1[1]->text(), QString("0"));
        QCOMPARE(panel->backlightState(), int16_t(0));
        // The stored form must agree with what the controls show: speed 1, which is the smallest
        // the bar allows, and every other field 0.
        const CtrlDataInfo state = startState(*panel);
        QCOMPARE(state.ScrollSpeed, 1);
        QCOMPARE(state.ScrollWait, 0);
        QCOMPARE(state.InputFrame, int16_t(0));
        QCOMPARE(state.SeiriPrevOpen, int16_t(0));
        QCOMPARE(state.LateNightFare, int16_t(0));
    }

    // Controls are named by text because this function runs before init(), when there is no panel
    // to take pointers from.
    void controlsCallTheirHandlers_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("list page reset") << "Command1[0]" << QStringList{"setRouteFromPage 0"};
        QTest::newRow("keypad page reset") << "Command1[1]" << QStringList{"setRouteFromPage 1"};
        QTest::newRow("data back") << "Command2[0]" << QStringList{"stepStops 0"};
        QTest::newRow("data forward") << "Command2[1]" << QStringList{"stepStops 1"};
        // Two expected calls mean two clicks: the first switches display clear on, the second off
        // again.
        QTest::newRow("display clear twice")
            << "Check1" << QStringList{"displayClear 1", "displayClear 0"};
        QTest::newRow("tape back") << "cmdTapeBack" << QStringList{"tapeBack"};
        QTest::newRow("tape next") << "cmdTapeNext" << QStringList{"tapeNext"};
        QTest::newRow("tape stop") << "cmdTapeStop" << QStringList{"tapeStop"};
        QTest::newRow("tape adjust") << "cmdTapeSet" << QStringList{"tapeAdjust"};
        QTest::newRow("backlight ON1") << "Option4[1]" << QStringList{"backlight 1"};
        QTest::newRow("backlight ON2") << "Option4[2]" << QStringList{"backlight 2"};
        QTest::newRow("settings") << "Command4" << QStringList{"openOptions"};
    }
    void controlsCallTheirHandlers() {
        QFETCH(QString, control);
        QFETCH(QStringList, expected);
        // Stepping, display clear and the announcement buttons start disabled and would ignore the
        // clicks.
        panel->enableStepping();
        panel->enableTapeButtons();
        const std::map<QString, QAbstractButton*> buttons = {
            {"Command1[0]", panel->Command1[0]}, {"Command1[1]", panel->Command1[1]},
            {"Command2[0]", panel->Command2[0]}, {"Command2[1]", panel->Command2[1]},
            {"Check1", panel->Check1},           {"cmdTapeBack", panel->cmdTapeBack},
            {"cmdTapeNext", panel->cmdTapeNext}, {"cmdTapeStop", panel->cmdTapeStop},
            {"cmdTapeSet", panel->cmdTapeSet},   {"Option4[1]", panel->Option4[1]},
            {"Option4[2]", panel->Option4[2]},   {"Command4", panel->Command4}};
        // at() throws for a name that is not in the map, where operator[] would add a null button.
        QAbstractButton* button = buttons.at(control);
        host->calls.clear();
        // Clicks once for each expected call, so the length of the list in the table also sets the
        // number of clicks.
        for (int i = 0; i < expected.size(); ++i) {
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(host->calls, expected);
    }

    void displayClearLocksAndRestoresInput_data() {
        QTest::addColumn<bool>("tapeEnabled");
        QTest::newRow("speech available") << true;
        QTest::newRow("speech unavailable") << false;
    }
    void displayClearLocksAndRestoresInput() {
        QFETCH(bool, tapeEnabled);
        panel->enableStepping();
        panel->enableTapeButtons();
        // The first list must go off with the lock and the second stay on. Check1 is among those
        // kept, since it is the control that ends the lock.
        const QList<QWidget*> locked = {panel->Frame1[0],   panel->Frame1[1], panel->Command2[0],
                                        panel->Command2[1], panel->grpS_Tape, panel->Frame6};
        const QList<QWidget*> kept = {panel->Check1,   panel->Frame2, panel->Command4,
                                      panel->Command8, panel->Check4, panel->picSeirikenPrev,
                                      panel->Combo1};
        panel->lockInput();
        for (QWidget* w : locked) QVERIFY(!w->isEnabled());
        for (QWidget* w : kept) QVERIFY(w->isEnabled());
        // isEnabled() is also false when a parent is disabled, so a control need not be locked
        // itself to be out of reach.
        QVERIFY(!panel->HScroll1[0]->isEnabled());
        QVERIFY(!panel->Check2->isEnabled());
        QVERIFY(!panel->CommandButton1[5]->isEnabled());

        // The argument decides about the announcement group alone. Everything else that was locked
        // comes back in both rows.
        panel->unlockInput(tapeEnabled);
        for (QWidget* w : locked) {
            QCOMPARE(w->isEnabled(), w == panel->grpS_Tape ? tapeEnabled : true);
        }
        QVERIFY(panel->HScroll1[1]->isEnabled());
    }

    void tapeGroupFollowsTheAnnouncements() {
        panel->setTapeGroupEnabled(true);
        panel->setTapeGroupCaption("音合使用可");
        QCOMPARE(panel->grpS_Tape->title(), QString("音合使用可"));
        QVERIFY(panel->grpS_Tape->isEnabled());
        QVERIFY(!panel->cmdTapeNext->isEnabled());  // the buttons wait for a loaded file
        panel->enableTapeButtons();
        for (QPushButton* b :
             {panel->cmdTapeBack, panel->cmdTapeNext, panel->cmdTapeStop, panel->cmdTapeSet}) {
            QVERIFY(b->isEnabled());
        }
        // The buttons were enabled one by one above, yet they go off with their group, since a
        // widget counts as enabled only while all its parents are.
        panel->setTapeGroupEnabled(false);
        QVERIFY(!panel->cmdTapeNext->isEnabled());
    }

    void scrollBarsRunFromTheirLargestValueAtTheLeft() {
        QScrollBar* speed = panel->HScroll1[0];
        QScrollBar* wait = panel->HScroll1[1];
        QCOMPARE(speed->minimum(), 1);
        QCOMPARE(speed->maximum(), 2000);
        QCOMPARE(wait->minimum(), 0);
        QCOMPARE(wait->maximum(), 3000);
        host->calls.clear();

        // The handle starts at the right end; the left arrow and the trough left of the
        // handle move it left, towards 2000, and the right arrow brings it back.
        const int middle = speed->height() / 2;
        // The value is the minimum, 1, yet the handle has to lie in the right-hand third of the
        // bar.
        QVERIFY(speed->width() - handleCentre(speed) < speed->width() / 3);
        // Three pixels from the edge is on the arrow button, so the click moves the value by one
        // step, from 1 to 2.
        QTest::mouseClick(speed, Qt::LeftButton, {}, QPoint(3, middle));
        QCOMPARE(speed->value(), 2);
        QTest::mouseClick(speed, Qt::LeftButton, {}, QPoint(speed->width() - 3, middle));
        QCOMPARE(speed->value(), 1);
        const int before = handleCentre(speed);
        // At 20 pixels the click lands past the left arrow and left of the handle, in the trough,
        // which moves the value by a page. The page size is read from the bar and not fixed here.
        QTest::mouseClick(speed, Qt::LeftButton, {}, QPoint(20, middle));
        QCOMPARE(speed->value(), 1 + speed->pageStep());
        QVERIFY(handleCentre(speed) < before);
        const QString speedText = QString::number(speed->value());
        QCOMPARE(panel->Label1[0]->text(), speedText);
        // One call per change, each carrying both values, so the wait of 0 appears although only
        // the speed was moved.
        QCOMPARE(host->calls, QStringList() << "setScroll 2 0"
                                            << "setScroll 1 0"
                                            << "setScroll " + speedText + " 0");

        // Setting the value from code must update the label and reach the host just as a click
        // does.
        wait->setValue(2500);
        QCOMPARE(panel->Label1[1]->text(), QString("2500"));
        QCOMPARE(host->calls.last(), "setScroll " + speedText + " 2500");
        speed->setValue(2000);
        QCOMPARE(host->calls.last(), QString("setScroll 2000 2500"));
        // Three clicks and two setValue() calls, with no call made twice.
        QCOMPARE(host->calls.size(), 5);
    }

    void foldOutOpensAndClosesThePreview() {
        QTest::mouseClick(panel->Check4, Qt::LeftButton);
        QCOMPARE(panel->width(), 600);
        QCOMPARE(panel->Check4->text(), QString("<<"));
        QCOMPARE(panel->Check4->toolTip(), QString("整理券プレビューを隠します"));
        // Checks the part that can really be seen, since a wider window alone would not prove that
        // the preview is in it.
        QVERIFY(panel->picSeirikenPrev->visibleRegion().boundingRect().width() > 200);

        QTest::mouseClick(panel->Check4, Qt::LeftButton);
        QCOMPARE(panel->width(), 359);  // not the design width
        QCOMPARE(panel->Check4->text(), QString(">>"));
        QCOMPARE(panel->Check4->toolTip(), QString("整理券プレビューを開きます"));
        QVERIFY(panel->picSeirikenPrev->visibleRegion().isEmpty());
        QCOMPARE(panel->height(), 193);
    }

    void storedStateRunsHandlersOnlyForChangedValues_data() {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("wait");
        QTest::addColumn<int>("open");
        QTest::addColumn<QStringList>("scrollCalls");
        QTest::addColumn<QString>("speedLabel");
        QTest::addColumn<QString>("waitLabel");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("foldCaption");
        // A value equal to the one a control already holds changes nothing, so no handler runs and
        // the host hears nothing.
        QTest::newRow("start values run nothing") << 1 << 0 << 0 << QStringList{} << "1"
                                                  << "0" << 353 << ">>";
        QTest::newRow("speed 300") << 300 << 0 << 0 << QStringList{"setScroll 300 0"} << "300"
                                   << "0" << 353 << ">>";
        QTest::newRow("wait only") << 1 << 1500 << 0 << QStringList{"setScroll 1 1500"} << "1"
                                   << "1500" << 353 << ">>";
        // The speed is set before the wait, and each change makes its own call. The first still
        // carries the old wait of 0, the second has both new values.
        QTest::newRow("both bars")
            << 300 << 1500 << 0 << QStringList{"setScroll 300 0", "setScroll 300 1500"} << "300"
            << "1500" << 353 << ">>";
        // Opening the fold-out widens the panel and turns its caption round without a scroll call.
        QTest::newRow("preview open") << 1 << 0 << 1 << QStringList{} << "1"
                                      << "0" << 600 << "<<";
    }
    void storedStateRunsHandlersOnlyForChangedValues() {
        QFETCH(int, speed);
        QFETCH(int, wait);
        QFETCH(int, open);
        QFETCH(QStringList, scrollCalls);
        QFETCH(QString, speedLabel);
        QFETCH(QString, waitLabel);
        QFETCH(int, width);
        QFETCH(QString, foldCaption);
        CtrlDataInfo state = startState(*panel);
        state.ScrollSpeed = speed;
        state.ScrollWait = wait;
        state.SeiriPrevOpen = static_cast<int16_t>(open);
        host->calls.clear();
        panel->SetCtrlDataInfo(state);
        // Compares the scroll calls only, so other calls made while the state is applied do not
        // matter here.
        QCOMPARE(host->callsStartingWith("setScroll"), scrollCalls);
        QCOMPARE(panel->Label1[0]->text(), speedLabel);
        QCOMPARE(panel->Label1[1]->text(), waitLabel);
        QCOMPARE(panel->width(), width);
        QCOMPARE(panel->Check4->text(), foldCaption);
    }

    void storedStateComesBackAsStored() {
        CtrlDataInfo stored;
        stored.CtlLeft = 1500;
        stored.CtlTop = 3000;
        stored.ScrollSpeed = 250;
        stored.ScrollWait = 800;
        stored.InputFrame = 1;
        stored.SeiriPrevOpen = 1;
        stored.LateNightFare = 1;
        panel->SetCtrlDataInfo(stored);
        // The stored place is in twips: 1500 / 15 = 100 and 3000 / 15 = 200.
        QCOMPARE(panel->pos(), QPoint(100, 200));
        QVERIFY(panel->Check2->isChecked());
        // The stored page is sent to the back: the lists are in front.
        QWidget* surface = panel->Frame1[0]->parentWidget();
        // Of sibling widgets the one later in children() is drawn on top, so a smaller index means
        // further back.
        QVERIFY(surface->children().indexOf(panel->Frame1[1]) <
                surface->children().indexOf(panel->Frame1[0]));

        // Read into a new object so that a field the panel failed to fill could not pass as the
        // stored one.
        CtrlDataInfo saved;
        panel->GetCtrlDataInfo(saved);
        QCOMPARE(saved.CtlLeft, 1500);
        QCOMPARE(saved.CtlTop, 3000);
        QCOMPARE(saved.ScrollSpeed, 250);
        QCOMPARE(saved.ScrollWait, 800);
        QCOMPARE(saved.InputFrame, int16_t(1));
        QCOMPARE(saved.SeiriPrevOpen, int16_t(1));
        QCOMPARE(saved.LateNightFare, int16_t(1));
    }

    // Stored positions are in twips, 15 to a pixel, and name the frame's top-left corner. One
    // that leaves no grabbable piece of the title bar on a screen is passed over; the rest of
    // the stored state is applied all the same.
    void storedPositionOffEveryScreenIsPassedOver_data() {
        QTest::addColumn<int>("left");  // pixels from the available area's top-left corner
        QTest::addColumn<int>("top");
        QTest::addColumn<bool>("taken");
        // The rows are offsets from this area, so they hold on a screen of any size and with a
        // task bar at the top or left.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::newRow("inside") << 100 << 200 << true;
        QTest::newRow("at the top-left corner") << 0 << 0 << true;
        // Together with the next row this brackets the upper limit: 10 pixels above the area
        // enough of the title bar can still be reached, 20 pixels above it cannot.
        QTest::newRow("title bar half above the top") << 0 << -10 << true;
        QTest::newRow("title bar above the top") << 0 << -20 << false;
        // The limit is exact here: 40 visible pixels are enough to take hold of the panel, 39 are
        // not.
        QTest::newRow("40 pixels left at the right") << area.width() - 40 << 0 << true;
        QTest::newRow("39 pixels left at the right") << area.width() - 39 << 0 << false;
        QTest::newRow("below the bottom") << 0 << area.height() << false;
        // 200000 twips are 13333 whole pixels, far past the right edge of an ordinary screen.
        QTest::newRow("from a wider desk") << 200000 / 15 << 0 << false;
        QTest::newRow("far up and left") << -200000 / 15 << -200000 / 15 << false;
    }
    void storedPositionOffEveryScreenIsPassedOver() {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(bool, taken);
        const QPoint origin = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
        const QPoint before = origin + QPoint(30, 40);
        // Puts the panel at a known place that no row uses. If the stored position is passed over,
        // the frame must still be exactly there.
        panel->placeFrame(before);
        CtrlDataInfo stored = startState(*panel);
        // Converts pixels back to twips. With the area starting at 0, an offset of 100 is stored
        // as 1500.
        stored.CtlLeft = (origin.x() + left) * 15;
        stored.CtlTop = (origin.y() + top) * 15;
        stored.ScrollSpeed = 250;
        panel->SetCtrlDataInfo(stored);
        QCOMPARE(panel->frameGeometry().topLeft(), taken ? origin + QPoint(left, top) : before);
        // The speed is applied in every row, also in those where the position is not taken.
        QCOMPARE(panel->HScroll1[0]->value(), 250);
    }

    void frameCornerGoesWhereItIsAsked_data() {
        QTest::addColumn<Qt::Corner>("corner");
        QTest::addColumn<bool>("foldOutOpen");
        QTest::newRow("top-left") << Qt::TopLeftCorner << false;
        QTest::newRow("top-right") << Qt::TopRightCorner << false;
        QTest::newRow("bottom-left") << Qt::BottomLeftCorner << false;
        QTest::newRow("bottom-right") << Qt::BottomRightCorner << false;
        QTest::newRow("bottom-right, fold-out open") << Qt::BottomRightCorner << true;
    }
    void frameCornerGoesWhereItIsAsked() {
        QFETCH(Qt::Corner, corner);
        QFETCH(bool, foldOutOpen);
        if (foldOutOpen) QTest::mouseClick(panel->Check4, Qt::LeftButton);
        const QPoint point(500, 400);
        panel->placeFrame(point, corner);
        const QRect frame = panel->frameGeometry();
        // QRect's corners are pixels inside the rectangle, so bottomRight() is the frame's last
        // pixel and not the point just past it. placeFrame() must count in the same way, or two of
        // the edges would be off by one.
        const std::map<Qt::Corner, QPoint> corners = {{Qt::TopLeftCorner, frame.topLeft()},
                                                      {Qt::TopRightCorner, frame.topRight()},
                                                      {Qt::BottomLeftCorner, frame.bottomLeft()},
                                                      {Qt::BottomRightCorner, frame.bottomRight()}};
        QCOMPARE(corners.at(corner), point);
        // The offscreen platform gives windows a thin frame, so a place taken by the client
        // area would show.
        QVERIFY(frame.contains(panel->geometry()) && frame != panel->geometry());
        // Placing the window must not change its size, whether the fold-out is open or closed.
        QCOMPARE(panel->width(), foldOutOpen ? 600 : 353);
    }

    // Before it is first shown the panel has no frame yet: the stored place is kept for it and
    // reads back as stored.
    void storedPositionWaitsForTheFirstShow() {
        // The panel from init() has been shown already, so this test needs one of its own, with
        // its own host declared before it.
        RecordingPanelHost otherHost;
        frmCtl unshown(otherHost);
        CtrlDataInfo stored = startState(unshown);
        stored.CtlLeft = 1500;
        stored.CtlTop = 750;
        unshown.SetCtrlDataInfo(stored);
        CtrlDataInfo saved;
        // Reading the state back before the window exists must return the stored place and not the
        // position of a window that was never placed.
        unshown.GetCtrlDataInfo(saved);
        QCOMPARE(saved.CtlLeft, 1500);
        QCOMPARE(saved.CtlTop, 750);
        unshown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&unshown));
        // 1500 / 15 = 100 and 750 / 15 = 50, measured at the frame's corner and not at the client
        // area's.
        QCOMPARE(unshown.frameGeometry().topLeft(), QPoint(100, 50));
    }

    // The fold-out widens the panel to the right. Where the wider frame would reach past the
    // screen's available area it moves left and up just so far; folding in leaves it there.
    void theOpenedPreviewStaysOnTheScreen_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<Qt::Corner>("corner");
        QTest::addColumn<bool>("moves");
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // The panel sits in the corner of the area, so widening it from 353 to 600 would push it
        // 247 pixels past the right edge.
        QTest::newRow("at the start place") << area.bottomRight() << Qt::BottomRightCorner << true;
        // With 400 pixels left to the edge the closed panel fits and the open one does not.
        QTest::newRow("near the right edge")
            << area.topLeft() + QPoint(area.width() - 400, 30) << Qt::TopLeftCorner << true;
        QTest::newRow("with room to the right")
            << area.topLeft() + QPoint(20, 30) << Qt::TopLeftCorner << false;
    }
    void theOpenedPreviewStaysOnTheScreen() {
        QFETCH(QPoint, point);
        QFETCH(Qt::Corner, corner);
        QFETCH(bool, moves);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        panel->placeFrame(point, corner);
        // Taken before the click so that the opened frame can be compared with where the panel
        // was.
        const QRect closed = panel->frameGeometry();

        QTest::mouseClick(panel->Check4, Qt::LeftButton);
        const QRect open = panel->frameGeometry();
        QCOMPARE(panel->width(), 600);
        QVERIFY2(area.contains(open), qPrintable(QStringLiteral("%1,%2 %3×%4")
                                                     .arg(open.x())
                                                     .arg(open.y())
                                                     .arg(open.width())
                                                     .arg(open.height())));
        // The height does not change with the fold-out, and the closed frame fits at each of these
        // places, so there is no reason to move up.
        QCOMPARE(open.top(), closed.top());
        if (moves) {
            // The right edges must meet exactly, which shows that the panel moved no further than
            // it had to.
            QCOMPARE(open.right(), area.right());
        } else {
            QCOMPARE(open.topLeft(), closed.topLeft());
        }

        QTest::mouseClick(panel->Check4, Qt::LeftButton);
        QCOMPARE(panel->width(), 359);
        // Closing narrows the panel but does not take it back to its earlier place, so it is
        // compared with the open frame.
        QCOMPARE(panel->frameGeometry().topLeft(), open.topLeft());
    }

    // A stored open fold-out at a place where only the folded panel had room: the stored place
    // is taken and the wider frame then kept on the screen, also when the panel's frame is
    // known only once it is first shown.
    void aStoredOpenPreviewStaysOnTheScreen_data() {
        QTest::addColumn<bool>("shownBefore");
        QTest::newRow("shown panel") << true;
        QTest::newRow("panel not shown yet") << false;
    }
    void aStoredOpenPreviewStaysOnTheScreen() {
        QFETCH(bool, shownBefore);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        RecordingPanelHost otherHost;
        frmCtl fresh(otherHost);
        // Once the panel is shown its frame size is known and the position can be corrected at
        // once. In the other row the correction has to wait for the show() further down.
        if (shownBefore) {
            fresh.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        }
        CtrlDataInfo stored = startState(fresh);
        // The closed panel of 353 by 193 has room here, and the opened one fits in height but is
        // too wide.
        const QPoint place = area.topLeft() + QPoint(area.width() - 400, area.height() - 250);
        stored.CtlLeft = place.x() * 15;
        stored.CtlTop = place.y() * 15;
        stored.SeiriPrevOpen = 1;
        fresh.SetCtrlDataInfo(stored);
        if (!shownBefore) {
            fresh.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        }
        const QRect frame = fresh.frameGeometry();
        QCOMPARE(fresh.width(), 600);
        QCOMPARE(frame.right(), area.right());
        QCOMPARE(frame.top(), place.y());
        CtrlDataInfo saved;
        fresh.GetCtrlDataInfo(saved);
        // What is saved is the place the panel was moved to and not the one that was stored.
        QCOMPARE(saved.CtlLeft, frame.left() * 15);
    }

    void storedValuesTheControlsCannotTakeAreErrors_data() {
        QTest::addColumn<CtrlDataInfo>("stored");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("speedAfter");  // what was applied before the error stays
        CtrlDataInfo s;
        // 40000 is more than a signed 16-bit number can hold, 32767 at most, so it is an overflow
        // and never gets as far as the bar's own range.
        s.ScrollSpeed = 40000;
        QTest::newRow("speed beyond 16 bits") << s << int(err::Overflow) << 1;
        // Resets the fields so that each row has a single bad value.
        s = {};
        // This fits into 16 bits but is above the bar's maximum of 2000, which gives a different
        // error from the row before.
        s.ScrollSpeed = 2500;
        QTest::newRow("speed beyond the bar") << s << int(err::InvalidPropertyValue) << 1;
        s = {};
        s.ScrollSpeed = 0;
        QTest::newRow("speed below the bar") << s << int(err::InvalidPropertyValue) << 1;
        s = {};
        // A valid speed comes before the bad wait. It is applied first and stays, so the last
        // column expects 40 and not the starting 1.
        s.ScrollSpeed = 40;
        s.ScrollWait = -1;
        QTest::newRow("negative wait") << s << int(err::InvalidPropertyValue) << 40;
        s = {};
        s.ScrollSpeed = 40;
        // A check state goes from 0 to 2, so 3 is the first value above the range.
        s.SeiriPrevOpen = 3;
        QTest::newRow("fold-out beyond greyed") << s << int(err::InvalidPropertyValue) << 40;
        s = {};
        s.ScrollSpeed = 40;
        s.LateNightFare = -1;
        QTest::newRow("late-night below unchecked") << s << int(err::InvalidPropertyValue) << 40;
        s = {};
        s.ScrollSpeed = 40;
        s.InputFrame = 2;
        QTest::newRow("no such page") << s << 340 << 40;
    }
    void storedValuesTheControlsCannotTakeAreErrors() {
        QFETCH(CtrlDataInfo, stored);
        QFETCH(int, error);
        QFETCH(int, speedAfter);
        try {
            panel->SetCtrlDataInfo(stored);
            // Reached only when nothing was thrown. QFAIL returns from the test, so the checks
            // after the catch block are not run in that case.
            QFAIL("no error raised");
        } catch (const RuntimeError& e) {
            QCOMPARE(e.number(), error);
        }
        QCOMPARE(panel->HScroll1[0]->value(), speedAfter);
        // No row may change the page, whether the error came from an earlier field or from the
        // page number itself.
        QCOMPARE(panel->inputFrame(), int16_t(0));
    }

    // 2 is a check box's greyed state: no click produces it, but a settings file may hold it.
    void greyedStoredChecksAreTaken() {
        CtrlDataInfo stored = startState(*panel);
        stored.SeiriPrevOpen = 2;
        stored.LateNightFare = 2;
        stored.InputFrame = 1;
        panel->SetCtrlDataInfo(stored);
        // The fold-out opens for any value but 0; the rest of the state is applied.
        QCOMPARE(panel->width(), 600);
        QCOMPARE(panel->Check4->text(), QString("<<"));
        QCOMPARE(panel->inputFrame(), int16_t(1));
        // Greyed is not on, and it is stored back as it came.
        QVERIFY(!panel->lateNight());
        CtrlDataInfo saved;
        panel->GetCtrlDataInfo(saved);
        // The two greyed values come back differently: the late-night switch keeps its 2, while
        // the fold-out is saved as plainly open, 1.
        QCOMPARE(saved.LateNightFare, int16_t(2));
        QCOMPARE(saved.SeiriPrevOpen, int16_t(1));

        // Once clicked, the switch is a two-state switch again.
        for (const bool on : {true, false, true, false}) {
            // The first click takes the switch from greyed to on. The three after it show that
            // greyed does not return in the cycle, as it would in a box that kept its three
            // states.
            QTest::mouseClick(panel->Check2, Qt::LeftButton);
            QCOMPARE(panel->lateNight(), on);
            panel->GetCtrlDataInfo(saved);
            QCOMPARE(saved.LateNightFare, int16_t(on ? 1 : 0));
        }
    }

    void versionBoxShowsModelAndVersionWithTheBoardDisabled() {
        QString shown;
        QStringList callsWhileOpen;
        // The version box is modal, so the click further down does not return while it is open.
        // The timer is set beforehand and fires inside the box's own event loop, where it reads
        // the text and the calls so far and then presses OK.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            shown = box->findChild<QLabel*>("dlg110Text")->text();
            // A copy made while the box is open. It must hold the disabling call alone, which
            // shows that the board is enabled again only after the box has closed.
            callsWhileOpen = host->calls;
            QTest::mouseClick(box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
        });
        host->calls.clear();
        QTest::mouseClick(panel->Command8, Qt::LeftButton);
        QCOMPARE(callsWhileOpen, QStringList{"setBoardEnabled 0"});
        QCOMPARE(host->calls, QStringList() << "setBoardEnabled 0"
                                            << "setBoardEnabled 1");

        // The label's lines are divided by a bare line feed. A carriage return left in the text
        // would make the empty third line fail.
        const QStringList lines = shown.split('\n');
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], "型番：" + QCoreApplication::applicationName());
        // HAKOBE_VERSION is a string literal, so the compiler joins it to the label in front of
        // it.
        QCOMPARE(lines[1], QString("バージョン：" HAKOBE_VERSION));
        QCOMPARE(lines[2], QString());
        QVERIFY(!lines[3].isEmpty());
        QVERIFY(lines[4].endsWith(QString::number(QDate::currentDate().year())));
    }

    void versionTextEndsItsLinesWithCrLf() {
        const QString text = versionBoxText("hakobe", "1.2.3", 2031);
        // Five lines have four separators, and the last line ends without one.
        QCOMPARE(text.count("\r\n"), 4);
        QVERIFY(text.startsWith("型番：hakobe\r\nバージョン：1.2.3\r\n\r\n"));
        QVERIFY(text.endsWith("2031"));
        QCOMPARE(programVersion(), QString(HAKOBE_VERSION));
    }

    void previewMenuCopiesThePicture() {
        QTest::mouseClick(panel->Check4, Qt::LeftButton);
        // A reference to the widget's own image, so what is painted below is what the menu will
        // copy.
        QImage& picture = panel->picSeirikenPrev->picture();
        QCOMPARE(picture.deviceIndependentSize().toSize(), panel->picSeirikenPrev->size());
        QCOMPARE(pixelText(picture, {5, 5}), QString("#ffffff"));
        // The square covers pixels 10 to 29 in both directions, so (15, 15) lies inside it and
        // (40, 40) outside. The painter is a temporary and has finished with the image by the end
        // of the line.
        QPainter(&picture).fillRect(10, 10, 20, 20, Qt::red);

        // Puts something on the clipboard first, so that the last check can tell whether copying
        // clears it.
        QApplication::clipboard()->setText("before");
        QTest::mousePress(panel->picSeirikenPrev, Qt::RightButton, {}, QPoint(15, 15));
        // The menu may appear only after the event loop has run, so the check is repeated until it
        // is visible or the time is up.
        QTRY_VERIFY(panel->MnuHide->isVisible());
        QCOMPARE(panel->MnuHideCopy->text(), QString("コピー(&C)"));
        // Triggers the action directly, which leaves the menu open. It is closed by hand so that
        // it does not keep the mouse and keyboard to itself.
        panel->MnuHideCopy->trigger();
        panel->MnuHide->close();

        QImage copied = QApplication::clipboard()->image();
        QCOMPARE(copied.size(), picture.size());
        // The clipboard image need not carry the scale factor, and pixelText() relies on it to
        // find the right pixel.
        copied.setDevicePixelRatio(picture.devicePixelRatio());
        QCOMPARE(pixelText(copied, {15, 15}), QString("#ff0000"));
        QCOMPARE(pixelText(copied, {40, 40}), QString("#ffffff"));
        QVERIFY(QApplication::clipboard()->text().isEmpty());  // the old content is cleared
    }

    void closingAsksTheHost_data() {
        QTest::addColumn<bool>("answer");
        QTest::newRow("no keeps the panel") << false;
        QTest::newRow("yes lets it close") << true;
    }
    void closingAsksTheHost() {
        QFETCH(bool, answer);
        // The host gives this answer when the panel asks, so it has to be set before close().
        host->exitAnswer = answer;
        host->calls.clear();
        // close() returns whether the window accepted it, which has to match both the host's
        // answer and the visibility checked next.
        QCOMPARE(panel->close(), answer);
        QCOMPARE(panel->isVisible(), !answer);
        QCOMPARE(host->calls, QStringList{"requestExit"});
    }

    // The status line lies under every control, across the columns the window shows, the
    // preview area too when it is open; a text too long for it ends in "…" and is whole in the
    // tooltip.
    void statusLineRunsUnderTheControlsItShows() {
        StatusLine* line = panel->lblStatus;
        for (const bool open : {false, true}) {
            // Clicks only when the fold-out is not yet as wanted, so the first round leaves the
            // panel closed and the second opens it.
            if (panel->Check4->isChecked() != open)
                QTest::mouseClick(panel->Check4, Qt::LeftButton);
            const QRect shown = line->geometry();
            // The line's right end follows the column furthest to the right: Frame6 while the
            // fold-out is closed, the box around Label4 when it is open.
            const QWidget* lastColumn = open ? panel->Label4->parentWidget() : panel->Frame6;
            QCOMPARE(shown.left(), panel->Frame1[0]->geometry().left());
            QCOMPARE(shown.right(), lastColumn->geometry().right());
            // The margin under the line is the one above the controls.
            QCOMPARE(panel->height() - 1 - shown.bottom(), panel->Frame1[0]->geometry().top());
            // Only direct children are compared, since geometry() counts from the parent and
            // deeper widgets would be measured from another origin.
            for (const QWidget* control : line->parentWidget()->findChildren<QWidget*>(
                     QString(), Qt::FindDirectChildrenOnly)) {
                if (control == line || control->isHidden()) continue;
                QVERIFY2(control->geometry().bottom() < shown.top(),
                         qPrintable(control->objectName()));
            }
        }

        // Sixty wide characters make the text longer than the line even with the fold-out open, as
        // it is at this point.
        const QString text =
            QStringLiteral("放送データを読めません：123tp.csv 3行目: ") + QString(60, QChar(u'長'));
        panel->setStatusText(text);
        QCOMPARE(panel->statusText(), text);
        QCOMPARE(line->toolTip(), text);
        const QList<int> written = amberColumns(line->grab().toImage());
        QVERIFY(!written.isEmpty());
        // The text starts just inside the box, and cut short it ends just inside it too.
        QVERIFY(written.first() > 4 && written.first() < 12);
        // The last amber column must lie between 30 and 4 pixels from the right edge. Further left
        // the text would have been cut too early, and closer to the edge it would run into the
        // border.
        QVERIFY(written.last() < line->width() - 4);
        QVERIFY(written.last() > line->width() - 30);

        // An empty text must remove the old one from the picture and not just from statusText().
        panel->setStatusText(QString());
        QVERIFY(amberColumns(line->grab().toImage()).isEmpty());
    }

    // Renders the panel in its three looks; with HAKOBE_PNG_DIR set, saves them there.
    void renderedPanelIsDarkAndShowsItsControls() {
        // The lambda is called on the spot, so the state can be filled in field by field without
        // leaving a variable behind.
        panel->SetCtrlDataInfo([] {
            CtrlDataInfo s;
            s.ScrollSpeed = 120;
            s.ScrollWait = 1500;
            return s;
        }());
        // Types 系統 and 00123, then 区間 and 002, so that both displays have something to show.
        for (int k : {10, 0, 0, 1, 2, 3, 11, 0, 0, 2}) {
            QTest::mouseClick(panel->CommandButton1[k], Qt::LeftButton);
        }
        // The list page has not been brought to the front yet. The lists are asked for first
        // because setCurrentRow() selects nothing in a list without rows.
        panel->ensureDigitLists();
        panel->List2[2]->setCurrentRow(1);
        panel->List2[3]->setCurrentRow(2);
        panel->List2[4]->setCurrentRow(3);
        panel->List3[2]->setCurrentRow(2);
        panel->enableStepping();

        const QImage keypad = panel->grab().toImage();
        QTest::mouseDClick(panel->Frame1[1], Qt::LeftButton, {}, QPoint(3, 80));
        const QImage lists = panel->grab().toImage();
        QTest::mouseClick(panel->Check4, Qt::LeftButton);
        panel->setTapeGroupCaption("音合使用可");
        panel->enableTapeButtons();
        // Paints into the preview's own image. The painter has to be ended before the grab, which
        // draws that image.
        QPainter painter(&panel->picSeirikenPrev->picture());
        painter.setPen(Qt::black);
        painter.drawRect(60, 8, 100, 98);
        painter.drawText(QRect(60, 8, 100, 98), Qt::AlignCenter, "整理券\n3");
        painter.end();
        const QImage open = panel->grab().toImage();

        // Image sizes are in device pixels, so they are divided by the ratio to give the logical
        // window size.
        QCOMPARE(keypad.size() / keypad.devicePixelRatio(), QSize(353, 193));
        QCOMPARE(open.size() / open.devicePixelRatio(), QSize(600, 193));
        // The window between the controls is black; the preview is white.
        QCOMPARE(pixelText(keypad, {1, 1}), QString("#000000"));
        QCOMPARE(pixelText(open, {598, 171}), QString("#000000"));
        // The point is three pixels inside the preview, where the drawing made above, which starts
        // at (60, 8), has left the white background.
        const QPoint inPicture = panel->picSeirikenPrev->mapTo(panel.get(), QPoint(3, 3));
        QCOMPARE(pixelText(open, inPicture), QString("#ffffff"));
        // The trimmed margin of a keypad key shows the page behind it, not the key's face.
        const QPoint keyCorner = panel->CommandButton1[5]->mapTo(panel.get(), QPoint(0, 0));
        // Compares the key's corner pixel with one two pixels further up and left, outside the
        // key. They are equal only if the corner is left unpainted.
        QCOMPARE(pixelText(keypad, keyCorner), pixelText(keypad, keyCorner + QPoint(-2, -2)));

        // Without the variable the string is empty and nothing is written, so an ordinary run
        // leaves no files behind.
        const QString dir = qEnvironmentVariable("HAKOBE_PNG_DIR");
        if (!dir.isEmpty()) {
            QVERIFY(keypad.save(dir + "/panel_keypad.png"));
            QVERIFY(lists.save(dir + "/panel_lists.png"));
            QVERIFY(open.save(dir + "/panel_preview_open.png"));
        }
    }

  private:
    // Declared before the panel, which keeps a reference to it, so that destruction in reverse
    // order is right even without cleanup().
    std::unique_ptr<RecordingPanelHost> host;
    std::unique_ptr<frmCtl> panel;
};

// Generates a main() that creates the QApplication and runs the private slots as tests. The moc
// output is included after it because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(PanelWindowTest)
#include "panel_window_test.moc"
