/*
 * Draws single pieces of text onto a small strip and checks which dots light up. A piece is
 * encoded to code page 932, printed by DotCanvas on its own 16 x 16 monochrome image, and each
 * black pixel there becomes one dot on the strip, with dots two pixels apart. The helpers read the
 * strip back into a grid of 16 x 16 flags and measure it, so the tests can judge shapes by extent
 * and position instead of by stored pictures. The thresholds depend on the installed fonts.
 */
#include <array>

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QtTest>

#include "platform/cp932.h"
#include "stopname/dot_canvas.h"
#include "stopname/dot_font.h"

namespace {

constexpr QRgb kBack = 0xFF808080;
constexpr QRgb kFore = 0xFFFFBE00;

// The 16 x 16 dots of one cell as lit on the strip, indexed [row][column].
using Dots = std::array<std::array<bool, 16>, 16>;

// Starts inside out so that the first lit dot sets all four sides. With no dot lit, width and
// height both come out as -16, which passes any upper limit; a test needs a lower limit too if a
// blank cell is to fail.
struct Bounds {
    int left = 16, right = -1, top = 16, bottom = -1;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

QImage blankStrip() {
    QImage strip(37, 40, QImage::Format_RGB32);
    strip.fill(kBack);
    return strip;
}

// The cell's left edge is at x = 2 and its top at y = 0, and dotsOf() relies on exactly that
// position. The piece must be encodable, because the result of encode() is dereferenced unchecked.
QImage drawn(const QString& piece, int16_t fontMode = 0, bool bold = false) {
    QImage strip = blankStrip();
    chimei::DotCanvas canvas;
    canvas.drawDot16(strip, 2, 0, *cp932::encode(piece), {fontMode, bold, kFore});
    return strip;
}

Dots dotsOf(const QImage& strip) {
    Dots dots{};
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 16; ++column) {
            // Reads just the pixels where a dot may lie: column 15 is at x = 2 + 30 = 32. Stray
            // colour in the gaps between dots goes unseen here and is caught by the test of the
            // pitch-two grid.
            dots[row][column] = strip.pixel(2 + 2 * column, 2 * row) == kFore;
        }
    }
    return dots;
}

Bounds boundsOf(const Dots& dots) {
    Bounds b;
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 16; ++column) {
            if (dots[row][column]) {
                b.left = std::min(b.left, column);
                b.right = std::max(b.right, column);
                b.top = std::min(b.top, row);
                b.bottom = std::max(b.bottom, row);
            }
        }
    }
    return b;
}

int count(const Dots& dots) {
    int n = 0;
    for (const auto& row : dots) {
        n += static_cast<int>(std::count(row.begin(), row.end(), true));
    }
    return n;
}

// Leftmost and rightmost lit column of a row, or (16, -1) when the row is dark.
std::pair<int, int> span(const Dots& dots, int row) {
    int first = 16, last = -1;
    for (int column = 0; column < 16; ++column) {
        if (dots[row][column]) {
            first = std::min(first, column);
            last = std::max(last, column);
        }
    }
    return {first, last};
}

}  // namespace

class DotCanvasTest : public QObject {
    Q_OBJECT

  private slots:
    void usesTheInstalledGothicAndMinchoFaces() {
        // QFontInfo reports the font really in use, not the one requested, so a machine that lacks
        // these fonts and substitutes another fails here rather than in the shape tests.
        QCOMPARE(QFontInfo(chimei::dotFont(chimei::GlyphFace::Gothic, false)).family(),
                 QStringLiteral("IPAGothic"));
        QCOMPARE(QFontInfo(chimei::dotFont(chimei::GlyphFace::Mincho, false)).family(),
                 QStringLiteral("IPAMincho"));
        // Font modes 0 and 1 must also reach the drawing: the same kanji has to give different
        // dots in the two faces.
        QVERIFY(dotsOf(drawn(u"国"_qs, 0)) != dotsOf(drawn(u"国"_qs, 1)));
    }

