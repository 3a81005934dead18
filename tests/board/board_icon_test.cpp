// The board's icon at every size the desktop asks for, and its scalable picture drawn back
// from the SVG text alone, which must give the bitmap's pixels.

#include <QPainter>
#include <QPen>
#include <QRegularExpression>
#include <QTest>

#include "board/board_icon.h"
#include "board/icon_shapes.h"

namespace {

// A reader of the little SVG the icon writes, written apart from the writer: each path's
// M, L, C and Z commands with its fill and outline.
std::vector<IconShape> readSvg(const QByteArray& svg) {
    static const QRegularExpression pathTag(QStringLiteral(
        R"re(<path d="([^"]*)" fill-rule="(\w+)" fill="([^"]*)"(?: stroke="([^"]*)" stroke-width="([^"]*)")?)re"));
    static const QRegularExpression token(QStringLiteral(R"([MLCZ]|-?[0-9.]+(?:e-?[0-9]+)?)"));
    std::vector<IconShape> shapes;
    auto tags = pathTag.globalMatch(QString::fromUtf8(svg));
    while (tags.hasNext()) {
        const QRegularExpressionMatch tag = tags.next();
        QStringList words;
        auto tokens = token.globalMatch(tag.captured(1));
        while (tokens.hasNext()) words << tokens.next().captured(0);
        IconShape shape;
        shape.path.setFillRule(tag.captured(2) == u"evenodd" ? Qt::OddEvenFill : Qt::WindingFill);
        for (qsizetype i = 0; i < words.size();) {
            const QString command = words[i++];
            auto at = [&](qsizetype k) {
                return QPointF(words[i + 2 * k].toDouble(), words[i + 2 * k + 1].toDouble());
            };
            if (command == u"M") {
                shape.path.moveTo(at(0));
                i += 2;
            } else if (command == u"L") {
                shape.path.lineTo(at(0));
                i += 2;
            } else if (command == u"C") {
                shape.path.cubicTo(at(0), at(1), at(2));
                i += 6;
            } else {
                shape.path.closeSubpath();
            }
        }
        if (tag.captured(3) != u"none") shape.fill = QColor(tag.captured(3));
        if (!tag.captured(4).isEmpty()) {
            shape.stroke = QColor(tag.captured(4));
            shape.strokeWidth = tag.captured(5).toDouble();
        }
        shapes.push_back(shape);
    }
    return shapes;
}

// How many pixels differ by more than rounding in any channel.
int differingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 2 || std::abs(qGreen(p) - qGreen(q)) > 2 ||
                std::abs(qBlue(p) - qBlue(q)) > 2 || std::abs(qAlpha(p) - qAlpha(q)) > 2) {
                ++count;
            }
        }
    }
    return count;
}

}  // namespace

class BoardIconTest : public QObject {
    Q_OBJECT
  private slots:
    void everySizeIsTheSameBoard_data() {
        QTest::addColumn<int>("size");
        for (int size : {16, 24, 32, 48, 64, 128, 256}) QTest::addRow("%d px", size) << size;
    }
    // The corners stay see-through and the amber dots tint the strip at every size (at the
    // smallest a dot is less than a pixel); from 48 px on, where a pixel lies wholly on one
    // shape, the casing is light and the face dark there.
    void everySizeIsTheSameBoard() {
        QFETCH(int, size);
        const QImage icon = drawBoardIcon(size);
        QCOMPARE(icon.size(), QSize(size, size));
        const auto at = [&](double x, double y) {
            return icon.pixelColor(int(x / kIconUnits * size), int(y / kIconUnits * size));
        };
        QCOMPARE(at(0.5, 0.5).alpha(), 0);
        QCOMPARE(at(63, 63).alpha(), 0);
        QCOMPARE(at(32, 2).alpha(), 0);  // above the casing
        bool amber = false;
        for (int y = 0; y < size && !amber; ++y) {
            for (int x = 0; x < size && !amber; ++x) {
                const QColor c = icon.pixelColor(x, y);
                amber = c.alpha() == 255 && c.red() - c.blue() > (size >= 48 ? 150 : 30);
            }
        }
        QVERIFY(amber);
        if (size >= 48) {
            QCOMPARE(at(32, 9.2).rgb(), QColor(0xD8, 0xD8, 0xD8).rgb());
            QCOMPARE(at(19.2, 30).rgb(), QColor(0x30, 0x30, 0x30).rgb());
        }
    }

    void theSvgDrawsTheBitmap_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("64 px") << 64;
        QTest::newRow("256 px") << 256;
    }
    void theSvgDrawsTheBitmap() {
        QFETCH(int, size);
        const QByteArray svg = iconShapesSvg(boardIconShapes(), size);
        QVERIFY(svg.contains("viewBox=\"0 0 64 64\""));
        QVERIFY(svg.contains(QByteArray("width=\"") + QByteArray::number(size) + '"'));
        const std::vector<IconShape> read = readSvg(svg);
        QCOMPARE(read.size(), boardIconShapes().size());
        QCOMPARE(differingPixels(paintIconShapes(read, size), drawBoardIcon(size)), 0);
    }

    // An outline is written with its colour and width, and drawn back the same.
    void outlinesSurviveTheSvg() {
        QPainterPath line;
        line.moveTo(8, 8);
        line.lineTo(56, 40);
        QPainterPath ring;
        ring.addEllipse(QRectF(10, 30, 30, 30));
        const std::vector<IconShape> shapes = {
            {.path = ring, .fill = QColor(0x12, 0x34, 0x56), .stroke = Qt::red, .strokeWidth = 3},
            {.path = line, .stroke = QColor(0x00, 0x80, 0x00), .strokeWidth = 2.5},
        };
        const QByteArray svg = iconShapesSvg(shapes, 64);
        QVERIFY(svg.contains("fill=\"none\""));
        QCOMPARE(differingPixels(paintIconShapes(readSvg(svg), 64), paintIconShapes(shapes, 64)),
                 0);
    }
};

QTEST_MAIN(BoardIconTest)
#include "board_icon_test.moc"
