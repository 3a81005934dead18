/*
 * Draws digit cells into images and judges them by their pixels: how many are lit, how many differ
 * from the background, or whether two pictures are equal. The first tests set up a bare DegitModel
 * and paint it with DrawDegit on a fresh surface. The later ones drive an S_Degit widget through
 * its setters and look at surface() after each step, which also shows when a redraw takes place.
 * The counting helpers depend on lit, unlit and background colours that can be told apart.
 */
#include <QTest>

#include "tests/board/dialog_answer.h"

#include "board/degit_font.h"
#include "board/degit_painter.h"
#include "board/widgets/s_degit.h"
#include "platform/color_value.h"

namespace {

// Both greys have equal red, green and blue, so litIn sees a difference of 0 for them, yet they
// stand 22 steps apart (150 against 128) so that paintedIn can tell an unlit segment from the
// background. Other colours must keep both properties.
constexpr uint32_t kUnlit = 0x969696;
constexpr uint32_t kLit = 0x0000FF;  // pure red, far from the greys
constexpr uint32_t kBack = 0x808080;

// Pixels that differ from the background, per column range.
int paintedIn(const QImage& surface, int fromX, int toX) {
    // The comparison is exact, so a blended edge pixel counts as painted. fromX is included and
    // toX is not, which lets ranges such as 0 to 19 and 19 to 38 meet without overlap.
    const QRgb back = colorFromColorValue(kBack).rgb();
    int count = 0;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = fromX; x < toX; ++x) {
            count += surface.pixel(x, y) != back;
        }
    }
    return count;
}

// Pixels where red outweighs green: lit segments.
int litIn(const QImage& surface, int fromX, int toX) {
    int count = 0;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = fromX; x < toX; ++x) {
            const QColor c = surface.pixelColor(x, y);
            // A grey gives 0 and pure red 255, so a grey pixel with only a faint share of red,
            // below about 16 percent, is not counted. The comparison adds 1 or 0.
            count += c.red() - c.green() > 40;
        }
    }
    return count;
}

DegitModel cellModel(int16_t keta, int16_t size, int16_t style = 0) {
    DegitModel cell;
    cell.setKeta(keta);
    cell.setDegitSize(size);
    cell.setDegitStyle(style);
    return cell;
}

QImage drawn(const DegitModel& cell, const DegitValue& value,
             DegitDrawSettings settings = degitDrawSettingsForThisPlatform()) {
    QImage surface = makeDegitSurface(cell.pixelWidth(), cell.pixelHeight(), kBack);
    DrawDegit(surface, cell, value, kUnlit, kLit, settings);
    return surface;
}

// Where a pixel is painted at all (grey or lit), ignoring its colour.
QImage coverage(const QImage& surface) {
    QImage mask(surface.size(), QImage::Format_Grayscale8);
    const QRgb back = colorFromColorValue(kBack).rgb();
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            mask.setPixel(x, y, surface.pixel(x, y) == back ? 0 : 1);
        }
    }
    return mask;
}

}  // namespace

class DegitRenderTest : public QObject {
    Q_OBJECT
  private slots:
    void litDigitsFallOnTheUnlitEights_data();
    void litDigitsFallOnTheUnlitEights();
    void pitchMatchesTheDigitPositionWidth_data();
    void pitchMatchesTheDigitPositionWidth();
    void shownTextIsRightAligned();
    void blankLeavesItsPositionUnlit();
    void unknownStyleDrawsWithTheFirstFace();
    void settingsWaitForTheNextRedraw();
    void aCellShownAgainLooksAsItDidFirst();
    void resetDegitLightsAllOrNothing();
    void loadedCellShowsOnlyItsBackground();
    void showSetDlgStoresWhatTheDialogHandsBack();
};

void DegitRenderTest::litDigitsFallOnTheUnlitEights_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("platformId");
    for (int size = 0; size <= 3; ++size) {
        for (int style = 0; style <= 2; ++style) {
            QTest::addRow("size%d_style%d", size, style) << size << style << 2;
        }
        QTest::addRow("size%d_win95", size) << size << 0 << 1;
    }
}

void DegitRenderTest::litDigitsFallOnTheUnlitEights() {
    QFETCH(int, size);
    QFETCH(int, style);
    QFETCH(int, platformId);
    // Four positions match the four characters of "8888", so no position stays unlit in the second
    // picture. Both pictures share the settings, leaving the value as the only difference.
    const DegitModel cell = cellModel(4, int16_t(size), int16_t(style));
    const DegitDrawSettings settings = degitDrawSettingsFor(platformId, 5);
    const QImage unlitOnly = drawn(cell, QString(), settings);
    const QImage lit = drawn(cell, QStringLiteral("8888"), settings);
    // A lit "8" covers exactly the pixels of the unlit one beneath it.
    QCOMPARE(coverage(lit), coverage(unlitOnly));
    QVERIFY(litIn(lit, 0, lit.width()) > 0);
    QCOMPARE(litIn(unlitOnly, 0, unlitOnly.width()), 0);
}