    void dotsLieOnThePitchTwoGridInTheForeColour() {
        const QImage strip = drawn(u"駅"_qs);
        int lit = 0;
        for (int y = 0; y < strip.height(); ++y) {
            for (int x = 0; x < strip.width(); ++x) {
                const QRgb pixel = strip.pixel(x, y);
                if (pixel == kBack) {
                    continue;
                }
                QCOMPARE(pixel, kFore);
                QVERIFY2(x >= 2 && x <= 32 && x % 2 == 0 && y % 2 == 0 && y <= 30,
                         qPrintable(QStringLiteral("dot at %1,%2").arg(x).arg(y)));
                ++lit;
            }
        }
        // The loop skips background pixels, so a blank strip would pass it; this count rules that
        // out.
        QVERIFY(lit > 20);
    }

    void eachBlackCanvasPixelIsOneDotSwappedForTurnedPieces_data() {
        QTest::addColumn<QString>("piece");
        QTest::addColumn<bool>("turned");
        QTest::newRow("国") << u"国"_qs << false;
        QTest::newRow("「") << u"「"_qs << true;  // not symmetric: a rotation would differ
        QTest::newRow("⇒") << u"⇒"_qs << true;
    }

    void eachBlackCanvasPixelIsOneDotSwappedForTurnedPieces() {
        QFETCH(QString, piece);
        QFETCH(bool, turned);
        QImage strip = blankStrip();
        chimei::DotCanvas canvas;
        canvas.drawDot16(strip, 2, 0, *cp932::encode(piece), {0, false, kFore});
        int lit = 0;
        for (int i = 0; i < 16; ++i) {
            for (int j = 0; j < 16; ++j) {
                const bool black = canvas.image().pixelIndex(i, j) == 0;
                // A turned piece has its axes swapped: canvas pixel (3, 5) lights strip pixel (12,
                // 6), where an upright piece would light (8, 10).
                const QPoint dot = turned ? QPoint(2 + 2 * j, 2 * i) : QPoint(2 + 2 * i, 2 * j);
                // Compared in both directions, so a dot without a black pixel fails as well as a
                // black pixel without a dot.
                QCOMPARE(strip.pixel(dot) == kFore, black);
                lit += black ? 1 : 0;
            }
        }
        QVERIFY(lit > 10);
    }

    void glyphsSitInsideTheCell_data() {
        QTest::addColumn<int>("face");
        QTest::newRow("gothic") << static_cast<int>(chimei::GlyphFace::Gothic);
        QTest::newRow("mincho") << static_cast<int>(chimei::GlyphFace::Mincho);
    }

    void glyphsSitInsideTheCell() {
        // Printed on a larger canvas with the cell at (16, 16), nothing may spill out of the
        // cell, or the 16 x 16 canvas would cut strokes off. Bold is made by widening the
        // strokes by one pixel to the right, which the cell's last column may cut, as a
        // board's bold does.
        QFETCH(int, face);
        for (bool bold : {false, true}) {
            const QFont font = chimei::dotFont(static_cast<chimei::GlyphFace>(face), bold);
            for (QChar ch : u"国亜鷹駅前あぁがアヴＡｇ０（】→＝丨。、"_qs) {
                QImage big(48, 48, QImage::Format_Mono);
                // In this monochrome image index 1 is white and 0 is black, so the canvas starts
                // out blank.
                big.fill(1);
                QPainter painter(&big);
                painter.setFont(font);
                painter.setPen(QColor(Qt::black));
                // drawText() takes the baseline, so adding the ascent puts the top of the font's
                // line at y = 16, the top edge of the cell.
                painter.drawText(16, 16 + QFontMetrics(font).ascent(), QString(ch));
                painter.end();
                for (int y = 0; y < 48; ++y) {
                    for (int x = 0; x < 48; ++x) {
                        if (big.pixelIndex(x, y) == 0) {
                            // The cell covers 16 to 31; bold may also touch column 32, one pixel
                            // past its right edge.
                            const int right = bold ? 33 : 32;
                            QVERIFY2(
                                x >= 16 && x < right && y >= 16 && y < 32,
                                qPrintable(QString(ch) + QStringLiteral(" spills at %1,%2 bold %3")
                                                             .arg(x - 16)
                                                             .arg(y - 16)
                                                             .arg(bold)));
                        }
                    }
                }
            }
        }
    }

