/*
 * Drives the whole board window: where its controls stand, how it is dragged, closed and given
 * keys, how its position is stored, and how fares, labels and cell settings reach the screen.
 * Tests that need a board build their own, so no state passes from one to the next. Where a
 * double-click opens the modal dialog, answerNextDlg100 is armed first, because the double-click
 * does not return until the dialog is closed. The drawing tests first clear the cells, then set
 * the model's defaults and the labels, and only then put in fares.
 */
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include "tests/board/dialog_answer.h"

#include "board/seiri_labels.h"
#include "board/widgets/form1.h"
#include "board/widgets/mdl_k47_000.h"
#include "board/widgets/s_degit.h"
#include "platform/color_value.h"
#include "platform/runtime_error.h"
#include "tests/support/recording_message_host.h"

namespace {

// Fares as a real route would show them: three-digit fares, a few two-digit ones.
int fareOf(int cell) { return cell % 7 == 0 ? 90 : 160 + 10 * cell; }

// Puts the pictures beside the test program, whatever the working directory is.
QString outputPath(const QString& name) {
    return QCoreApplication::applicationDirPath() + u'/' + name;
}

// Counts the paint events of the widgets it watches.
class PaintCounter final : public QObject {
  public:
    // Returning false lets the event go on to the widget, so watching does not stop it from
    // painting. One counter can watch many widgets and adds up their paints.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    int paints = 0;
};

// Delivers the event straight to target, with no search for the widget under the point; the point
// may even lie outside it. The global position is worked out from where target stands at that
// moment, so the same local point maps elsewhere once the board has moved. held is the button
// state after the event: a press includes its button, a release no longer does.
void sendMouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button,
               Qt::MouseButtons held) {
    const QPointF global = target->mapToGlobal(QPointF(local));
    QMouseEvent event(type, QPointF(local), global, button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A control panel that takes the digits and writes down every key it is given.
class KeyRecordingPanel final : public QWidget {
  public:
    QList<int> keys;

  protected:
    // The key is written down before it is judged, so refused keys are recorded too. Only the
    // digits are accepted; any other key is left ignored, as a real panel might leave it.
    void keyPressEvent(QKeyEvent* event) override {
        keys << event->key();
        event->setAccepted(event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9);
    }
};

}  // namespace

// QtTest runs initTestCase before the other slots, and calls a test once for each row of the _data
// slot that bears its name.
class Form1Test : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cellsAndLabelsStandAtTheirPlaces();
    void hiddenControlsAndClock();
    void cornersAreCutRound();
    void onlyTheLeftButtonOnTheBackgroundDrags();
    void windowSystemCannotCloseTheBoard();
    void keysGoToTheControlPanel();
    void positionTravelsInTwips();
    void storedPositionOffEveryScreenIsPassedOver_data();
    void storedPositionOffEveryScreenIsPassedOver();
    void confirmedDialogGoesToAllFortyCells();
    void cancelledDialogChangesOnlyTheClickedCell();
    void cellWithoutUserSetIgnoresDoubleClick();
    void startUpOperationsOfTheModel();
    void labelsFollowTheStyleOnTheBoard();
    void labelErrorShowsItsBox();
    void rendersTheBoard_data();
    void rendersTheBoard();
    void newFaresRepaintTheirCellsAndNoLabel();
};

void Form1Test::initTestCase() {
    // A new board reads the user's view.ini: here Qt's test location, which has none, so that
    // every board starts at its own size.
    QStandardPaths::setTestModeEnabled(true);
}