void DegitRenderTest::pitchMatchesTheDigitPositionWidth_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pitch");
    QTest::newRow("size0") << 0 << 13;
    QTest::newRow("size1") << 1 << 17;
    QTest::newRow("size2") << 2 << 19;
    QTest::newRow("size3") << 3 << 11;
}

void DegitRenderTest::pitchMatchesTheDigitPositionWidth() {
    QFETCH(int, size);
    QFETCH(int, pitch);
    for (int spacing : {0, 1}) {
        // For either spacing the advance must equal the pitch, and a minus or a blank must be as
        // wide as a digit: at size 2, "-1 5" takes 4 * 19 = 76. Otherwise mixed text could not
        // line up with the eights beneath it.
        const DegitFace& face =
            DegitFace::get(u"S_DegitA", degitFontPoints(int16_t(size)), spacing == 0, spacing);
        QCOMPARE(face.width(u"8"), qreal(pitch));
        QCOMPARE(face.width(u"-1 5"), qreal(4 * pitch));
    }
    // Every position shows the same unlit "8", nothing spills into the next.
    const DegitModel cell = cellModel(3, int16_t(size));
    const QImage surface = drawn(cell, QString());
    const QImage first = surface.copy(0, 0, pitch, surface.height());
    QCOMPARE(surface.copy(pitch, 0, pitch, surface.height()), first);
    QCOMPARE(surface.copy(2 * pitch, 0, pitch, surface.height()), first);
    // The digit stands inside the cell, top and bottom rows left as background; the smallest
    // size is filled to its edges.
    if (size == 3) {
        return;
    }
    QCOMPARE(paintedIn(surface.copy(0, 0, surface.width(), 1), 0, surface.width()), 0);
    QCOMPARE(
        paintedIn(surface.copy(0, surface.height() - 1, surface.width(), 1), 0, surface.width()),
        0);
}

void DegitRenderTest::shownTextIsRightAligned() {
    const DegitModel cell = cellModel(3, 2);
    // Three positions of 19 pixels: columns 0 to 37 are the left two, 38 to 56 the right one,
    // where a single digit belongs.
    const QImage five = drawn(cell, int16_t{5});
    QCOMPARE(litIn(five, 0, 38), 0);
    QVERIFY(litIn(five, 38, 57) > 20);

    DegitModel shifted = cellModel(3, 2);
    shifted.setShift(1);
    // A shift of 1 puts one blank behind the number, so 25 is shown as "25 " and the right
    // position stays unlit.
    const QImage twentyFive = drawn(shifted, int16_t{25});
    QVERIFY(litIn(twentyFive, 0, 19) > 20);
    QVERIFY(litIn(twentyFive, 19, 38) > 20);
    QCOMPARE(litIn(twentyFive, 38, 57), 0);

    const QImage empty = drawn(cell, QString());
    QCOMPARE(litIn(empty, 0, 57), 0);
    // Three unlit "8"s, one per position.
    QVERIFY(paintedIn(empty, 0, 19) > 30);
    QVERIFY(paintedIn(empty, 38, 57) > 30);
}

void DegitRenderTest::blankLeavesItsPositionUnlit() {
    const DegitModel cell = cellModel(3, 2);
    // Comparing the whole middle position, columns 19 to 37, also catches a neighbouring 5 that
    // reaches into it.
    QCOMPARE(drawn(cell, QStringLiteral("5 5")).copy(19, 0, 19, 29),
             drawn(cell, QString()).copy(19, 0, 19, 29));
    for (int16_t mode = 0; mode <= 3; ++mode) {
        DegitModel any = cellModel(3, 2);
        any.setZeroMode(mode);
        QCOMPARE(litIn(drawn(any, QStringLiteral(" ")), 0, 57), 0);
    }
}

void DegitRenderTest::unknownStyleDrawsWithTheFirstFace() {
    QCOMPARE(drawn(cellModel(3, 0, 5), int16_t{123}), drawn(cellModel(3, 0, 0), int16_t{123}));
    // Without this check the equality above would also hold if the style had no effect at all.
    QVERIFY(drawn(cellModel(3, 0, 1), int16_t{123}) != drawn(cellModel(3, 0, 0), int16_t{123}));
}

void DegitRenderTest::settingsWaitForTheNextRedraw() {
    S_Degit cell;
    cell.setKeta(3);
    cell.setDegitSize(2);
    cell.setValue(int16_t{0});
    const QImage before = cell.surface();
    cell.setZeroMode(1);
    cell.setFillZero(3);
    cell.setShift(1);
    QCOMPARE(cell.surface(), before);
    // The value is the same 0 as before, so setValue has to redraw even when the value itself does
    // not change; a shortcut for equal values would leave the new settings unseen.
    cell.setValue(int16_t{0});
    QVERIFY(cell.surface() != before);
    QCOMPARE(cell.size(), QSize(57, 29));
}