    void longVowelIsAVerticalStroke() {
        const Bounds b = boundsOf(dotsOf(drawn(u"ー"_qs)));
        QVERIFY(b.width() <= 2);
        // This lower limit also rejects a blank cell, whose negative width would satisfy the line
        // above.
        QVERIFY(b.height() >= 12);
    }

    void bracketsBecomeArches_data() {
        QTest::addColumn<QString>("piece");
        QTest::addColumn<bool>("opensDown");
        QTest::addColumn<int>("fontMode");
        QTest::newRow("（ gothic") << u"（"_qs << true << 0;
        QTest::newRow("（ mincho") << u"（"_qs << true << 1;
        QTest::newRow("） gothic") << u"）"_qs << false << 0;
        QTest::newRow("） mincho") << u"）"_qs << false << 1;
    }

    void bracketsBecomeArches() {
        QFETCH(QString, piece);
        QFETCH(bool, opensDown);
        QFETCH(int, fontMode);
        const Dots dots = dotsOf(drawn(piece, static_cast<int16_t>(fontMode)));
        const Bounds b = boundsOf(dots);
        QVERIFY(b.width() >= 10);  // lying across the cell
        QVERIFY(b.height() <= 6);
        // The ends of an arch opening downward hang at its bottom; its crown is the top row,
        // well inside the ends.
        const int endRow = opensDown ? b.bottom : b.top;
        const int crownRow = opensDown ? b.top : b.bottom;
        // The neighbouring column is accepted too, because the outermost dot of a curved end need
        // not lie in the very last row.
        QVERIFY(dots[endRow][b.left] || dots[endRow][b.left + 1]);
        QVERIFY(dots[endRow][b.right] || dots[endRow][b.right - 1]);
        const auto [crownFirst, crownLast] = span(dots, crownRow);
        // The crown has to start at least three columns inside the arch's left end, and likewise
        // on the right, which tells a curve from a flat bar.
        QVERIFY(crownFirst > b.left + 2);
        QVERIFY(crownLast < b.right - 2);
    }

    void rightArrowPointsDown() {
        const Dots dots = dotsOf(drawn(u"→"_qs));
        const Bounds b = boundsOf(dots);
        QVERIFY(b.height() >= 12);
        QVERIFY(b.width() <= 7);
        int widestRow = b.top;
        for (int row = b.top; row <= b.bottom; ++row) {
            const auto [first, last] = span(dots, row);
            const auto [wFirst, wLast] = span(dots, widestRow);
            // A strict comparison keeps the topmost of equally wide rows, so the test below is met
            // only when the greatest width first appears in the lower half.
            if (last - first > wLast - wFirst) {
                widestRow = row;
            }
        }
        QVERIFY2(widestRow > (b.top + b.bottom) / 2, "the head is at the bottom");
        const auto [topFirst, topLast] = span(dots, b.top);
        QVERIFY(topLast - topFirst <= 1);  // the tail is the bare shaft
    }

    void equalsSignBecomesTwoVerticalStrokes() {
        const Dots dots = dotsOf(drawn(u"＝"_qs));
        const Bounds b = boundsOf(dots);
        QVERIFY(b.height() > b.width());
        const auto [first, last] = span(dots, (b.top + b.bottom) / 2);
        QVERIFY(dots[(b.top + b.bottom) / 2][first] && dots[(b.top + b.bottom) / 2][last]);
        // A single stroke one or two dots thick has its outer columns at most one apart, so it
        // cannot pass for two strokes.
        QVERIFY(last - first >= 2);
    }