void Form1Test::cellsAndLabelsStandAtTheirPlaces() {
    Form1 board;
    QCOMPARE(board.size(), QSize(631, 284));
    QVERIFY(board.windowFlags() & Qt::FramelessWindowHint);
    // Twips / 15, to the nearest pixel.
    QCOMPARE(board.Degit[1]->geometry(), QRect(131, 46, 57, 29));
    // The cells stand in five rows of eight. The step between columns is not a whole number of
    // pixels: seven steps of 60 from 131 would end at 551, yet cell 8 starts at 554. Each place
    // must therefore be rounded by itself, not added up from rounded steps.
    QCOMPARE(board.Degit[2]->geometry(), QRect(191, 46, 57, 29));
    QCOMPARE(board.Degit[8]->geometry(), QRect(554, 46, 57, 29));
    QCOMPARE(board.Degit[9]->geometry(), QRect(131, 93, 57, 29));
    QCOMPARE(board.Degit[40]->geometry(), QRect(554, 233, 57, 29));
    // A label starts 2 pixels right of its cell's left edge. Rounding each place separately puts
    // it 17 pixels above cell 1 but 18 above cell 40.
    QCOMPARE(board.lblSeiriNum[1]->geometry(), QRect(133, 29, 52, 16));
    QCOMPARE(board.lblSeiriNum[40]->geometry(), QRect(556, 215, 52, 16));
    for (int i = 1; i <= 40; ++i) {
        QCOMPARE(board.Degit[i]->Keta(), int16_t{3});
        QCOMPARE(board.Degit[i]->DegitSize(), int16_t{2});
        QCOMPARE(board.lblSeiriNum[i]->text(), seiriNumText(i, false));
        QCOMPARE(board.lblSeiriNum[i]->font().family(), kSeiriNumFace);
        QVERIFY(board.lblSeiriNum[i]->font().bold());
    }
    // Created without a parent: setChimeiControl makes the board its parent, and the board then
    // deletes it, so the test must not.
    auto* strip = new QWidget;
    board.setChimeiControl(strip);
    QCOMPARE(strip->parentWidget(), &board);
    QCOMPARE(strip->geometry(), QRect(32, 43, 37, 196));
}

void Form1Test::hiddenControlsAndClock() {
    Form1 board;
    // Children of a window that is not shown count as invisible, so without this the checks below
    // would pass whatever the controls' own state.
    board.show();
    QVERIFY(!board.Degit[0]->isVisible());
    QCOMPARE(board.Degit[0]->Keta(), int16_t{4});
    QCOMPARE(board.Degit[0]->geometry(), QRect(140, 2, 52, 20));
    QVERIFY(!board.lblSeiriNum[0]->isVisible());
    QVERIFY(!board.TimeDegit[0]->isVisible());
    QCOMPARE(board.TimeDegit[1]->geometry(), QRect(390, 2, 26, 20));
    QCOMPARE(board.TimeDegit[0]->Keta(), int16_t{2});
    QVERIFY(!board.Timer1->isActive());
    QCOMPARE(board.Timer1->interval(), 1000);
    // The timer is not running, so its handler is called by hand to fill the clock.
    board.Timer1_Timer();
    const QTime now = QTime::currentTime();
    // The hour may turn between the handler and the reading of now: the clock shows 13, set at
    // 13:59:59, while now is already 14:00:00. Minute 0 is let through for that case.
    QVERIFY(board.TimeDegit[0]->Value() == DegitValue(int16_t(now.hour())) || now.minute() == 0);
}

void Form1Test::cornersAreCutRound() {
    Form1 board;
    const QRegion shape = board.mask();
    // The board is 631 by 284, so its last pixel is (630, 283). The corner pixels must lie outside
    // the mask, while a point 6 pixels in from both edges and the middles of the top and left
    // edges stay inside.
    QVERIFY(!shape.contains(QPoint(0, 0)));
    QVERIFY(!shape.contains(QPoint(630, 283)));
    QVERIFY(!shape.contains(QPoint(630, 0)));
    QVERIFY(shape.contains(QPoint(6, 6)));
    QVERIFY(shape.contains(QPoint(315, 0)));
    QVERIFY(shape.contains(QPoint(0, 142)));
}

