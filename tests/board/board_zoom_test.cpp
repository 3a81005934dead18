// The board shown enlarged: the same picture with every pixel a square, the LED dots of the
// stop-name strip, the mouse, the shape and the context menu that chooses and keeps the zoom.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "tests/board/dialog_answer.h"

#include "board/widgets/form1.h"
#include "board/widgets/mdl_k47_000.h"
#include "board/widgets/s_degit.h"
#include "platform/color_value.h"
#include "settings/settings_records.h"
#include "stopname/widgets/chimei_ctl_a.h"

namespace {

// Both colours carry full alpha, because they are compared with whole QRgb values from
// QImage::pixel.
const QRgb kStripBack = 0xFF808080;
const QRgb kStripFore = 0xFFFFBE00;

// Puts the saved pictures beside the test program, whatever the working directory is.
QString outputPath(const QString& name) {
    return QCoreApplication::applicationDirPath() + u'/' + name;
}

// A board as the program shows it: the built-in panel, fares in the cells and a stop name.
struct ShownBoard {
    ShownBoard() {
        mdlK47_000::DegitAllClear(board);
        PanelInfo options;
        mdlK47_000::ModelDefaultSet(board, options);
        // Cells are numbered from 1. They get 160, 170 and so on up to 550, so neighbouring cells
        // show different numbers.
        for (int i = 1; i <= 40; ++i) {
            board.Degit[i]->setValue(int16_t(150 + 10 * i));
        }
        chimei = new ChimeiCtl_A;
        board.setChimeiControl(chimei);
        chimei->SetChimei(u"駅前"_qs);
    }

    // The board pixel of the first lit dot of the stop-name strip.
    QPoint firstDot() const {
        // Searches row by row from the top, so the result is the leftmost lit pixel of the topmost
        // lit row. The offset (2, 2) steps over the control's frame. Any colour other than the
        // background counts as lit.
        const QImage& strip = chimei->StripImage();
        for (int y = 0; y < 190; ++y) {
            for (int x = 0; x < 33; ++x) {
                if (strip.pixel(x, y) != kStripBack) {
                    return chimei->pos() + QPoint(2, 2) + chimei->StripPos() + QPoint(x, y);
                }
            }
        }
        // With no lit pixel the result is (0, 0), which is also the board's corner; a caller that
        // needs a real dot has to check the colour there.
        return {};
    }

    Form1 board;
    ChimeiCtl_A* chimei = nullptr;
};

// The pixels that show whether the picture is the board's own, enlarged: a lit and an unlit
// segment, the edges of a cell, a label's stroke, a dot of the strip and its gap, the white
// panel, the frame of the strip and the board's corner.
QList<QPoint> decisivePixels(const ShownBoard& shown, const QImage& unzoomed) {
    // The list comes to 11 points when both colour searches hit: 4 around the cell's corners, 1 in
    // a segment, 1 in a label and 5 at fixed places.
    QList<QPoint> points;
    const QRect cell = shown.board.Degit[1]->geometry();
    // QRect's bottomRight is the last pixel inside. For a cell at (131, 46) sized 57 × 29 that is
    // (187, 74), and the pixels just outside the two corners are (130, 45) and (188, 75).
    points << cell.topLeft() << cell.topLeft() - QPoint(1, 1) << cell.bottomRight()
           << cell.bottomRight() + QPoint(1, 1);
    const QColor amber = colorFromColorValue(0x72D2F8);
    // The break leaves only the inner loop; the size test in the outer loop is what ends the
    // search after one hit. The label search below works the same way with 6.
    for (int x = cell.left(); x <= cell.right() && points.size() < 5; ++x) {
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            const QColor c = unzoomed.pixelColor(x, y);
            // A difference of up to 11 in each channel is accepted, so the pixel need not match
            // the amber exactly.
            if (std::abs(c.red() - amber.red()) < 12 && std::abs(c.green() - amber.green()) < 12 &&
                std::abs(c.blue() - amber.blue()) < 12) {
                points << QPoint(x, y);
                break;
            }
        }
    }
    const QRect label = shown.board.lblSeiriNum[1]->geometry();
    for (int x = label.left(); x <= label.right() && points.size() < 6; ++x) {
        for (int y = label.top(); y <= label.bottom(); ++y) {
            // Low red rules out the white panel, and the green limit of 200 lets through greens
            // such as 0x008000 and 0x00C000.
            if (unzoomed.pixelColor(x, y).green() < 200 && unzoomed.pixelColor(x, y).red() < 60) {
                points << QPoint(x, y);
                break;
            }
        }
    }
    const QPoint dot = shown.firstDot();
    // The last point is two columns right of the cell's last one and, at y 80, below the cell's
    // bottom row of 74.
    points << dot << dot + QPoint(1, 0) << shown.chimei->pos() << QPoint(0, 0)
           << QPoint(shown.board.Degit[1]->geometry().right() + 2, 80);
    return points;
}

