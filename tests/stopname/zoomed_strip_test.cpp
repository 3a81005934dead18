#include <QtTest>

#include "stopname/zoomed_strip.h"

namespace {

constexpr QRgb kBack = 0xFF808080;
constexpr QRgb kFore = 0xFFFFBE00;
constexpr QRgb kOldFore = 0xFFFF0000;  // a dot drawn before ForeColor changed

// A strip with two lit dots two pixels apart, as cells have them, and one of an older colour.
QImage strip() {
    QImage image(37, 20, QImage::Format_RGB32);
    image.fill(kBack);
    image.setPixel(4, 6, kFore);
    image.setPixel(6, 6, kFore);
    image.setPixel(10, 12, kOldFore);
    return image;
}

bool near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

}  // namespace

class ZoomedStripTest : public QObject {
    Q_OBJECT

  private slots:
    void atOneTheStripIsItsOwnPixels() {
        QCOMPARE(chimei::zoomedStrip(strip(), 1, false, kBack), strip());
        QCOMPARE(chimei::zoomedStrip(strip(), 1, true, kBack), strip());
    }

    void everyPixelBecomesASharpSquare_data() {
        QTest::addColumn<int>("zoom");
        QTest::newRow("×2") << 2;
        QTest::newRow("×3") << 3;
        QTest::newRow("×4") << 4;
    }

    void everyPixelBecomesASharpSquare() {
        QFETCH(int, zoom);
        const QImage zoomed = chimei::zoomedStrip(strip(), zoom, false, kBack);
        QCOMPARE(zoomed.size(), strip().size() * zoom);
        for (int dy = 0; dy < zoom; ++dy) {
            for (int dx = 0; dx < zoom; ++dx) {
                QCOMPARE(zoomed.pixel(4 * zoom + dx, 6 * zoom + dy), kFore);
                QCOMPARE(zoomed.pixel(10 * zoom + dx, 12 * zoom + dy), kOldFore);
                QCOMPARE(zoomed.pixel(5 * zoom + dx, 6 * zoom + dy), kBack);  // the gap
            }
        }
        // Edges stay sharp: the pixels on either side of a square's edge.
        QCOMPARE(zoomed.pixel(4 * zoom - 1, 6 * zoom), kBack);
        QCOMPARE(zoomed.pixel(4 * zoom, 6 * zoom - 1), kBack);
    }

    void litDotsBecomeRoundLeds_data() { everyPixelBecomesASharpSquare_data(); }

    void litDotsBecomeRoundLeds() {
        QFETCH(int, zoom);
        const QImage zoomed = chimei::zoomedStrip(strip(), zoom, true, kBack);
        QCOMPARE(zoomed.size(), strip().size() * zoom);
        const QPoint centre(4 * zoom + zoom / 2, 6 * zoom + zoom / 2);
        QVERIFY(near(zoomed.pixel(centre), kFore, 8));
        // Round: reaching past the square along its axes, but not into the corners around it
        // (smoothed edges leave a trace there at most).
        QVERIFY(qRed(zoomed.pixel(4 * zoom - 1, centre.y())) - qRed(kBack) >= 30);
        QVERIFY(qRed(zoomed.pixel(centre.x(), 6 * zoom - 1)) - qRed(kBack) >= 30);
        QVERIFY(near(zoomed.pixel(4 * zoom - 1, 6 * zoom - 1), kBack, 8));
        // Neighbours two pixels apart stay apart: halfway between them less than half lit.
        QVERIFY(qRed(zoomed.pixel(5 * zoom + zoom / 2, centre.y())) - qRed(kBack) < 64);
        // Each LED keeps the colour its dot was drawn in; the rest is background.
        QVERIFY(near(zoomed.pixel(10 * zoom + zoom / 2, 12 * zoom + zoom / 2), kOldFore, 8));
        QCOMPARE(zoomed.pixel(0, 0), kBack);
        QCOMPARE(zoomed.pixel(30 * zoom, 18 * zoom), kBack);
    }

    void onlyThePartAskedForIsPainted() {
        QImage target(37 * 3, 20 * 3, QImage::Format_RGB32);
        target.fill(0xFF000000);
        QPainter painter(&target);
        chimei::paintZoomedStrip(painter, strip(), QRect(0, 0, 8, 8), 3, true, kBack);
        painter.end();
        QVERIFY(near(target.pixel(4 * 3 + 1, 6 * 3 + 1), kFore, 8));
        QCOMPARE(target.pixel(8 * 3 - 1, 0), kBack);
        QCOMPARE(target.pixel(8 * 3, 0), 0xFF000000);  // right of the part: untouched
        QCOMPARE(target.pixel(10 * 3 + 1, 12 * 3 + 1), 0xFF000000);
    }
};

QTEST_MAIN(ZoomedStripTest)
#include "zoomed_strip_test.moc"