    void fullStopAndCommaGoToTheUpperRight_data() {
        QTest::addColumn<QString>("piece");
        QTest::newRow("。") << u"。"_qs;
        QTest::newRow("、") << u"、"_qs;
    }

    void fullStopAndCommaGoToTheUpperRight() {
        QFETCH(QString, piece);
        const Bounds b = boundsOf(dotsOf(drawn(piece)));
        // Needed because a blank cell would pass the two checks below, with left at 16 and bottom
        // at -1.
        QVERIFY(b.right >= b.left);
        // The mark must lie wholly in columns 8 to 15 and rows 0 to 7, the upper right quarter of
        // the cell.
        QVERIFY(b.left >= 8);
        QVERIFY(b.bottom < 8);
    }

    void shinMovesOneDotRightUnderFontModeZero() {
        // Both modes print 申 in Gothic; mode 0 only moves it, cutting off its last column.
        const Dots moved = dotsOf(drawn(u"申"_qs, 0));
        const Dots plain = dotsOf(drawn(u"申"_qs, 2));
        for (int row = 0; row < 16; ++row) {
            QVERIFY(!moved[row][0]);
            for (int column = 1; column < 16; ++column) {
                // Column 1 of the moved glyph is column 0 of the plain one, and so on up to 15
                // from 14; column 15 of the plain glyph has nowhere to go.
                QCOMPARE(moved[row][column], plain[row][column - 1]);
            }
        }
    }

    void singleBytePairsStandSideBySide() {
        const Bounds b = boundsOf(dotsOf(drawn(u"AB"_qs)));
        QVERIFY(b.width() >= 12);  // two half-width letters across the cell
        QVERIFY(b.height() >= 8);
        // Together with the width this shows that the pair starts near the cell's left edge and
        // fills it, rather than one letter standing alone.
        QVERIFY(b.left < 4);
    }

    void boldPrintsHeavier() {
        QVERIFY(count(dotsOf(drawn(u"国"_qs, 0, true))) > count(dotsOf(drawn(u"国"_qs, 0))));
        QVERIFY(count(dotsOf(drawn(u"国"_qs, 1, true))) > count(dotsOf(drawn(u"国"_qs, 1))));
    }

    void emptyPieceDrawsNothing() {
        QImage strip = blankStrip();
        chimei::DotCanvas canvas;
        canvas.drawDot16(strip, 2, 0, *cp932::encode(u"国"), {0, false, kFore});
        const QImage before = strip;
        canvas.drawDot16(strip, 2, 0, QByteArray(), {0, false, kFore});
        QCOMPARE(strip, before);
        // Index 1 is white. The canvas is reused between calls, so an empty piece must still wipe
        // the previous glyph from it even though the strip stays as it was.
        QCOMPARE(canvas.image().pixelIndex(8, 8), 1);  // the canvas was cleared all the same
    }

    void dotsOutsideTheStripAreDropped() {
        QImage strip(37, 20, QImage::Format_RGB32);
        strip.fill(kBack);
        chimei::DotCanvas canvas;
        // From y = 10 on a strip 20 high, rows 0 to 4 land at 10 to 18 and fit, while the
        // remaining rows fall below the edge. The call at 500 misses the strip altogether.
        canvas.drawDot16(strip, 2, 10, *cp932::encode(u"国"), {0, false, kFore});
        canvas.drawDot16(strip, 2, 500, *cp932::encode(u"国"), {0, false, kFore});
        // Row 2 of the cell lies at y = 14, and x = 4 and 6 are columns 1 and 2, where the left
        // side of the kanji's frame is expected; the part that fits is still drawn.
        QVERIFY(strip.pixel(4, 14) == kFore || strip.pixel(6, 14) == kFore);
    }
};

// Fonts and text painting need a GUI application object, which this macro creates before the tests
// run.
QTEST_MAIN(DotCanvasTest)
#include "dot_canvas_test.moc"
