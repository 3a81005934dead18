/*
 * Drives the control through its public setters and reads the result back from the strip image,
 * strip position, scroll phase and change signals. Names that fit are checked by their cell tops
 * on a 192-pixel strip; longer ones make the strip taller and go through Pausing and Moving. Those
 * phases advance only while events are processed, so the scroll tests use QTRY macros or qWait to
 * let a run proceed. Assertions with no event processing between them all see the same frozen
 * position.
 */
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include "stopname/widgets/chimei_ctl_a.h"

namespace {

using Phase = chimei::ChimeiScroll::Phase;

// QImage::pixel returns an opaque alpha, so the control's 0x00808080 is compared as 0xFF808080.
constexpr QRgb kDefaultBack = 0xFF808080;
constexpr QRgb kDefaultFore = 0xFFFFBE00;  // 0x0000BEFF as 0xBBGGRR

// Seven 32-pixel cells need 224 pixels, more than the 192 of the plain strip, so this name
// scrolls.
const QString kSevenCells = u"中央公園東口前"_qs;

// Rows are clamped to the strip, so a band reaching past either end is cut and one wholly outside
// gives false. A dot is whatever differs from kDefaultBack, so the answer means nothing once
// SetBackColor has changed the background.
bool anyDotIn(const QImage& strip, int top, int height) {
    for (int y = std::max(0, top); y < std::min(strip.height(), top + height); ++y) {
        for (int x = 0; x < strip.width(); ++x) {
            if (strip.pixel(x, y) != kDefaultBack) {
                return true;
            }
        }
    }
    return false;
}

// Takes the background as an argument, so it also works after SetBackColor, provided the colour
// has the opaque alpha that qRgb gives.
bool blank(const QImage& strip, QRgb back) {
    for (int y = 0; y < strip.height(); ++y) {
        for (int x = 0; x < strip.width(); ++x) {
            if (strip.pixel(x, y) != back) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. Each test builds its own control, so no state passes from one to the next.
class ChimeiCtlATest : public QObject {
    Q_OBJECT

  private slots:
    void newControlHasTheDefaults() {
        ChimeiCtl_A control;
        QCOMPARE(control.BackColor(), 0x00808080U);
        QCOMPARE(control.ForeColor(), 0x0000BEFFU);
        QCOMPARE(control.Speed(), int16_t(5));
        QCOMPARE(control.ScrollStartWait(), 1500);
        QCOMPARE(control.Mode(), int16_t(0));
        QCOMPARE(control.Appearance(), int16_t(1));
        QCOMPARE(control.FontMode(), int16_t(0));
        QCOMPARE(control.FontBold(), false);
        QCOMPARE(control.FrameSize(), QSize(37, 196));
        QCOMPARE(control.StripImage().size(), QSize(37, 192));
        QVERIFY(blank(control.StripImage(), kDefaultBack));
        // StopScroll returns true when nothing is scrolling; the tests below expect false while a
        // run is under way.
        QVERIFY(control.StopScroll());
    }

    void cellsLandOnTheirTops_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("tops");
        QTest::newRow("1 cell") << u"前"_qs << 0 << QList<int>{80};
        // Two cells split the 192 pixels into halves of 96 and sit in the middle of each: (96 -
        // 32) / 2 = 32, then 32 + 96 = 128. Mode 2 puts them 64 apart instead, still centred as a
        // pair.
        QTest::newRow("2 cells") << u"駅前"_qs << 0 << QList<int>{32, 128};
        QTest::newRow("2 cells, Mode 2") << u"駅前"_qs << 2 << QList<int>{48, 112};
        QTest::newRow("4 cells") << u"系統設定"_qs << 0 << QList<int>{8, 56, 104, 152};
        // Five cells have a pitch of 38, from 4 up to 156, where the last cell ends at 188.
        QTest::newRow("5 cells") << u"中央公園前"_qs << 0 << QList<int>{4, 42, 80, 118, 156};
        // Four Latin letters take two cells, a pair in each, so the tops are those of a two-cell
        // name.
        QTest::newRow("ABCD") << u"ABCD"_qs << 0 << QList<int>{32, 128};
    }

    void cellsLandOnTheirTops() {
        QFETCH(QString, text);
        QFETCH(int, mode);
        QFETCH(QList<int>, tops);
        ChimeiCtl_A control;
        control.SetMode(static_cast<int16_t>(mode));
        control.SetChimei(text);
        const QImage& strip = control.StripImage();
        int lit = 0;
        for (int top : tops) {
            // One lit pixel in the 32 rows is enough, so the test does not depend on the exact
            // glyph shapes.
            QVERIFY2(anyDotIn(strip, top, 32), qPrintable(QString::number(top)));
            lit += 32;
        }
        // Nothing outside the cells, and nothing between them.
        for (int y = 0; y < strip.height(); ++y) {
            const bool inCell =
                std::any_of(tops.begin(), tops.end(), [y](int t) { return y >= t && y < t + 32; });
            if (!inCell) {
                QVERIFY2(!anyDotIn(strip, y, 1), qPrintable(QString::number(y)));
            }
        }
        QCOMPARE(control.ScrollPhase(), Phase::Still);
        QVERIFY(control.StopScroll());
    }

    // AB fills the single cell at top 80 and the odd C goes into the same cell, so the image must
    // differ from AB alone while rows 0 to 79 and 112 to 191 stay empty.
    void threeLettersDrawTheLastOneOverTheFirstCell() {
        ChimeiCtl_A ab;
        ab.SetChimei(u"AB"_qs);
        ChimeiCtl_A abc;
        abc.SetChimei(u"ABC"_qs);
        QVERIFY(abc.StripImage() != ab.StripImage());  // C printed over AB at top 80
        QVERIFY(!anyDotIn(abc.StripImage(), 0, 80));
        QVERIFY(!anyDotIn(abc.StripImage(), 112, 80));
    }

    void aSevenCellNameStartsScrollingAndReturnsAtOnce() {
        ChimeiCtl_A control;
        control.SetChimei(kSevenCells);
        QCOMPARE(control.StripImage().size(), QSize(37, 224));
        QVERIFY(anyDotIn(control.StripImage(), 192, 32));
        QCOMPARE(control.ScrollPhase(), Phase::Pausing);
        QVERIFY(!control.StopScroll());
        QCOMPARE(control.StripPos(), QPoint(0, 0));
    }

    // The 3000 ms pause outlasts the 1000 ms limit on the wait, so the phase should still be
    // Pausing when the timer has fired. If SetChimei blocked for the pause, it would be over
    // before the timer was even created.
    void thePauseLetsTheRestOfTheProgramRun() {
        ChimeiCtl_A control;
        control.SetScrollStartWait(3000);
        control.SetChimei(kSevenCells);
        bool ran = false;
        QTimer::singleShot(10, [&ran] { ran = true; });
        QTRY_VERIFY_WITH_TIMEOUT(ran, 1000);
        QCOMPARE(control.ScrollPhase(), Phase::Pausing);
    }

    void scrollMovesUpAndAShortNameStopsItAtTopZero() {
        ChimeiCtl_A control;
        control.show();
        control.SetScrollStartWait(0);
        control.SetSpeed(20);  // 200 pixels a second
        control.SetChimei(kSevenCells);
        QTRY_VERIFY(control.StripPos().y() < -5);
        QCOMPARE(control.ScrollPhase(), Phase::Moving);

        control.SetChimei(u"市役所前"_qs);
        // The position is back at zero as soon as SetChimei returns, but the phase may need
        // further events to reach Still, hence the retrying compare.
        QCOMPARE(control.StripPos(), QPoint(0, 0));
        QTRY_COMPARE(control.ScrollPhase(), Phase::Still);
        // At 200 pixels a second, a run that was still alive would move about 10 pixels in these
        // 50 ms.
        QTest::qWait(50);
        QCOMPARE(control.StripPos(), QPoint(0, 0));
        QCOMPARE(control.StripImage().size(), QSize(37, 192));
    }

    void theNewestLongNameStartsFromItsStart() {
        ChimeiCtl_A control;
        control.SetScrollStartWait(0);
        control.SetSpeed(20);
        control.SetChimei(kSevenCells);
        QTRY_VERIFY(control.StripPos().y() < -5);
        // Raised only once the first run is moving, so that the first name starts without delay
        // and the second is caught in its pause.
        control.SetScrollStartWait(3000);
        control.SetChimei(u"中央公園東口前停留所"_qs);
        QCOMPARE(control.StripPos(), QPoint(0, 0));
        QCOMPARE(control.ScrollPhase(), Phase::Pausing);
        QCOMPARE(control.StripImage().height(), 320);
        QTest::qWait(50);
        QCOMPARE(control.StripPos(), QPoint(0, 0));  // still waiting, the old run is gone
    }

    void anEmptyNameBlanksTheStripAndLeavesTheScrollRunning() {
        ChimeiCtl_A control;
        control.SetScrollStartWait(0);
        control.SetSpeed(20);
        control.SetChimei(kSevenCells);
        QTRY_VERIFY(control.StripPos().y() < -2);
        control.SetChimei(QString());
        QVERIFY(blank(control.StripImage(), kDefaultBack));
        // An empty name differs here from a short one, which ends the run and resets the position.
        QVERIFY(!control.StopScroll());
        QCOMPARE(control.ScrollPhase(), Phase::Moving);
    }

    void speedZeroBecomesOneWhenTheScrollStarts() {
        ChimeiCtl_A control;
        QSignalSpy changes(&control, &ChimeiCtl_A::PropertyChanged);
        control.SetSpeed(0);
        control.SetScrollStartWait(0);
        control.SetChimei(kSevenCells);
        QTRY_COMPARE(control.Speed(), int16_t(1));
        // SetScrollStartWait reported its own change after SetSpeed did, so a last signal naming
        // Speed must come from the correction of 0 to 1.
        QCOMPARE(changes.last().at(0).toString(), u"Speed"_qs);
    }

    void speedZeroSetDuringARestartPauseHoldsTheNameStill() {
        ChimeiCtl_A control;
        control.SetScrollStartWait(0);
        control.SetSpeed(2000);  // 10 pixels a pass: the restart point comes after 42 passes
        control.SetChimei(kSevenCells);
        QTRY_COMPARE(control.ScrollPhase(), Phase::Moving);
        // The first start needed no wait; 400 ms makes the pause before the restart long enough
        // for the polling to catch it and set the speed inside it.
        control.SetScrollStartWait(400);
        QTRY_COMPARE_WITH_TIMEOUT(control.ScrollPhase(), Phase::Pausing, 2000);
        control.SetSpeed(0);
        QTRY_COMPARE_WITH_TIMEOUT(control.ScrollPhase(), Phase::Moving, 2000);
        QTest::qWait(50);
        // The correction to 1 belongs to the start of a run and is not repeated at a restart, so
        // the phase is Moving while the strip stays at the top.
        QCOMPARE(control.Speed(), int16_t(0));
        QCOMPARE(control.StripPos(), QPoint(0, 0));
    }

    void backColorErasesTheStripButForeColorDoesNot() {
        ChimeiCtl_A control;
        control.SetChimei(u"系統設定"_qs);
        control.SetForeColor(0x000000FF);
        QVERIFY(!blank(control.StripImage(), kDefaultBack));
        QVERIFY(anyDotIn(control.StripImage(), 8, 32));
        bool oldDotsKeptTheirColour = false;
        // One pixel of the old colour proves that SetForeColor left the drawn dots alone; the
        // name's first cell covers rows 8 to 39.
        for (int x = 0; x < 37 && !oldDotsKeptTheirColour; ++x) {
            for (int y = 8; y < 40; ++y) {
                oldDotsKeptTheirColour |= control.StripImage().pixel(x, y) == kDefaultFore;
            }
        }
        QVERIFY(oldDotsKeptTheirColour);

        // Colours are 0xBBGGRR, so 0x40 in the high byte is blue. The erased strip stays empty
        // until the next SetChimei, which draws with both new colours.
        control.SetBackColor(0x00400000);  // dark blue
        QVERIFY(blank(control.StripImage(), qRgb(0x00, 0x00, 0x40)));

        control.SetChimei(u"前"_qs);
        QCOMPARE(control.StripImage().pixel(0, 0), qRgb(0x00, 0x00, 0x40));
        bool red = false;
        for (int y = 80; y < 112; ++y) {
            for (int x = 0; x < 37; ++x) {
                red |= control.StripImage().pixel(x, y) == qRgb(0xFF, 0, 0);
            }
        }
        QVERIFY(red);
    }

    // Drawn again after a new BackColor erased it: the new colours, where the name stood, its
    // scroll going on.
    void redrawingKeepsTheScrollAndTakesTheNewColours() {
        ChimeiCtl_A control;
        control.show();
        control.SetScrollStartWait(0);
        control.SetSpeed(20);
        control.SetChimei(kSevenCells);
        QTRY_VERIFY(control.StripPos().y() < -5);
        // QImage copies on write, so this keeps the old pixels after the strip is erased and
        // serves as the map of which ones were dots.
        const QImage before = control.StripImage();
        control.SetBackColor(0x00400000);  // dark blue
        control.SetForeColor(0x000000FF);  // red
        // No events run between here and the compare below, so the scroll cannot move the strip
        // and any difference would come from RedrawChimei.
        const QPoint pos = control.StripPos();

        control.RedrawChimei();

        QCOMPARE(control.ScrollPhase(), Phase::Moving);
        QCOMPARE(control.StripPos(), pos);
        QCOMPARE(control.StripImage().size(), before.size());
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                const QRgb expected =
                    before.pixel(x, y) == kDefaultBack ? qRgb(0, 0, 0x40) : qRgb(0xFF, 0, 0);
                QCOMPARE(control.StripImage().pixel(x, y), expected);
            }
        }
        // Moving further up shows that the run itself survived, not just its phase value.
        QTRY_VERIFY(control.StripPos().y() < pos.y());

        // Redrawing after an empty name must not bring the earlier name back.
        control.SetChimei(QString());
        control.RedrawChimei();
        QVERIFY(blank(control.StripImage(), qRgb(0, 0, 0x40)));
    }

    void appearanceResizesTheFrameAndErasesTheStrip() {
        ChimeiCtl_A control;
        control.SetChimei(u"系統設定"_qs);
        control.SetAppearance(0);
        QCOMPARE(control.FrameSize(), QSize(35, 185));
        QVERIFY(blank(control.StripImage(), kDefaultBack));
        control.SetAppearance(1);
        // Returning to 1 gives a height of 195, not the 196 of a new control, so the round trip
        // does not restore the first size.
        QCOMPARE(control.FrameSize(), QSize(37, 195));
    }

    void ledDotsLieWhereTheStripShowsItsDots_data() {
        QTest::addColumn<bool>("scrolled");
        QTest::newRow("still") << false;
        QTest::newRow("scrolled up") << true;
    }

    void ledDotsLieWhereTheStripShowsItsDots() {
        QFETCH(bool, scrolled);
        constexpr int kZoom = 3;
        // Black is neither the default background nor the dot colour, so pixels the painter
        // skipped can be told from those it painted.
        constexpr QRgb kUntouched = 0xFF000000;
        ChimeiCtl_A control;
        control.SetScrollStartWait(0);
        control.SetSpeed(20);
        control.SetChimei(scrolled ? kSevenCells : u"前"_qs);
        if (scrolled) {
            QTRY_VERIFY(control.StripPos().y() < -5);
        }
        // Read and painted with no event between, so that the strip does not move meanwhile.
        const QPoint stripPos = control.StripPos();
        QImage zoomed(control.size() * kZoom, QImage::Format_RGB32);
        zoomed.fill(kUntouched);
        QPainter painter(&zoomed);
        control.paintLedDots(painter, kZoom, control.rect());
        painter.end();

        const QPoint inside(2, 2);                 // the sunken frame's border is two pixels wide
        QCOMPARE(zoomed.pixel(0, 0), kUntouched);  // the frame is not the LEDs' to paint
        QCOMPARE(zoomed.pixel(zoomed.width() - 1, zoomed.height() - 1), kUntouched);
        QCOMPARE(zoomed.pixel(inside * kZoom), kDefaultBack);
        const QImage& strip = control.StripImage();
        int checked = 0;
        // Starts at the first strip row in view: with the strip at -6, row 6 is at the top. The 33
        // columns are the 37 of the frame less a two-pixel border on each side.
        for (int y = -stripPos.y(); y < -stripPos.y() + 190; ++y) {
            for (int x = 0; x < 33; ++x) {
                if (strip.pixel(x, y) == kDefaultBack) {
                    continue;
                }
                // Each dot becomes a 3 by 3 block, and adding (1, 1) picks its middle. With the
                // strip at rest, a dot at (10, 90) is looked up at ((2 + 10) * 3 + 1, (2 + 90) * 3
                // + 1) = (37, 277).
                const QPoint centre = (inside + stripPos + QPoint(x, y)) * kZoom + QPoint(1, 1);
                QCOMPARE(zoomed.pixel(centre), kDefaultFore);
                ++checked;
            }
        }
        // Without this, a strip with no dots in view would pass having compared nothing.
        QVERIFY(checked > 20);
    }

    // Every value differs from the default, and the whole list is compared, so a missing, repeated
    // or misordered signal fails. SetAppearance also resizes the frame but must report only its
    // own name.
    void settersReportTheirProperty() {
        ChimeiCtl_A control;
        QSignalSpy changes(&control, &ChimeiCtl_A::PropertyChanged);
        control.SetBackColor(0);
        control.SetForeColor(0);
        control.SetSpeed(1);
        control.SetScrollStartWait(0);
        control.SetMode(2);
        control.SetAppearance(0);
        control.SetFontMode(3);
        control.SetFontBold(true);
        QStringList names;
        for (const QList<QVariant>& change : changes) {
            names << change.at(0).toString();
        }
        QCOMPARE(names,
                 (QStringList{u"BackColor"_qs, u"ForeColor"_qs, u"Speed"_qs, u"ScrollStartWait"_qs,
                              u"Mode"_qs, u"Appearance"_qs, u"FontMode"_qs, u"FontBold"_qs}));
    }
};

// Supplies the application object that widgets and timers need. The moc file is included after it
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(ChimeiCtlATest)
#include "chimei_ctl_a_test.moc"