void Form1Test::onlyTheLeftButtonOnTheBackgroundDrags() {
    Form1 board;
    board.move(100, 100);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    // Read back after the window is up, since the window system may not have put it exactly at
    // (100, 100).
    const QPoint start = board.pos();
    // Left of the first cell, which starts at x 131, and below the last row, which ends above y
    // 262.
    const QPoint background(20, 270);

    sendMouse(&board, QEvent::MouseButtonPress, background, Qt::RightButton, Qt::RightButton);
    sendMouse(&board, QEvent::MouseMove, background + QPoint(40, 30), Qt::NoButton,
              Qt::RightButton);
    sendMouse(&board, QEvent::MouseButtonRelease, background + QPoint(40, 30), Qt::RightButton,
              Qt::NoButton);
    QCOMPARE(board.pos(), start);

    // A press on a cell is the cell's, not the board's.
    const QPoint onCell = board.Degit[1]->geometry().center();
    // Sent to the board itself rather than to the cell, so the board must stay put even when its
    // own handler gets a press at a cell's place.
    sendMouse(&board, QEvent::MouseButtonPress, onCell, Qt::LeftButton, Qt::LeftButton);
    sendMouse(&board, QEvent::MouseMove, onCell + QPoint(40, 30), Qt::NoButton, Qt::LeftButton);
    sendMouse(&board, QEvent::MouseButtonRelease, onCell, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(board.pos(), start);

    sendMouse(&board, QEvent::MouseButtonPress, background, Qt::LeftButton, Qt::LeftButton);
    sendMouse(&board, QEvent::MouseMove, background + QPoint(40, 30), Qt::NoButton, Qt::LeftButton);
    sendMouse(&board, QEvent::MouseButtonRelease, background + QPoint(40, 30), Qt::LeftButton,
              Qt::NoButton);
    // The press falls at start + (20, 270) on the screen and the move at start + (60, 300), which
    // carries the board by (40, 30). The release, sent after that move, maps a further (40, 30)
    // away and must not shift the board again.
    QCOMPARE(board.pos(), start + QPoint(40, 30));
}

void Form1Test::windowSystemCannotCloseTheBoard() {
    Form1 board;
    // windowHandle() has a window to return only once the native window exists, so the board is
    // shown before it is used.
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    // Neither the window system (Alt+F4 reaches the window) nor a stray close ends the board;
    // the control panel's exit hides it.
    QVERIFY(!board.windowHandle()->close());
    // QWidget::close is a second way in beside the QWindow one above; both return false when the
    // close event is refused.
    QVERIFY(!board.close());
    QVERIFY(board.isVisible());
}

void Form1Test::keysGoToTheControlPanel() {
    Form1 board;
    KeyRecordingPanel panel;
    QTest::keyClick(&board, Qt::Key_5);  // without a panel, nowhere
    board.setControlPanel(&panel);
    QTest::keyClick(&board, Qt::Key_7);
    QTest::keyClick(&board, Qt::Key_Right);
    // Tab would move the focus about the panel behind the operator's back.
    QTest::keyClick(&board, Qt::Key_Tab);
    QTest::keyClick(&board, Qt::Key_Backtab);
    // The 5 came before there was a panel and is lost, not kept for later. The right arrow arrives
    // although the panel does not accept it; Tab and Backtab never arrive.
    QCOMPARE(panel.keys, (QList<int>{Qt::Key_7, Qt::Key_Right}));
}

// Positions are stored in twips, 15 to a pixel: 1500 and 3000 place the board at (100, 200), and a
// board at (7, 9) reports 105 and 135.
void Form1Test::positionTravelsInTwips() {
    Form1 board;
    board.SetFormInfo(1500, 3000);
    QCOMPARE(board.pos(), QPoint(100, 200));
    int32_t left = 0;
    int32_t top = 0;
    board.move(7, 9);
    board.GetFormInfo(left, top);
    QCOMPARE(left, 105);
    QCOMPARE(top, 135);
}

// The board has no title bar; it is dragged by its background, whose top strip must stay
// within reach on some screen for a stored position to be taken.
void Form1Test::storedPositionOffEveryScreenIsPassedOver_data() {
    QTest::addColumn<int>("left");  // pixels from the available area's top-left corner
    QTest::addColumn<int>("top");
    QTest::addColumn<bool>("taken");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::newRow("inside") << 20 << 30 << true;
    QTest::newRow("top 10 pixels above the screen") << 20 << -10 << true;
    QTest::newRow("top 11 pixels above the screen") << 20 << -11 << false;
    // The pairs of rows pin the limits from both sides: 40 pixels of width must remain on the
    // screen and 39 are too few, just as 10 pixels above the top are taken and 11 are not.
    QTest::newRow("40 pixels left at the right") << area.width() - 40 << 30 << true;
    QTest::newRow("39 pixels left at the right") << area.width() - 39 << 30 << false;
    // The board is 631 wide, so a left edge at -591 leaves its last 40 columns on the screen.
    QTest::newRow("40 pixels left at the left") << 40 - 631 << 30 << true;
    // Whole-number division gives 13333 pixels, far past the area's edge.
    QTest::newRow("from a wider desk") << 200000 / 15 << 0 << false;
    QTest::newRow("far up and left") << -200000 / 15 << -200000 / 15 << false;
}

void Form1Test::storedPositionOffEveryScreenIsPassedOver() {
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(bool, taken);
    const QPoint origin = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
    Form1 board;
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    // A known place other than any stored one in the rows, so that a refused position shows as the
    // board not having moved.
    const QPoint before = origin + QPoint(5, 6);
    board.move(before);
    const QPoint stored = origin + QPoint(left, top);
    board.SetFormInfo(stored.x() * 15, stored.y() * 15);
    QCOMPARE(board.frameGeometry().topLeft(), taken ? stored : before);
    int32_t savedLeft = 0;
    int32_t savedTop = 0;
    board.GetFormInfo(savedLeft, savedTop);
    // A position passed over must not come back from GetFormInfo either: what is saved next is
    // where the board really stands. Whole pixels times 15 make the trip through twips without
    // rounding.
    QCOMPARE(QPoint(savedLeft, savedTop), (taken ? stored : before) * 15);
}

void Form1Test::confirmedDialogGoesToAllFortyCells() {
    Form1 board;
    QWidget panel;
    board.setControlPanel(&panel);
    for (int i = 1; i <= 40; ++i) {
        // A different number in each cell shows afterwards that the settings were spread but the
        // values were not.
        board.Degit[i]->setValue(int16_t(i));
    }
    bool panelDisabledMeanwhile = false;
    // No event loop turns until the double-click opens the dialog, so this runs while the dialog
    // is up. It comes before the answer, whose timer first waits 10 milliseconds.
    QTimer::singleShot(0, [&] { panelDisabledMeanwhile = !panel.isEnabled(); });
    QString title;
    answerNextDlg100({1, 1, 2, true, &title});
    QTest::mouseDClick(board.Degit[5], Qt::LeftButton);

    // The title says which of the forty cells was clicked.
    QCOMPARE(title, QStringLiteral("表示桁の設定（5 コマ目）"));
    QVERIFY(panelDisabledMeanwhile);
    QVERIFY(panel.isEnabled());
    // The clicked cell is checked along with the others. For cell 3 the settings work together:
    // filling to two digits turns 3 into 03, and a shift of one moves it left, leaving the last of
    // the three positions blank.
    for (int i = 1; i <= 40; ++i) {
        QCOMPARE(board.Degit[i]->Shift(), int16_t{1});
        QCOMPARE(board.Degit[i]->FillZero(), int16_t{2});
        QCOMPARE(board.Degit[i]->ZeroMode(), int16_t{1});
        QCOMPARE(board.Degit[i]->Value(), DegitValue(int16_t(i)));
    }
    // Redrawn with the new settings: 03 and a blank.
    QCOMPARE(board.Degit[3]->model().shownText(), QStringLiteral("03 "));
}

void Form1Test::cancelledDialogChangesOnlyTheClickedCell() {
    Form1 board;
    // A ZeroMode of -1 is not among the dialog's choices and shows there as 0. If it is still -1
    // after Cancel, neither the shown nor the chosen value was taken over.
    board.Degit[5]->loadStoredDefinition({{"Keta", int16_t{3}},
                                          {"DegitSize", int16_t{2}},
                                          {"ZeroMode", int16_t{-1}},
                                          {"Shift", int16_t{2}}});
    QString title;
    answerNextDlg100({3, 0, 3, false, &title});
    // Cell 5 is not the one clicked here, so if this Cancel spread cell 40's settings, cell 5
    // would lose its -1 and 2.
    board.Degit_DblClick(40);
    QCOMPARE(title, QStringLiteral("表示桁の設定（40 コマ目）"));
    answerNextDlg100({3, 0, 3, false});
    board.Degit_DblClick(5);
    // Cancel hands back what the dialog was given.
    QCOMPARE(board.Degit[5]->ZeroMode(), int16_t{-1});
    QCOMPARE(board.Degit[5]->Shift(), int16_t{2});
    // Cell 6 would have -1 and 2 if cancelling on cell 5 had gone to every cell.
    QCOMPARE(board.Degit[6]->ZeroMode(), int16_t{0});
    QCOMPARE(board.Degit[6]->Shift(), int16_t{0});
}

void Form1Test::cellWithoutUserSetIgnoresDoubleClick() {
    Form1 board;
    board.Degit[7]->setUserSet(false);
    // No answer is armed, so a dialog opened here would wait with nothing to close it.
    board.Degit_DblClick(7);
    QVERIFY(!QApplication::activeModalWidget());
}

void Form1Test::startUpOperationsOfTheModel() {
    Form1 board;
    board.Degit[3]->setValue(int16_t{250});
    board.Degit[3]->setZeroMode(2);
    mdlK47_000::DegitAllClear(board);
    for (int i = 1; i <= 40; ++i) {
        QCOMPARE(board.Degit[i]->Value(), DegitValue(QString()));
    }
    // Clearing blanks the values only; a cell's display settings stay.
    QCOMPARE(board.Degit[3]->ZeroMode(), int16_t{2});

    QVERIFY(board.Picture().isNull());
    // The dialog's own start values, which the model replaces.
    PanelInfo options;
    // Both differ from what the model sets, so the checks below cannot pass on values that were
    // left alone.
    options.UseSeiriNumAuto = 0;
    options.SeiriNumColorOn2 = 0xC0FFC0;
    mdlK47_000::ModelDefaultSet(board, options);
    QCOMPARE(options.UseSeiriNumAuto, int16_t{1});
    QCOMPARE(options.SeiriNumColorOff, 0x008000u);
    QCOMPARE(options.SeiriNumColorOn1, 0x00C000u);
    QCOMPARE(options.SeiriNumColorOn2, 0x00C000u);
    // ModelDefaultSet also gives the board its picture, which was null until then; all three
    // entries of imgRes hold the same one.
    QCOMPARE(board.Picture(), board.imgRes[0]);
    QCOMPARE(board.imgRes[1], board.imgRes[0]);
    QCOMPARE(board.imgRes[2], board.imgRes[0]);
    QCOMPARE(board.imgRes[0].size(), QSize(631, 284));
}

void Form1Test::labelsFollowTheStyleOnTheBoard() {
    Form1 board;
    RecordingMessageHost messages;
    mdlK47_000::SeirikenNumSet(board, 3, 0, messages);
    QCOMPARE(board.lblSeiriNum[1]->text(), QStringLiteral("な し"));
    QCOMPARE(board.lblSeiriNum[1]->font().family(), kSeiriWordFace);
    // Only the label that carries words changes its face; in style 3 that is the first, and the
    // second already shows its own number.
    QCOMPARE(board.lblSeiriNum[2]->font().family(), kSeiriNumFace);
    QCOMPARE(board.lblSeiriNum[2]->text(), QStringLiteral("２"));
    QCOMPARE(board.lblSeiriNum[40]->text(), QStringLiteral("４０"));
    // Size and weight stay as they were.
    QCOMPARE(board.lblSeiriNum[1]->font().pointSizeF(), 12.75);
    QVERIFY(board.lblSeiriNum[1]->font().bold());
    // Going back to a number style must also undo the word face on label 1. With 1 as the third
    // argument a single digit is written with a leading zero.
    mdlK47_000::SeirikenNumSet(board, 0, 1, messages);
    QCOMPARE(board.lblSeiriNum[1]->text(), QStringLiteral("０１"));
    QCOMPARE(board.lblSeiriNum[1]->font().family(), kSeiriNumFace);
    QVERIFY(messages.shown.isEmpty());
}

void Form1Test::labelErrorShowsItsBox() {
    // Labels that run out at the tenth, as a board with missing labels would.
    struct ShortLabels : SeiriLabelCaptions {
        // Throws before the base class stores anything, so a refused label keeps the caption it
        // had.
        void setLabelCaption(int k, const QString& caption) override {
            if (k > 9) {
                throw RuntimeError(err::SubscriptOutOfRange);
            }
            SeiriLabelCaptions::setLabelCaption(k, caption);
        }
    } labels;
    RecordingMessageHost messages;
    mdlK47_000::SeirikenNumSet(labels, 1, 0, messages);
    // Labels 10 to 40 would each throw, so a single box means the work stops at the first error.
    // The error does not leave SeirikenNumSet, or the test would not get this far.
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].title, QStringLiteral("エラー！"));
    QCOMPARE(messages.shown[0].icon, MessageIcon::Error);
    QCOMPARE(messages.shown[0].text,
             QStringLiteral("エラーです！\r\n\r\nコード：9\r\n\r\n内容：") +
                 standardErrorDescription(9) +
                 QStringLiteral("\r\n\r\nモジュール：IniIO-SeirikenNumSet( )"));
    // Labels set before the error keep their new captions: in style 1 the ninth reads ８. The tenth
    // still has the １０ it started with.
    QCOMPARE(labels.captions[9], QStringLiteral("８"));
    QCOMPARE(labels.captions[10], QStringLiteral("１０"));
}