// A cell keeps the pictures it drew; what it shows again must be what it first drew, for
// every colour, and a changed colour must not come back from an older picture.
void DegitRenderTest::aCellShownAgainLooksAsItDidFirst() {
    S_Degit cell;
    cell.setKeta(3);
    cell.setDegitSize(2);
    // Colours no other test uses, so that the first pictures are drawn here.
    cell.setBaseForeColor(0x123456);
    cell.setDegitForeColor(0x0A0B0C);
    cell.setValue(int16_t{123});
    // QImage copies share their pixels until one is written to, so this copy keeps the first
    // picture while the cell goes on drawing.
    const QImage first123 = cell.surface();
    cell.setValue(int16_t{-1});
    const QImage firstMinus = cell.surface();
    cell.setValue(QStringLiteral(" "));
    const QImage firstBlank = cell.surface();
    cell.setValue(int16_t{123});
    QCOMPARE(cell.surface(), first123);
    cell.setValue(int16_t{-1});
    QCOMPARE(cell.surface(), firstMinus);
    cell.setValue(QStringLiteral(" "));
    QCOMPARE(cell.surface(), firstBlank);

    cell.setDegitForeColor(0x0D0E0F);
    // The same number as before in a new colour: a kept picture must be found by its colour as
    // well as its text, or the old one would return here.
    cell.setValue(int16_t{123});
    QVERIFY(cell.surface() != first123);
    QCOMPARE(cell.surface().pixelColor(0, 0), first123.pixelColor(0, 0));  // the background stays
}

void DegitRenderTest::resetDegitLightsAllOrNothing() {
    S_Degit cell;
    cell.setKeta(3);
    cell.setDegitSize(2);
    cell.setDegitForeColor(kLit);
    cell.setZeroMode(2);
    cell.setFillZero(3);
    cell.setShift(1);
    // The text is one 8 per position of Keta. Although Shift is 1, all three positions must light
    // below, so the stored shift must not move this picture, and the three settings have to
    // survive the call.
    cell.ResetDegit(true);
    QCOMPARE(cell.Value(), DegitValue(QStringLiteral("888")));
    QCOMPARE(cell.ZeroMode(), int16_t{2});
    QCOMPARE(cell.FillZero(), int16_t{3});
    QCOMPARE(cell.Shift(), int16_t{1});
    for (int position = 0; position < 3; ++position) {
        QVERIFY(litIn(cell.surface(), position * 19, position * 19 + 19) > 30);
    }
    cell.ResetDegit(false);
    QCOMPARE(cell.Value(), DegitValue(QString()));
    QCOMPARE(litIn(cell.surface(), 0, 57), 0);
}

void DegitRenderTest::loadedCellShowsOnlyItsBackground() {
    S_Degit cell;
    cell.resize(57, 29);
    // Value is 250, yet loading does not draw it: the sampled pixels, in the left and right
    // positions, show BackColor. Loading must not count as a change of the properties either.
    cell.loadStoredDefinition({{"Keta", int16_t{3}},
                               {"DegitSize", int16_t{2}},
                               {"Value", int16_t{250}},
                               {"BackColor", 0x202020}});
    QCOMPARE(cell.surface().pixelColor(10, 10), colorFromColorValue(0x202020));
    QCOMPARE(cell.surface().pixelColor(50, 15), colorFromColorValue(0x202020));
    QVERIFY(!cell.model().propertiesChanged());
}

void DegitRenderTest::showSetDlgStoresWhatTheDialogHandsBack() {
    S_Degit cell;
    cell.setKeta(3);
    cell.setDegitSize(2);
    cell.setDegitForeColor(kLit);
    cell.setValue(int16_t{5});
    const QImage before = cell.surface();
    // The answer has to be arranged first, because ShowSetDlg does not return until the dialog
    // closes. The polling timer runs inside the dialog's event loop and presses the button there.
    answerNextDlg100({1, 2, 3, true});
    QCOMPARE(cell.ShowSetDlg(), 1);
    QCOMPARE(cell.ZeroMode(), int16_t{1});
    QCOMPARE(cell.Shift(), int16_t{2});
    QCOMPARE(cell.FillZero(), int16_t{3});
    // Redrawn at once: "005" plus two blanks shows 5 in the left position only.
    QVERIFY(cell.surface() != before);
    QVERIFY(litIn(cell.surface(), 0, 19) > 20);
    QCOMPARE(litIn(cell.surface(), 19, 57), 0);

    // The combo box is moved to 3 before Cancel, so a ZeroMode of still 1 shows that the choice
    // was dropped.
    answerNextDlg100({3, 0, 0, false});
    QCOMPARE(cell.ShowSetDlg(), 0);
    QCOMPARE(cell.ZeroMode(), int16_t{1});
}

QTEST_MAIN(DegitRenderTest)
#include "degit_render_test.moc"
