// The board window's outline is the rounded rectangle filled without smoothing, pixel for
// pixel, at every zoom of the board and at sizes too small to hold the corners apart.

#include <QBitmap>
#include <QPainter>
#include <QTest>

#include "board/board_layout.h"
#include "board/window_shape.h"

namespace {

// The outline as the whole window filled.
QRegion wholeFill(QSize size, int radius) {
    QBitmap shape(size);
    shape.fill(Qt::color0);
    QPainter painter(&shape);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.drawRoundedRect(QRectF(0, 0, size.width(), size.height()), radius, radius);
    painter.end();
    return QRegion(shape);
}

}  // namespace

class WindowShapeTest : public QObject {
    Q_OBJECT

  private slots:
    void isTheFilledRoundedRectangle_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("radius");
        const int radius = board_layout::kCornerEllipse / 2;
        for (int zoom = 1; zoom <= 4; ++zoom) {
            QTest::addRow("board x%d", zoom)
                << QSize(board_layout::kBoardWidth * zoom, board_layout::kBoardHeight * zoom)
                << radius * zoom;
        }
        QTest::newRow("odd sizes") << QSize(101, 57) << 7;
        QTest::newRow("just holds the corners") << QSize(14, 14) << 6;
        QTest::newRow("too small for them") << QSize(13, 40) << 6;
        QTest::newRow("square corners") << QSize(30, 20) << 0;
    }

    void isTheFilledRoundedRectangle() {
        QFETCH(QSize, size);
        QFETCH(int, radius);
        const QRegion shape = roundedWindowShape(size, radius);
        QCOMPARE(shape, wholeFill(size, radius));
        // The corners are cut: the region is not the plain rectangle.
        if (radius > 1) QVERIFY(shape != QRegion(QRect(QPoint(0, 0), size)));
    }
};

QTEST_MAIN(WindowShapeTest)
#include "window_shape_test.moc"