void Form1Test::rendersTheBoard_data() {
    QTest::addColumn<int>("style");
    QTest::newRow("style0") << 0;
    QTest::newRow("style3") << 3;
}

void Form1Test::rendersTheBoard() {
    QFETCH(int, style);
    Form1 board;
    RecordingMessageHost messages;
    mdlK47_000::DegitAllClear(board);
    PanelInfo modelOptions;
    mdlK47_000::ModelDefaultSet(board, modelOptions);
    mdlK47_000::SeirikenNumSet(board, int16_t(style), 0, messages);
    for (int i = 1; i <= 40; ++i) {
        board.Degit[i]->setValue(int16_t(fareOf(i)));
    }
    // grab() draws the board and its children into a picture without the window being shown.
    const QImage shot = board.grab().toImage();
    QVERIFY(shot.save(outputPath(QStringLiteral("board_style%1.png").arg(style))));

    // Lit amber in the right position of a two-digit fare, only unlit grey in its left one.
    const QRect cell7 = board.Degit[7]->geometry();
    // Counts the pixels in area whose red, green and blue each lie less than 12 from the wanted
    // colour, so slight differences in shade still count.
    const auto countNear = [&](QRect area, QColor wanted) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (std::abs(c.red() - wanted.red()) < 12 &&
                    std::abs(c.green() - wanted.green()) < 12 &&
                    std::abs(c.blue() - wanted.blue()) < 12) {
                    ++count;
                }
            }
        }
        return count;
    };
    const QColor amber = colorFromColorValue(0x72D2F8);
    const QColor unlit = colorFromColorValue(0x969696);
    // A cell is 57 pixels wide, 19 for each of its three digits; the right one starts at 2 x 19 =
    // 38. Cell 7 shows 90, because 7 is a multiple of 7 in fareOf, so its left position has no
    // digit.
    const QRect left(cell7.left(), cell7.top(), 19, 29);
    const QRect right(cell7.left() + 38, cell7.top(), 19, 29);
    QCOMPARE(countNear(left, amber), 0);
    QVERIFY(countNear(left, unlit) > 40);
    QVERIFY(countNear(right, amber) > 40);
    // The white panel between the cells.
    QCOMPARE(shot.pixelColor(board.Degit[1]->geometry().right() + 2, 80), QColor(Qt::white));
}

