// The built-in panel picture: its captions stand where the board expects them, each at its
// own size though they are all drawn from one face, and the picture the program carries from
// its build is the one drawn now.

#include <algorithm>

#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include "board/board_layout.h"
#include "board/board_rect.h"
#include "board/builtin_panel.h"
#include "board/builtin_picture/builtin_panel_picture.h"

namespace {

// The smallest rectangle holding the caption ink (the dark grey text) inside area.
QRect inkIn(const QImage& picture, const QRect& area) {
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(picture.pixel(x, y)) < 0x80) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

}  // namespace

class BuiltinPanelTest : public QObject {
    Q_OBJECT

  private slots:
    void captionsStandInTheirPlacesAtTheirSizes() {
        const QImage panel = drawBuiltinPanel();
        QCOMPARE(panel.size(), QSize(board_layout::kBoardWidth, board_layout::kBoardHeight));
        const QRect strip = toRect(board_layout::chimeiStrip());
        const QRect firstCell = toRect(board_layout::fareCell(1));
        const QRect lastCell = toRect(board_layout::fareCell(40));

        // "まで", 15 pixels, under the stop-name strip.
        const QRect made =
            inkIn(panel, QRect(strip.left() - 10, strip.bottom() + 5, strip.width() + 20, 22));
        QVERIFY2(made.height() >= 11 && made.height() <= 16,
                 qPrintable(QString::number(made.height())));
        QVERIFY(made.width() >= 22 && made.width() <= 31);
        QVERIFY(qAbs(made.center().x() - strip.center().x()) <= 2);

        // "整理券", 13 pixels, above the first fare cell's label.
        const QRect ticket = inkIn(panel, QRect(firstCell.left(), 6, firstCell.width(),
                                                toRect(board_layout::seiriLabel(1)).top() - 6));
        QVERIFY2(ticket.height() >= 9 && ticket.height() <= 14,
                 qPrintable(QString::number(ticket.height())));
        QVERIFY(ticket.width() >= 32 && ticket.width() <= 40);
        QVERIFY(qAbs(ticket.center().x() - firstCell.center().x()) <= 2);

        // "運" and "賃", 30 pixels, one above the other between the strip and the cells.
        const QRect column(strip.right() + 4, firstCell.top(), firstCell.left() - strip.right() - 5,
                           lastCell.bottom() - firstCell.top());
        const int middle = (firstCell.top() + lastCell.bottom()) / 2;
        const QRect fare = inkIn(panel, column.intersected(QRect(0, 0, 631, middle)));
        const QRect fee = inkIn(panel, column.intersected(QRect(0, middle, 631, 284)));
        for (const QRect& glyph : {fare, fee}) {
            QVERIFY2(glyph.height() >= 24 && glyph.height() <= 31,
                     qPrintable(QString::number(glyph.height())));
            QVERIFY(glyph.width() >= 24 && glyph.width() <= 31);
        }
        QVERIFY(fare.bottom() < middle && fee.top() > middle);
    }

    // Pixel for pixel, row lengths and resolution included: a picture left over from an older
    // drawing, or read with the wrong row length, differs.
    void pictureFromTheBuildIsTheOneDrawnNow() {
        const QImage built = builtinPanelPicture();
        const QImage drawn = drawBuiltinPanel();
        QCOMPARE(built.format(), drawn.format());
        QCOMPARE(built.size(), drawn.size());
        QCOMPARE(built.dotsPerMeterX(), drawn.dotsPerMeterX());
        QCOMPARE(built.dotsPerMeterY(), drawn.dotsPerMeterY());
        for (int y = 0; y < drawn.height(); ++y) {
            QVERIFY2(
                std::equal(drawn.constScanLine(y), drawn.constScanLine(y) + drawn.bytesPerLine(),
                           built.constScanLine(y)),
                qPrintable(QStringLiteral("row %1").arg(y)));
        }
    }
};

QTEST_MAIN(BuiltinPanelTest)
#include "builtin_panel_test.moc"