// inBoard is in the window's own pixels, so callers multiply a place by the zoom first. button is
// the one that changed and held is the state after the event, as in Qt's own mouse events: a press
// includes its button in held, a release does not.
void sendMouse(Form1& board, QEvent::Type type, QPoint inBoard, Qt::MouseButton button,
               Qt::MouseButtons held) {
    // As the window system delivers it: to the widget under the pointer.
    QWidget* target = board.childAt(inBoard);
    if (target == nullptr) {
        target = &board;
    }
    const QPointF local = target->mapFrom(&board, QPointF(inBoard));
    QMouseEvent event(type, local, board.mapToGlobal(QPointF(inBoard)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The whole way is covered by a single move event. The points are relative to the board and
// sendMouse works out the global position anew each time, so if the move shifts the board, the
// release falls elsewhere on the desktop.
void drag(Form1& board, QPoint from, QPoint by, Qt::MouseButton button) {
    sendMouse(board, QEvent::MouseButtonPress, from, button, button);
    sendMouse(board, QEvent::MouseMove, from + by, Qt::NoButton, button);
    sendMouse(board, QEvent::MouseButtonRelease, from + by, button, Qt::NoButton);
}

// Right-clicks the board at a point and gives the menu that opens.
QMenu* openContextMenu(Form1& board, QPoint inBoard) {
    // sendEvent returns only after the board has handled the event, so the menu must already be
    // open by then. The result is null if no popup opened or the popup is not a QMenu. The menu
    // stays open: close it before opening another.
    QWidget* target = board.childAt(inBoard);
    if (target == nullptr) {
        target = &board;
    }
    QContextMenuEvent event(QContextMenuEvent::Mouse, target->mapFrom(&board, inBoard),
                            board.mapToGlobal(inBoard));
    QApplication::sendEvent(target, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Searches depth first, submenus included, for the exact text, and gives null if no action has it.
// Callers that use the result directly rely on the text being in the menu.
QAction* actionNamed(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            return action;
        }
        if (action->menu() != nullptr) {
            if (QAction* inner = actionNamed(action->menu(), text)) {
                return inner;
            }
        }
    }
    return nullptr;
}

// The available area of the test's screen of that name (tests/support/two_screens.json).
QRect screenArea(const QString& name) {
    // An unknown name gives an empty rectangle at (0, 0), so the names used below must match those
    // of the test's screens.
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) {
            return screen->availableGeometry();
        }
    }
    return {};
}

// Closing one popup can make another the active one, such as the menu that a submenu hangs from,
// hence the loop.
void closePopups() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
}

}  // namespace