void Form1Test::newFaresRepaintTheirCellsAndNoLabel() {
    Form1 board;
    RecordingMessageHost messages;
    mdlK47_000::DegitAllClear(board);
    PanelInfo modelOptions;
    mdlK47_000::ModelDefaultSet(board, modelOptions);
    mdlK47_000::SeirikenNumSet(board, 0, 0, messages);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    for (int i = 1; i <= 40; ++i) {
        board.Degit[i]->setValue(int16_t(fareOf(i)));
    }
    // Lets the paints from showing the board and from the first fares finish before counting
    // starts; otherwise they would be added to the counts.
    QCoreApplication::processEvents();

    PaintCounter labels;
    PaintCounter cells;
    for (int i = 1; i <= 40; ++i) {
        board.lblSeiriNum[i]->installEventFilter(&labels);
        board.Degit[i]->installEventFilter(&cells);
    }
    // The next stop: every fare changes, one cell goes blank, one shows a fare drawn before.
    for (int i = 1; i <= 40; ++i) {
        // Cell 1 goes from 170 to 210 and cell 7 from 90 to 130. The highest, cell 40, reaches
        // 600, so each fare still fits three digits.
        board.Degit[i]->setValue(int16_t(fareOf(i) + 40));
    }
    board.Degit[5]->setValue(QString());
    // Puts 180 in cell 6, the fare cell 2 showed before this round.
    board.Degit[6]->setValue(int16_t(fareOf(2)));
    QCoreApplication::processEvents();
    QCOMPARE(labels.paints, 0);
    // Cells 5 and 6 were set twice, yet each paints once: Qt gathers the updates until events are
    // processed. The counts must be compared before grab() below, which sends paint events of its
    // own.
    QCOMPARE(cells.paints, 40);

    // What the window shows, repainted in parts, is the board drawn whole.
    const QImage shown = board.screen()->grabWindow(board.winId()).toImage();
    // Drawn afresh in one go, so a part that the partial repaints missed would show as a
    // difference. Both pictures are brought to one format before they are compared.
    const QImage whole = board.grab().toImage();
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32).copy(board.rect()),
             whole.convertToFormat(QImage::Format_RGB32));
}

// Makes the application object that the widgets need, then runs the slots.
QTEST_MAIN(Form1Test)
#include "form1_test.moc"
