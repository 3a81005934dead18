// The control panel's dark look as drawn: decisive pixels of the grabbed window in the states
// an operator sees, and the look kept to the panel's own controls.

#include <algorithm>
#include <functional>
#include <memory>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include "control/widgets/frmctl.h"
#include "control/widgets/keypad_button.h"
#include "tests/support/recording_panel_host.h"

namespace {

using PanelStep = std::function<void(frmCtl&)>;
using PanelControl = std::function<QWidget*(frmCtl&)>;

// Colours within this of each other per channel look the same; it absorbs the rounding of
// gradients and of antialiased text, whose thin strokes may not reach the full colour.
constexpr int kTolerance = 12;

// Compares channel by channel and ignores alpha. With #7dc94f expected, red is 125, so 113 to 137
// passes; one channel outside its range is enough to fail.
bool looksLike(const QColor& actual, const QString& expected) {
    const QColor wanted(expected);
    return std::abs(actual.red() - wanted.red()) <= kTolerance &&
           std::abs(actual.green() - wanted.green()) <= kTolerance &&
           std::abs(actual.blue() - wanted.blue()) <= kTolerance;
}

// The panel as shown, and a control's logical pixels in it, also on a scaled desktop.
class Grab {
  public:
    // The picture is taken once, here, so later changes to the panel do not show in it. A test
    // that changes something has to make a new Grab.
    explicit Grab(frmCtl& panel) : panel_(panel), image_(panel.grab().toImage()) {}

    // The point is in the control's own coordinates. mapTo() moves it into the panel, and the
    // ratio turns it into image pixels: at a scale of 1.5 the panel point (10, 20) is read at (15,
    // 30).
    QColor at(QWidget* control, QPoint point) const {
        return image_.pixelColor(control->mapTo(&panel_, point) * image_.devicePixelRatio());
    }

    // The brightest colour in an area of a control: on the dark panel, the colour its text is
    // written in.
    QColor brightestIn(QWidget* control, const QRect& area) const {
        // Position and size are both scaled, as otherwise only part of the area would be searched
        // on a scaled desktop.
        const qreal ratio = image_.devicePixelRatio();
        const QRect pixels(control->mapTo(&panel_, area.topLeft()) * ratio, area.size() * ratio);
        QColor brightest = Qt::black;
        // QRect::bottom() and right() name the last pixel inside the rectangle, so the loops
        // include them.
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const QColor colour = image_.pixelColor(x, y);
                // value() is the largest of the three channels: 255 for #ffb43a, 28 for a page
                // fill of #15181c. Of equally bright colours the first one met is kept, and an
                // all-black area returns black.
                if (colour.value() > brightest.value()) {
                    brightest = colour;
                }
            }
        }
        return brightest;
    }

  private:
    // Needed after the grab to map control positions, so the panel must outlive this object.
    frmCtl& panel_;
    QImage image_;
};

// The middle of a button's face at its left, clear of the border and the caption; the face's
// gradient is half-way there.
QPoint faceMiddle(QWidget* button) { return {2, button->height() / 2}; }

// Double-clicks a blank spot of the keypad page, as an operator would, which brings the digit
// lists to the front.
void showListPage(frmCtl& panel) {
    QTest::mouseDClick(panel.Frame1[1], Qt::LeftButton, {}, QPoint(3, 80));
}

// Finds captions by their exact text at any depth below the parent. Returns null when none
// matches, so callers have to check before using the result.
QLabel* labelWithText(QWidget* parent, const QString& text) {
    for (QLabel* label : parent->findChildren<QLabel*>()) {
        if (label->text() == text) {
            return label;
        }
    }
    return nullptr;
}

}  // namespace

// Stands after the unnamed namespace because the aliases are defined in it while the macro needs
// global scope. The tables below could not hold the functions without it.
Q_DECLARE_METATYPE(PanelStep)
Q_DECLARE_METATYPE(PanelControl)

class PanelLookTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs before every test and every table row, so a button held down or a page locked in one
    // row cannot colour the next.
    void init() {
        host = std::make_unique<RecordingPanelHost>();
        panel = std::make_unique<frmCtl>(*host);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    }
    // The panel goes first because it holds a reference to the host.
    void cleanup() {
        panel.reset();
        host.reset();
    }

    // A row gives a step that brings the panel into a state, the button to look at and the colour
    // its face should have. The functions get the panel as an argument because the table is filled
    // before init() creates one.
    void buttonsShowTheirState_data() {
        QTest::addColumn<PanelStep>("step");
        QTest::addColumn<PanelControl>("button");
        QTest::addColumn<QString>("face");

        const PanelStep nothing = [](frmCtl&) {};
        const PanelStep routeSet = [](frmCtl& p) { p.enableStepping(); };
        QTest::newRow("the selected backlight button is green")
            << nothing << PanelControl([](frmCtl& p) { return p.Option4[0]; }) << "#7dc94f";
        QTest::newRow("the others are dark")
            << nothing << PanelControl([](frmCtl& p) { return p.Option4[1]; }) << "#23272c";
        QTest::newRow("a click turns another green")
            << PanelStep([](frmCtl& p) { QTest::mouseClick(p.Option4[2], Qt::LeftButton); })
            << PanelControl([](frmCtl& p) { return p.Option4[2]; }) << "#7dc94f";
        QTest::newRow("and the first one dark")
            << PanelStep([](frmCtl& p) { QTest::mouseClick(p.Option4[2], Qt::LeftButton); })
            << PanelControl([](frmCtl& p) { return p.Option4[0]; }) << "#23272c";
        QTest::newRow("reset is red")
            << nothing << PanelControl([](frmCtl& p) { return p.Command1[1]; }) << "#892d22";
        // setDown() only draws the button as pressed. A real click would release it again before
        // the picture is taken.
        QTest::newRow("reset held down is darker")
            << PanelStep([](frmCtl& p) { p.Command1[1]->setDown(true); })
            << PanelControl([](frmCtl& p) { return p.Command1[1]; }) << "#521a13";
        QTest::newRow("reset on a locked page is dim")
            << PanelStep([](frmCtl& p) { p.lockInput(); })
            << PanelControl([](frmCtl& p) { return p.Command1[1]; }) << "#2a2120";
        QTest::newRow("step forward is dim before a route is set")
            << nothing << PanelControl([](frmCtl& p) { return p.Command2[1]; }) << "#1f262c";
        QTest::newRow("step forward is blue once a route is set")
            << routeSet << PanelControl([](frmCtl& p) { return p.Command2[1]; }) << "#255a7c";
        QTest::newRow("step back is dim before a route is set")
            << nothing << PanelControl([](frmCtl& p) { return p.Command2[0]; }) << "#23262a";
        QTest::newRow("step back once a route is set")
            << routeSet << PanelControl([](frmCtl& p) { return p.Command2[0]; }) << "#3e444c";
        // Check1 is disabled until stepping is enabled, so the click would not turn it on without
        // the first call.
        QTest::newRow("display clear on is red") << PanelStep([](frmCtl& p) {
            p.enableStepping();
            QTest::mouseClick(p.Check1, Qt::LeftButton);
        }) << PanelControl([](frmCtl& p) { return p.Check1; })
                                                 << "#a12f22";
        QTest::newRow("the open fold-out button is amber")
            << PanelStep([](frmCtl& p) { QTest::mouseClick(p.Check4, Qt::LeftButton); })
            << PanelControl([](frmCtl& p) { return p.Check4; }) << "#d49926";
        QTest::newRow("a button held down is dark")
            << PanelStep([](frmCtl& p) { p.Command4->setDown(true); })
            << PanelControl([](frmCtl& p) { return p.Command4; }) << "#23272c";
        QTest::newRow("a button under the mouse is lighter")
            << PanelStep([](frmCtl& p) { QTest::mouseMove(p.Command4); })
            << PanelControl([](frmCtl& p) { return p.Command4; }) << "#495058";
    }
    void buttonsShowTheirState() {
        QFETCH(PanelStep, step);
        QFETCH(PanelControl, button);
        QFETCH(QString, face);
        step(*panel);
        QWidget* control = button(*panel);
        // One point is enough to tell the states apart: faceMiddle() lies two pixels in from the
        // left edge at half height. The step has to run before the grab, which records the panel
        // as it is at that moment.
        const QColor actual = Grab(*panel).at(control, faceMiddle(control));
        QVERIFY2(looksLike(actual, face), qPrintable(actual.name()));
    }

    void theFocusShowsInTheBorder() {
        // The focus only counts in an active window, so the border would stay dark without this.
        panel->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(panel.get()));
        // Column 0 at half height lies on the button's left border and away from its rounded
        // corners.
        const QPoint border(0, panel->Command4->height() / 2);
        QVERIFY(looksLike(Grab(*panel).at(panel->Command4, border), "#0e1013"));
        panel->Command4->setFocus();
        QVERIFY(looksLike(Grab(*panel).at(panel->Command4, border), "#c89a3a"));
    }

    // Captions are light and dimmed on a locked page, the digits amber and dimmed.
    void textIsDimmedWhenLocked_data() {
        // The flag tells the test which page to bring to the front. The two colours are those
        // expected before and after lockInput().
        QTest::addColumn<bool>("listPage");
        QTest::addColumn<PanelControl>("control");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QString>("locked");

        // This caption is looked up by its text, which is in half-width kana and has to match the
        // label character for character.
        QTest::newRow("a scroll caption")
            << false << PanelControl([](frmCtl& p) { return labelWithText(p.Frame6, "ｽｸﾛｰﾙ速度"); })
            << "#d2d8de"
            << "#5f656c";
        QTest::newRow("a scroll value")
            << false << PanelControl([](frmCtl& p) { return p.Label1[0]; }) << "#ffb43a"
            << "#6a5630";
        QTest::newRow("a digit display")
            << false << PanelControl([](frmCtl& p) { return p.Label2[2]; }) << "#ffb43a"
            << "#6a5630";
        QTest::newRow("the digits of a list")
            << true << PanelControl([](frmCtl& p) { return p.List2[0]; }) << "#cfd6dd"
            << "#50555b";
        QTest::newRow("the list page's title keeps its colour")
            << true
            << PanelControl([](frmCtl& p) { return labelWithText(p.Frame1[0], "系統設定"); })
            << "#9fb6cc"
            << "#9fb6cc";
    }
    // Reads the brightest colour of the same control before and after locking. Because text is
    // lighter than its dark background, that colour is the text's, wherever the strokes happen to
    // fall.
    void textIsDimmedWhenLocked() {
        QFETCH(bool, listPage);
        QFETCH(PanelControl, control);
        QFETCH(QString, enabled);
        QFETCH(QString, locked);
        if (listPage) {
            // The picture holds only what is in front, so a control on the page behind would yield
            // the pixels of the page covering it.
            showListPage(*panel);
        } else {
            QTest::mouseClick(panel->CommandButton1[7], Qt::LeftButton);  // a digit to show
        }
        QWidget* shown = control(*panel);
        // labelWithText() may have returned null, so this must come before shown->rect().
        QVERIFY(shown != nullptr);
        const QColor before = Grab(*panel).brightestIn(shown, shown->rect());
        QVERIFY2(looksLike(before, enabled), qPrintable(before.name()));
        panel->lockInput();
        const QColor after = Grab(*panel).brightestIn(shown, shown->rect());
        QVERIFY2(looksLike(after, locked), qPrintable(after.name()));
    }

    void theLateNightSwitchShowsItsState() {
        QCheckBox* box = panel->Check2;
        const QPoint square(6, box->height() / 2);
        // The caption's area starts at 20 pixels to leave the indicator out. Its amber #f0b53a,
        // with a value of 240, would otherwise beat the caption's #d2d8de with 222.
        const QRect caption = box->rect().adjusted(20, 0, 0, 0);
        QVERIFY(looksLike(Grab(*panel).at(box, square), "#0b0d10"));
        QVERIFY(looksLike(Grab(*panel).brightestIn(box, caption), "#d2d8de"));
        box->setChecked(true);
        QVERIFY(looksLike(Grab(*panel).at(box, square), "#f0b53a"));
        // Greyed, as a settings file can leave it, shows as not on.
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
        QVERIFY(looksLike(Grab(*panel).at(box, square), "#0b0d10"));
        // The box is still greyed here, and the caption has to dim all the same.
        panel->lockInput();
        QVERIFY(looksLike(Grab(*panel).brightestIn(box, caption), "#5f656c"));
    }

    void aSelectedDigitIsAmberAlsoWhileLocked() {
        showListPage(*panel);
        QListWidget* list = panel->List2[2];
        list->setCurrentRow(1);
        // visualItemRect() counts from the list's viewport, so the point is mapped to the list
        // itself, which lies further out by the frame. One pixel in from the row's left edge keeps
        // clear of the digit.
        const auto itemPoint = [list](int row) {
            return list->viewport()->mapTo(
                list, list->visualItemRect(list->item(row)).topLeft() + QPoint(1, 5));
        };
        QVERIFY(looksLike(Grab(*panel).at(list, itemPoint(1)), "#f0b53a"));
        QVERIFY(looksLike(Grab(*panel).at(list, itemPoint(5)), "#0b0d10"));
        // Column 0 is the list's own border, outside the viewport.
        QVERIFY(looksLike(Grab(*panel).at(list, QPoint(0, 60)), "#353b43"));
        // Only the text of a locked list dims. The selection must keep its full amber so that the
        // chosen digit can still be read.
        panel->lockInput();
        QVERIFY(looksLike(Grab(*panel).at(list, itemPoint(1)), "#f0b53a"));
    }

    // A group's title is dim while the group is off, as the announcements are until speech is
    // there.
    void groupTitlesAreDimWhileTheGroupIsOff() {
        // Looks only at the top 12 pixels, where the title stands. Each call grabs the panel
        // afresh, so the last check sees the change made by enableTapeButtons().
        const auto title = [this](QGroupBox* group) {
            return Grab(*panel).brightestIn(group, QRect(0, 0, group->width(), 12));
        };
        // The announcement group starts disabled while Frame2 is enabled, so the two show both
        // colours side by side before anything is changed.
        QVERIFY(looksLike(title(panel->grpS_Tape), "#6a7078"));
        QVERIFY(looksLike(title(panel->Frame2), "#9fb6cc"));
        panel->enableTapeButtons();
        QVERIFY(looksLike(title(panel->grpS_Tape), "#9fb6cc"));
    }

    // The boxes the controls stand in: their fill, border and rounded corners.
    void boxesAreDarkAndRounded_data() {
        // Points are in the box's own coordinates. On the input page, (10, 3) is inside, (10, 0)
        // on the border and (0, 0) outside the rounded corner, where the black of the window shows
        // through.
        QTest::addColumn<PanelControl>("box");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("colour");

        const PanelControl page = [](frmCtl& p) { return p.Frame1[1]; };
        const PanelControl group = [](frmCtl& p) { return p.Frame2; };
        const PanelControl display = [](frmCtl& p) { return p.Label2[0]; };
        const PanelControl combo = [](frmCtl& p) { return p.Combo1; };
        QTest::newRow("an input page's fill") << page << QPoint(10, 3) << "#15181c";
        QTest::newRow("its border") << page << QPoint(10, 0) << "#353b43";
        QTest::newRow("its corner, rounded off") << page << QPoint(0, 0) << "#000000";
        // The border starts at half the height of the title, at row 6, so row 3 above it still
        // belongs to the window.
        QTest::newRow("a group's border runs below its title")
            << group << QPoint(3, 6) << "#353b43";
        QTest::newRow("above it is the window") << group << QPoint(3, 3) << "#000000";
        QTest::newRow("a group's fill") << group << QPoint(1, 12) << "#15181c";
        QTest::newRow("a digit display's field") << display << QPoint(4, 4) << "#140d02";
        QTest::newRow("its border") << display << QPoint(20, 0) << "#4a3512";
        QTest::newRow("the company list's field") << combo << QPoint(20, 4) << "#23272c";
        QTest::newRow("its border") << combo << QPoint(20, 0) << "#353b43";
    }
    void boxesAreDarkAndRounded() {
        QFETCH(PanelControl, box);
        QFETCH(QPoint, point);
        QFETCH(QString, colour);
        QTest::mouseClick(panel->Check4, Qt::LeftButton);  // the preview area shown too
        const QColor actual = Grab(*panel).at(box(*panel), point);
        QVERIFY2(looksLike(actual, colour), qPrintable(actual.name()));
    }

    // The look is the panel's controls' own: the window, its menu and boxes opened over the
    // panel keep the application's.
    void theLookStaysOnThePanelsControls() {
        QStyle* panelStyle = panel->Command4->style();
        // Without this difference the comparisons below would hold even if the panel had no look
        // of its own.
        QVERIFY(panelStyle != QApplication::style());
        // findChildren() also returns widgets that are windows themselves, such as a menu.
        // Comparing window() leaves those out, as they must not have the panel's style.
        for (QWidget* widget : panel->findChildren<QWidget*>()) {
            if (widget->window() == panel.get()) {
                QVERIFY2(widget->style() == panelStyle,
                         qPrintable(QString::fromLatin1(widget->metaObject()->className())));
            }
        }
        QCOMPARE(panel->style(), QApplication::style());
        QCOMPARE(panel->MnuHide->style(), QApplication::style());
        // The box has the panel as its parent, which is where an unwanted style or palette could
        // come from. Both are checked, since text can take its colour from the palette even under
        // the right style.
        QMessageBox box(QMessageBox::Information, "ハコベ", "text", QMessageBox::Ok, panel.get());
        QCOMPARE(box.style(), QApplication::style());
        QCOMPARE(box.palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::WindowText));
    }

  private:
    // Declared before the panel so that it is also destroyed after it, should cleanup() not have
    // run.
    std::unique_ptr<RecordingPanelHost> host;
    std::unique_ptr<frmCtl> panel;
};

QTEST_MAIN(PanelLookTest)
#include "panel_look_test.moc"
