// The options dialog opened from the panel's 設定...: modal over a disabled board and panel,
// applied by OK, the stop shown again afterwards; キャンセル leaves the board alone.

#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "board/widgets/form1.h"
#include "board/widgets/s_degit.h"
#include "control/widgets/frmctl.h"
#include "options/widgets/colour_button.h"
#include "options/widgets/frm_option.h"
#include "stopname/widgets/chimei_ctl_a.h"
#include "tests/app/hakobe_fixture.h"

namespace {

// Presses 設定... and runs `inside` while the dialog is open, then OK (unless `inside` closed
// it itself).
void withDialogOpen(HakobeFixture& f, const std::function<void(frmOption&)>& inside) {
    frmOption& dialog = f.system().options();
    bool ran = false;
    QTimer::singleShot(0, &dialog, [&] {
        ran = true;
        inside(dialog);
        if (dialog.isVisible()) QTest::mouseClick(dialog.Command4, Qt::LeftButton);
    });
    f.click(f.panel().Command4);
    QVERIFY(ran);
}

}  // namespace

class OptionsFlowTest : public QObject {
    Q_OBJECT

  private slots:
    void theDialogIsModalOverDisabledWindows_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("キャンセル") << false;
    }
    void theDialogIsModalOverDisabledWindows() {
        QFETCH(bool, ok);
        HakobeFixture f;
        bool boardEnabled = true, panelEnabled = true, visible = false, modal = false;
        withDialogOpen(f, [&](frmOption& dialog) {
            boardEnabled = f.board().isEnabled();
            panelEnabled = f.panel().isEnabled();
            visible = dialog.isVisible();
            modal = dialog.isModal();
            if (!ok) QTest::mouseClick(dialog.cmdCancel, Qt::LeftButton);
        });
        QVERIFY(!boardEnabled);
        QVERIFY(!panelEnabled);
        QVERIFY(visible);
        QVERIFY(modal);
        QVERIFY(!f.system().options().isVisible());
        QVERIFY(f.board().isEnabled());
        QVERIFY(f.panel().isEnabled());
    }

    // Edits take effect on the board at OK, not before; OK with no change applies too.
    void okAppliesTheOptionsToTheBoard() {
        HakobeFixture f;
        const Colour32 chimeiBackBefore = f.system().chimei().BackColor();
        Colour32 chimeiBackDuringEdit = 0;
        withDialogOpen(f, [&](frmOption& d) {
            d.Check1->setChecked(false);
            d.Combo2->setCurrentIndex(1);
            d.Check2->setChecked(true);
            d.Command8[0]->setBackColor(0x111111);
            d.Command8[1]->setBackColor(0x222222);
            d.Command8[2]->setBackColor(0x333333);
            d.Command9[0]->setBackColor(0x444444);
            d.Command9[1]->setBackColor(0x555555);
            d.Combo3->setCurrentIndex(2);
            d.Check4->setChecked(true);
            chimeiBackDuringEdit = f.system().chimei().BackColor();
        });
        QCOMPARE(chimeiBackDuringEdit, chimeiBackBefore);
        Form1& board = f.board();
        for (int i : {1, 40}) {
            QVERIFY(board.lblSeiriNum[i]->isHidden());
            QCOMPARE(board.Degit[i]->BackColor(), 0x111111u);
            QCOMPARE(board.Degit[i]->BaseForeColor(), 0x222222u);
            QCOMPARE(board.Degit[i]->DegitForeColor(), 0x333333u);
        }
        // Style 1 numbers from 0, zero padded.
        QCOMPARE(board.lblSeiriNum[1]->text(), QStringLiteral("００"));
        QCOMPARE(board.TimeDegit[1]->DegitForeColor(), 0x333333u);
        ChimeiCtl_A& chimei = f.system().chimei();
        QCOMPARE(chimei.BackColor(), 0x444444u);
        QCOMPARE(chimei.ForeColor(), 0x555555u);
        QCOMPARE(chimei.FontMode(), int16_t{2});
        QVERIFY(chimei.FontBold());

        // Unchanged options are applied again all the same.
        board.Degit[5]->setBackColor(0x999999);
        withDialogOpen(f, [](frmOption&) {});
        QCOMPARE(board.Degit[5]->BackColor(), 0x111111u);
    }

    // With the backlight at ON2 the labels take ON2's colour.
    void okColoursTheLabelsForTheBacklightInForce() {
        HakobeFixture f;
        f.click(f.panel().Option4[2]);
        withDialogOpen(f, [](frmOption& d) { d.Command5[2]->setBackColor(0x0000FF); });
        QCOMPARE(f.board().lblSeiriNum[7]->palette().color(QPalette::WindowText),
                 QColor(255, 0, 0));
    }

    // OK shows the stop again with the information digits chosen, without the step sound,
    // and draws its name again where it stands in the colours chosen.
    void okShowsTheStopAgainAtOnce() {
        HakobeFixture f;
        f.writeRoute(3, 4);
        f.setRoute("3", "1");
        f.click(f.panel().Command2[1]);
        f.sound.plays.clear();
        f.pump.log.clear();

        withDialogOpen(f, [](frmOption& d) {
            d.Check3[0]->setChecked(true);  // the position in the route
            d.Combo4[0]->setCurrentIndex(2);
            d.Command9[1]->setBackColor(0x0000FF);
        });

        QCOMPARE(describe(f.value(3)), QString("n:2"));
        QCOMPARE(describe(f.value(4)), describe(plainFare(2, 4)));
        QVERIFY(f.sound.plays.empty());
        QCOMPARE(f.pump.log, QStringList{"events"});
        QCOMPARE(f.system().shownChimei(), stopName(2));
        const QImage strip = f.system().chimei().StripImage();
        bool red = false;
        for (int y = 0; y < strip.height() && !red; ++y) {
            for (int x = 0; x < strip.width(); ++x) red |= strip.pixel(x, y) == qRgb(255, 0, 0);
        }
        QVERIFY(red);
    }

    void okBeforeAnyRouteShowsNoStop() {
        HakobeFixture f;
        const QList<DegitValue> blank = f.values();
        withDialogOpen(f, [](frmOption& d) { d.Check3[0]->setChecked(true); });
        QCOMPARE(f.values(), blank);
        QVERIFY(f.pump.log.isEmpty());
        QCOMPARE(f.system().shownChimei(), QString());
    }

    // While display clear blanks the board, OK leaves it blank, name and fares, as
    // キャンセル does; releasing the clear shows the current stop.
    void aClearedBoardStaysBlank_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("キャンセル") << false;
    }
    void aClearedBoardStaysBlank() {
        QFETCH(bool, ok);
        HakobeFixture f;
        f.writeRoute(3, 4);
        f.setRoute("3", "1");
        f.click(f.panel().Command2[1]);
        f.click(f.panel().Check1);
        QCOMPARE(f.system().shownChimei(), QString());
        withDialogOpen(f, [ok](frmOption& d) {
            if (!ok) QTest::keyClick(&d, Qt::Key_Escape);
        });
        QCOMPARE(f.system().shownChimei(), QString());
        QCOMPARE(f.shown(5), QString());
        f.click(f.panel().Check1);
        QCOMPARE(f.system().shownChimei(), stopName(2));
        QCOMPARE(describe(f.value(5)), describe(plainFare(2, 5)));
    }
};

QTEST_MAIN(OptionsFlowTest)
#include "options_flow_test.moc"