// Each test makes its own board. What outlasts a test is shared by the whole process: open popups,
// the QStandardPaths test mode and the environment, so a test that changes one of these has to put
// it back.
class BoardZoomTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // A new board reads the user's view.ini: here Qt's test location instead.
        QStandardPaths::setTestModeEnabled(true);
    }
    // QtTest runs this after each test function and data row, also when a failed check left the
    // function early, so a menu left open is not mistaken for the next test's.
    void cleanup() { closePopups(); }

    void theEnlargedBoardIsTheBoardPixelForPixel_data() {
        QTest::addColumn<int>("zoom");
        QTest::newRow("×2") << 2;
        QTest::newRow("×3") << 3;
        QTest::newRow("×4") << 4;
    }

    void theEnlargedBoardIsTheBoardPixelForPixel() {
        QFETCH(int, zoom);
        ShownBoard shown;
        Form1& board = shown.board;
        // Rounded LEDs would break the square-by-square comparison on the strip.
        board.setLedDots(false);
        const QImage unzoomed = board.grab().toImage();
        QCOMPARE(unzoomed.size(), QSize(631, 284));

        board.setZoom(zoom);
        QCOMPARE(board.Zoom(), zoom);
        QCOMPARE(board.size(), QSize(631, 284) * zoom);
        // The widgets keep their own sizes and places.
        QCOMPARE(board.Degit[1]->geometry(), QRect(131, 46, 57, 29));
        QCOMPARE(shown.chimei->geometry(), QRect(32, 43, 37, 196));
        const QImage zoomed = board.grab().toImage();
        QVERIFY(zoomed.save(outputPath(QStringLiteral("board_x%1.png").arg(zoom))));
        QCOMPARE(zoomed.size(), QSize(631, 284) * zoom);
        const QList<QPoint> points = decisivePixels(shown, unzoomed);
        // Fewer than 11 means that a colour search in decisivePixels found nothing and the
        // comparison would lack a deciding pixel.
        QVERIFY(points.size() >= 11);
        for (const QPoint& p : points) {
            // Looks at the first and last pixel of each square. At ×3 the board pixel (130, 45)
            // covers (390, 135) to (392, 137), so a picture shifted or scaled wrongly by one pixel
            // shows at an edge.
            for (const QPoint& inSquare : {QPoint(0, 0), QPoint(zoom - 1, zoom - 1)}) {
                QVERIFY2(zoomed.pixel(p * zoom + inSquare) == unzoomed.pixel(p),
                         qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
            }
        }
        // firstDot takes any colour but the background; this makes sure it found a lit dot and not
        // its (0, 0) fallback.
        QCOMPARE(unzoomed.pixel(shown.firstDot()), kStripFore);

        // Back at its own size the board is its own widgets again.
        board.setZoom(1);
        QCOMPARE(board.size(), QSize(631, 284));
        // Finding the cell itself at its centre shows that nothing lies over the widgets at ×1.
        QCOMPARE(board.childAt(board.Degit[1]->geometry().center()), board.Degit[1]);
        const QImage again = board.grab().toImage();
        for (const QPoint& p : points) {
            QCOMPARE(again.pixel(p), unzoomed.pixel(p));
        }
    }

    void theZoomStaysWithinOneToFour() {
        Form1 board;
        // Values outside the range are clamped to the nearest end, not ignored: 9 gives 4 and 0
        // gives 1.
        board.setZoom(9);
        QCOMPARE(board.Zoom(), 4);
        board.setZoom(0);
        QCOMPARE(board.Zoom(), 1);
        QCOMPARE(board.size(), QSize(631, 284));
    }

    void ledDotsAreRoundAndOnlyOnTheStrip_data() {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("leds");
        QTest::newRow("×2 LED") << 2 << true;
        QTest::newRow("×3 LED") << 3 << true;
        QTest::newRow("×4 LED") << 4 << true;
        // This row is the counterpart: the same checks with square dots, where the pixel beside
        // the dot must keep the background colour.
        QTest::newRow("×3 squares") << 3 << false;
    }

    void ledDotsAreRoundAndOnlyOnTheStrip() {
        QFETCH(int, zoom);
        QFETCH(bool, leds);
        ShownBoard shown;
        Form1& board = shown.board;
        // Nothing is rounded at ×1, so this picture serves for both settings.
        const QImage unzoomed = board.grab().toImage();
        board.setZoom(zoom);
        board.setLedDots(leds);
        const QImage zoomed = board.grab().toImage();
        if (leds) {
            QVERIFY(zoomed.save(outputPath(QStringLiteral("board_x%1_led.png").arg(zoom))));
        }
        const QPoint dot = shown.firstDot();
        // zoom / 2 picks the middle pixel at ×3 and the one right of and below the middle at ×2
        // and ×4. Only the red channel is tested: the lit colour has 0xFF there and the background
        // 0x80.
        const QPoint centre = dot * zoom + QPoint(zoom / 2, zoom / 2);
        QCOMPARE(qRed(zoomed.pixel(centre)) > 0xF0, true);
        // A round LED reaches past its square along the row; a square does not.
        const QRgb beside = zoomed.pixel(dot * zoom + QPoint(-1, zoom / 2));
        QCOMPARE(beside != kStripBack, leds);
        // The rest of the board is the same picture either way.
        for (const QPoint& p : decisivePixels(shown, unzoomed)) {
            // Leaving out 2 pixels on each side skips only the strip's inside, from (34, 45) and
            // 33 × 192 in size. The frame's corner at the control's own position is still
            // compared.
            if (!shown.chimei->geometry().adjusted(2, 2, -2, -2).contains(p)) {
                QCOMPARE(zoomed.pixel(p * zoom), unzoomed.pixel(p));
            }
        }
    }

    void theShapeFollowsTheZoom_data() {
        QTest::addColumn<int>("zoom");
        for (int zoom = 1; zoom <= 4; ++zoom) {
            QTest::newRow(qPrintable(QStringLiteral("×%1").arg(zoom))) << zoom;
        }
    }

    void theShapeFollowsTheZoom() {
        QFETCH(int, zoom);
        Form1 board;
        board.setZoom(zoom);
        const QRegion shape = board.mask();
        // The last column and row inside the window; at ×2 they are 1261 and 567.
        const int right = 631 * zoom - 1;
        const int bottom = 284 * zoom - 1;
        QVERIFY(!shape.contains(QPoint(zoom, zoom)));  // the corners, cut by 12 × 12 ellipses
        QVERIFY(shape.contains(QPoint(2 * zoom, 2 * zoom)));
        QVERIFY(!shape.contains(QPoint(right - zoom, bottom - zoom)));
        QVERIFY(shape.contains(QPoint(right - 2 * zoom, bottom - 2 * zoom)));
        QVERIFY(!shape.contains(QPoint(right - zoom, zoom)));
        // Halfway along an edge the shape reaches the outermost pixel, and the last check shows
        // that it ends there.
        QVERIFY(shape.contains(QPoint(right / 2, 0)));
        QVERIFY(shape.contains(QPoint(0, bottom / 2)));
        QVERIFY(shape.contains(QPoint(right, bottom / 2)));
        QVERIFY(!shape.contains(QPoint(right + 1, bottom / 2)));
    }

    void theBackgroundDragsAndTheCellsDoNotWhenEnlarged() {
        Form1 board;
        board.setZoom(2);
        board.move(100, 100);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        // The position is read back after the window is shown, so the comparisons do not depend on
        // the window system having placed it at exactly (100, 100).
        const QPoint start = board.pos();
        const QPoint background = QPoint(20, 270) * 2;

        // The drags that must not move the board come first, so each can be compared with the same
        // start; the one that moves it is last.
        drag(board, background, QPoint(40, 30), Qt::RightButton);
        QCOMPARE(board.pos(), start);
        drag(board, board.Degit[1]->geometry().center() * 2, QPoint(40, 30), Qt::LeftButton);
        QCOMPARE(board.pos(), start);
        // A label's place is the label's: it does not drag either.
        drag(board, board.lblSeiriNum[1]->geometry().center() * 2, QPoint(40, 30), Qt::LeftButton);
        QCOMPARE(board.pos(), start);
        drag(board, background, QPoint(40, 30), Qt::LeftButton);
        // The board moves by the pointer's full distance on the screen, not by that distance
        // divided by the zoom.
        QCOMPARE(board.pos(), start + QPoint(40, 30));
    }

    void aDoubleClickOnAnEnlargedCellOpensItsDialog() {
        Form1 board;
        board.setZoom(3);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        // The answer is set up before the double-click that opens the dialog.
        answerNextDlg100({1, 1, 2, true});
        const QPoint onCell5 = board.Degit[5]->geometry().center() * 3;
        // The position goes to the child unmapped, in the window's pixels, which is right as long
        // as the widget found there starts at the board's corner.
        QTest::mouseDClick(board.childAt(onCell5), Qt::LeftButton, {}, onCell5);
        // The dialog opened from cell 5, but its answer must reach all 40 cells.
        for (int i = 1; i <= 40; ++i) {
            QCOMPARE(board.Degit[i]->Shift(), int16_t{1});
            QCOMPARE(board.Degit[i]->FillZero(), int16_t{2});
        }
        // The same double-click between the cells opens nothing.
        answerNextDlg100({0, 0, 0, true});
        // Two columns to the right of the cell's last one, scaled to the window.
        const QPoint between = (board.Degit[5]->geometry().topRight() + QPoint(2, 0)) * 3;
        QTest::mouseDClick(board.childAt(between), Qt::LeftButton, {}, between);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // The waiting answer is all zeros, so an opened dialog would have set Shift to 0; the 1 is
        // left from the first double-click.
        QCOMPARE(board.Degit[5]->Shift(), int16_t{1});
    }

    void whatChangesOnTheBoardReachTheScreenEnlarged() {
        // The screen shows the layer's kept picture, which must follow a cell and the strip
        // as they redraw themselves at their own size beneath it. What each holds is compared,
        // every pixel a 2 × 2 square, with the window's picture on the screen (where no label
        // lies over it).
        ShownBoard shown;
        Form1& board = shown.board;
        board.setLedDots(false);
        board.setZoom(2);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        // Lets the first showing settle, so the changes below have to reach a picture that is
        // already on the screen.
        QTest::qWait(50);
        board.Degit[3]->setValue(int16_t{888});
        shown.chimei->SetChimei(u"総合病院"_qs);
        const auto underALabel = [&board](QPoint inBoard) {
            for (int k = 1; k <= 40; ++k) {
                if (board.lblSeiriNum[k]->geometry().contains(inBoard)) {
                    return true;
                }
            }
            return false;
        };
        // Compares a part's own image with the screen, where at is the place of the image's (0, 0)
        // on the board. Each board pixel is looked up once, at the lower right pixel of its
        // square: (131, 46) is read at (263, 93).
        const auto shows = [&](QPoint at, const QImage& image, const QRect& part) {
            // Reads the window from the screen. board.grab() would render the widgets again and
            // could hide a picture that was not refreshed.
            const QImage screen = board.screen()->grabWindow(board.winId()).toImage();
            for (int y = part.top(); y <= part.bottom(); ++y) {
                for (int x = part.left(); x <= part.right(); ++x) {
                    if (underALabel(at + QPoint(x, y))) {
                        continue;
                    }
                    const QPoint onScreen = (at + QPoint(x, y)) * 2 + QPoint(1, 1);
                    // Setting the alpha bits on both sides leaves only the colours to compare.
                    if ((screen.pixel(onScreen) | 0xFF000000U) !=
                        (image.pixel(x, y) | 0xFF000000U)) {
                        return false;
                    }
                }
            }
            return true;
        };
        S_Degit* cell = board.Degit[3];
        // The repaint arrives through the event loop, so the check is repeated, with a new screen
        // picture each time, until it holds or times out.
        QTRY_VERIFY(shows(cell->pos(), cell->surface(), cell->surface().rect()));
        const QPoint stripAt = shown.chimei->pos() + QPoint(2, 2) + shown.chimei->StripPos();
        QTRY_VERIFY(shows(stripAt, shown.chimei->StripImage(), QRect(0, 0, 33, 192)));
        // Rules out a match on the old value: the cell itself must have taken 888.
        QCOMPARE(cell->model().shownText(), QStringLiteral("888"));
    }

    void aStopNameControlPutOnLaterLiesUnderTheEnlargedPicture() {
        Form1 board;
        // The zoom is set before the control is added, the reverse of the order used with
        // ShownBoard elsewhere.
        board.setZoom(2);
        auto* chimei = new ChimeiCtl_A;
        board.setChimeiControl(chimei);
        chimei->SetChimei(u"前"_qs);
        const QPoint onStrip = (chimei->geometry().center()) * 2;
        // Some other widget must be found over the strip, neither the control itself nor bare
        // board.
        QVERIFY(board.childAt(onStrip) != chimei);
        QVERIFY(board.childAt(onStrip) != nullptr);
        const QImage zoomed = board.grab().toImage();
        int lit = 0;
        for (int y = 43 * 2; y < (43 + 196) * 2; ++y) {
            for (int x = 32 * 2; x < (32 + 37) * 2; ++x) {
                // Adds 1 for each pixel with strong red and hardly any blue. The lit colour
                // passes, while the grey background fails on both. The loops cover the control's
                // 37 × 196 at (32, 43), doubled.
                lit += qRed(zoomed.pixel(x, y)) > 0xF0 && qBlue(zoomed.pixel(x, y)) < 0x20;
            }
        }
        // A square dot is four pixels at ×2, so 40 pixels are ten dots' worth.
        QVERIFY(lit > 40);
    }

    void theContextMenuChoosesTheZoomAndLedDotsAndKeepsThem() {
        QTemporaryDir dir;
        // The hakobe folder does not exist yet, so keeping the settings has to create it as well.
        const QString path = dir.filePath(u"hakobe/view.ini"_qs);
        {
            // This board is gone before the next one is made, so the second can know the choices
            // only from the file.
            Form1 board;
            board.setViewSettingsPath(path);
            QCOMPARE(board.Zoom(), 1);
            QMenu* menu = openContextMenu(board, QPoint(20, 270));
            QVERIFY(menu != nullptr);
            QVERIFY(actionNamed(menu, u"×1"_qs)->isChecked());
            QAction* leds = actionNamed(menu, u"LED表示"_qs);
            QVERIFY(leds->isChecked());
            QVERIFY(!leds->isEnabled());  // nothing to round at ×1
            actionNamed(menu, u"×3"_qs)->trigger();
            closePopups();
            QCOMPARE(board.Zoom(), 3);
            QCOMPARE(board.size(), QSize(1893, 852));
            QCOMPARE(QSettings(path, QSettings::IniFormat).value("board/zoom").toInt(), 3);

            // Enlarged, the right button opens the same menu, on a cell as on the background.
            menu = openContextMenu(board, board.Degit[9]->geometry().center() * 3);
            QVERIFY(menu != nullptr);
            QVERIFY(actionNamed(menu, u"×3"_qs)->isChecked());
            QVERIFY(actionNamed(menu, u"LED表示"_qs)->isEnabled());
            // Triggering the checked action switches it off, and the new state is both applied and
            // stored.
            actionNamed(menu, u"LED表示"_qs)->trigger();
            closePopups();
            QVERIFY(!board.LedDots());
            QCOMPARE(QSettings(path, QSettings::IniFormat).value("board/ledDots").toBool(), false);
        }
        // The next start.
        Form1 next;
        // Giving the path also loads what is stored there, and the zoom and size apply at once.
        next.setViewSettingsPath(path);
        QCOMPARE(next.Zoom(), 3);
        QCOMPARE(next.size(), QSize(1893, 852));
        QVERIFY(!next.LedDots());
        // This board came up at ×3, so the background point has to be scaled too.
        QMenu* menu = openContextMenu(next, QPoint(20, 270) * 3);
        QVERIFY(menu != nullptr);
        QVERIFY(!actionNamed(menu, u"LED表示"_qs)->isChecked());
        actionNamed(menu, u"×1"_qs)->trigger();
        QCOMPARE(next.Zoom(), 1);
        QCOMPARE(QSettings(path, QSettings::IniFormat).value("board/zoom").toInt(), 1);
    }

    // The large screen holds the board at ×4; the 1280 × 800 one beside it only at ×2, ×3 being
    // 1893 pixels wide. The menu follows the screen the board is on when it opens.
    void theMenuOffersTheZoomsThatFitTheBoardsScreen_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QList<bool>>("offered");  // ×1 to ×4
        QTest::newRow("large") << u"large"_qs << QList<bool>{true, true, true, true};
        QTest::newRow("1280 × 800") << u"laptop"_qs << QList<bool>{true, true, false, false};
    }
    void theMenuOffersTheZoomsThatFitTheBoardsScreen() {
        QFETCH(QString, screen);
        QFETCH(QList<bool>, offered);
        QTemporaryDir dir;
        Form1 board;
        board.setViewSettingsPath(dir.filePath(u"view.ini"_qs));
        // The menu is first opened on the large screen, so the second opening shows that the zooms
        // on offer are worked out anew and not kept from the first.
        board.move(screenArea(u"large"_qs).topLeft());
        QMenu* menu = openContextMenu(board, QPoint(20, 270));
        QVERIFY(actionNamed(menu, u"×4"_qs)->isEnabled());
        // Without this, openContextMenu could give back the old menu.
        closePopups();

        board.move(screenArea(screen).topLeft() + QPoint(10, 10));
        menu = openContextMenu(board, QPoint(20, 270));
        QVERIFY(menu != nullptr);
        for (int zoom = 1; zoom <= 4; ++zoom) {
            // offered counts from 0 and the zoom from 1, hence the - 1.
            QCOMPARE(actionNamed(menu, u"×%1"_qs.arg(zoom))->isEnabled(), offered[zoom - 1]);
        }
    }

    // The stored zoom itself is kept: back on a screen that holds it, the board comes up at it.
    void aStoredZoomTooLargeForTheScreenComesUpAtTheLargestThatFits_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("zoom");
        QTest::newRow("1280 × 800") << u"laptop"_qs << 2;
        QTest::newRow("large") << u"large"_qs << 4;
    }
    void aStoredZoomTooLargeForTheScreenComesUpAtTheLargestThatFits() {
        QFETCH(QString, screen);
        QFETCH(int, zoom);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"view.ini"_qs);
        // The temporary QSettings is destroyed at the end of the statement, which writes the file
        // before the board reads it.
        QSettings(path, QSettings::IniFormat).setValue("board/zoom", 4);
        Form1 board;
        // The board is moved before the path is given, because loading fits the zoom to the screen
        // the board is on at that moment.
        board.move(screenArea(screen).topLeft());
        board.setViewSettingsPath(path);
        QCOMPARE(board.Zoom(), zoom);
        QCOMPARE(board.size(), QSize(631, 284) * zoom);
        // Showing a smaller zoom must not overwrite the stored 4.
        QCOMPARE(QSettings(path, QSettings::IniFormat).value("board/zoom").toInt(), 4);
    }

    // Enlarged from the menu near the screen's right edge, the board moves left just so far
    // that all of it is on its screen; made smaller, it stays where it is.
    void anEnlargedBoardStaysOnItsScreen() {
        QTemporaryDir dir;
        const QRect laptop = screenArea(u"laptop"_qs);
        Form1 board;
        board.setViewSettingsPath(dir.filePath(u"view.ini"_qs));
        // At ×1 the board fits here, ending at 500 + 631 = 1131 of 1280. At ×2 it would end at
        // 1762, 482 too far, so it has to move left to 18.
        board.move(laptop.topLeft() + QPoint(500, 100));
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        QMenu* menu = openContextMenu(board, QPoint(20, 270));
        actionNamed(menu, u"×2"_qs)->trigger();
        closePopups();
        QCOMPARE(board.Zoom(), 2);
        // right() is the last column inside the screen, so + 1 gives the edge. The height of 568
        // from y 100 still fits into 800, so y does not change.
        QCOMPARE(board.frameGeometry(), QRect(laptop.right() + 1 - 1262, 100, 1262, 568));

        menu = openContextMenu(board, QPoint(20, 270) * 2);
        actionNamed(menu, u"×1"_qs)->trigger();
        // The left edge stays where the enlarging put it and does not return to 500.
        QCOMPARE(board.frameGeometry(), QRect(laptop.right() + 1 - 1262, 100, 631, 284));
    }

    void settingTheZoomFromCodeKeepsNothing() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"view.ini"_qs);
        Form1 board;
        board.setViewSettingsPath(path);
        board.setZoom(2);
        board.setLedDots(false);
        // Neither giving the path nor the two setters may create the file; in these tests it is
        // the menu's actions that store a choice.
        QVERIFY(!QFile::exists(path));
    }

    void aNewBoardReadsViewIniInTheUsersConfigurationFolder() {
        QTemporaryDir home;
        // Test mode would send Qt to its test location and past XDG_CONFIG_HOME, so it is switched
        // off while the board is made.
        QStandardPaths::setTestModeEnabled(false);
        const QByteArray before = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
        {
            // The block ends the QSettings, and so writes the file, before the board reads it.
            QSettings stored(home.filePath(u"hakobe/view.ini"_qs), QSettings::IniFormat);
            stored.setValue("board/zoom", 2);
            stored.setValue("board/ledDots", false);
        }
        // No path is given here: the constructor has to find the file by itself.
        Form1 board;
        // The environment and test mode are put back before the first check, because a failed
        // QCOMPARE returns at once and would leave them changed for later tests.
        qputenv("XDG_CONFIG_HOME", before);
        // qputenv with an empty value does not remove the variable on every platform, so one that
        // was not set before is unset here.
        if (before.isEmpty()) {
            qunsetenv("XDG_CONFIG_HOME");
        }
        QStandardPaths::setTestModeEnabled(true);
        QCOMPARE(board.Zoom(), 2);
        QVERIFY(!board.LedDots());
        QCOMPARE(board.size(), QSize(1262, 568));
    }
};

// Makes the QApplication that the widgets need before running the tests. The moc file is included
// below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(BoardZoomTest)
#include "board_zoom_test.moc"
