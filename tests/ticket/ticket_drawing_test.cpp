/*
 * Draws tickets from plug-in texts and measures the pixels that come out. The usual path is
 * draw(): readTicketPlugin parses the text, drawTicket paints it with the values of stop(), and
 * inkBounds, inkCount and darkRuns turn the image into numbers to compare. Tests of the drawing
 * budgets call the reader and drawTicket themselves to get a TicketWork with counts of the work
 * done. A few go through RZ4_DrawSeiriken, which takes a file path and answers a null image for a
 * file it cannot use.
 */
#include <functional>

#include <QTemporaryDir>
#include <QtTest>

#include "tests/ticket/plugin_texts.h"
#include "ticket/plugin_reader.h"
#include "ticket/seiriken_host.h"
#include "ticket/ticket_drawing.h"

namespace {

using plugin_texts::kBarcodeInfo;
using plugin_texts::text;
using plugin_texts::withInfo;

using Change = std::function<void(TicketValues&)>;

// corp is -1, no company, so tests that want a company name have to choose one. The month and day
// are both above nine and 20 cannot be a month, which keeps the two parts apart.
TicketValues stop() {
    TicketValues v;
    v.chimei = QStringLiteral("市役所前");
    v.date = QStringLiteral("12-20-2026");
    v.time = QStringLiteral("08:05:09");
    v.route = 123;
    v.seiriNum = 12;
    v.position = 4;
    v.corp = -1;
    return v;
}

// A plug-in that fails to read gives a null image and a warning with the reader's message, not a
// test failure. inkBounds of a null image is null as well, so a test expecting blank paper has to
// check the size too if it must tell the two apart.
QImage draw(const QByteArray& plugin, const Change& change = {}) {
    const ticket::PluginRead read = ticket::readTicketPlugin(plugin);
    if (!read.valid()) {
        qWarning("%s", qPrintable(read.error()));
        return {};
    }
    TicketValues values = stop();
    if (change) change(values);
    return ticket::drawTicket(*read.plugin, values);
}

// Dark enough to count as printed. The ticket's red (208, 0, 0) has a qGray of 71 and counts as
// ink; the pale edge pixels of smoothed glyphs do not.
bool isInk(QRgb pixel) { return qGray(pixel) < 160; }

// The smallest rectangle holding every pixel that is not white, within region.
QRect inkBounds(const QImage& image, QRect region = {}) {
    if (region.isNull()) region = image.rect();
    QRect bounds;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            // Uniting with a null QRect gives the other rectangle, so the first pixel found starts
            // the bounds, and an all-white image returns them null. Pale edge pixels count here,
            // unlike in inkCount, which makes this the stricter measure for text that must stay
            // inside a box.
            if (image.pixel(x, y) != qRgb(255, 255, 255)) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// The region is not clipped to the image, so callers must pass one that lies inside it. A null
// region means the whole image.
int inkCount(const QImage& image, QRect region = {}) {
    if (region.isNull()) region = image.rect();
    int count = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) count += isInk(image.pixel(x, y));
    }
    return count;
}

// Runs of dark pixels along row y from left to right, as their widths; from x = left to right
// when given.
QList<int> darkRuns(const QImage& image, int y, int left = 0, int right = -1) {
    // A negative right end stands for the last column. Both ends are inclusive.
    if (right < 0) right = image.width() - 1;
    QList<int> runs;
    int run = 0;
    for (int x = left; x <= right; ++x) {
        if (isInk(image.pixel(x, y))) {
            ++run;
        } else if (run > 0) {
            runs.append(run);
            run = 0;
        }
    }
    // A run that reaches the right end has no light pixel after it to close it, so it is added
    // here.
    if (run > 0) runs.append(run);
    return runs;
}

// The same box twice, once as plug-in text and once for measuring; change both together. QRect's
// edges are inclusive, so it covers x 20 to 79 and y 10 to 39.
const QByteArray kTextBox = "20, 10, 60, 30";
const QRect kTextRect(20, 10, 60, 30);

}  // namespace

// Qt Test calls the private slots as tests. A slot whose name ends in _data runs before its
// namesake and fills the table whose columns QFETCH reads by name, so column names and types must
// match the fetched variables.
class TicketDrawing : public QObject {
    Q_OBJECT

  private slots:
    void isThePreviewSizeAndWhite_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("smallest") << 16 << 16;
        QTest::newRow("panel") << 220 << 112;
        QTest::newRow("largest") << 1000 << 1000;
    }
    void isThePreviewSizeAndWhite() {
        QFETCH(int, width);
        QFETCH(int, height);
        const QImage image = draw(QStringLiteral("[info]\npreview_width = %1\npreview_height = %2\n"
                                                 "print_date = 0\nprint_time = 0\nprint_route = 0\n"
                                                 "print_chimei = 0\nprint_barcode = 0\n")
                                      .arg(width)
                                      .arg(height)
                                      .toUtf8());
        // The size comes first because a null image from a failed read would have no ink either.
        QCOMPARE(image.size(), QSize(width, height));
        QVERIFY(inkBounds(image).isNull());
    }

    void drawsTextInsideItsBox() {
        const QImage image = draw(withInfo(text(kTextBox, "{chimei}", "size = 20\n")));
        const QRect ink = inkBounds(image);
        QVERIFY(!ink.isNull());
        QVERIFY2(kTextRect.contains(ink), qPrintable(QStringLiteral("ink at %1,%2 %3x%4")
                                                         .arg(ink.x())
                                                         .arg(ink.y())
                                                         .arg(ink.width())
                                                         .arg(ink.height())));
        // With an empty stop name the same element leaves the paper white, so the ink measured
        // above came from the text alone.
        QVERIFY(inkBounds(draw(withInfo(text(kTextBox, "{chimei}")), [](TicketValues& v) {
                    v.chimei.clear();
                })).isNull());
    }

    // A placeholder draws exactly what its value written out in the plug-in draws.
    void drawsEachPlaceholdersValue_data() {
        QTest::addColumn<QByteArray>("placeholder");
        QTest::addColumn<Change>("change");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("chimei") << QByteArray("{chimei}") << Change{} << QByteArray("市役所前");
        QTest::newRow("other chimei")
            << QByteArray("{chimei}") << Change([](TicketValues& v) { v.chimei = "駅前"; })
            << QByteArray("駅前");
        QTest::newRow("date") << QByteArray("{date}") << Change{} << QByteArray("12-20-2026");
        QTest::newRow("time") << QByteArray("{time}") << Change{} << QByteArray("08:05:09");
        QTest::newRow("route") << QByteArray("系統{route}") << Change{} << QByteArray("系統123");
        QTest::newRow("seiri") << QByteArray("{seiri}") << Change{} << QByteArray("12");
        QTest::newRow("seiri padded") << QByteArray("{seiri:3}") << Change{} << QByteArray("012");
        QTest::newRow("pos") << QByteArray("{pos}") << Change{} << QByteArray("4");
        QTest::newRow("corp 0") << QByteArray("{corp}")
                                << Change([](TicketValues& v) { v.corp = 0; })
                                << QByteArray("はこべ交通");
        QTest::newRow("corp 1") << QByteArray("{corp}")
                                << Change([](TicketValues& v) { v.corp = 1; })
                                << QByteArray("ハコベ市営バス");
        QTest::newRow("date parts")
            << QByteArray("{month}月{day}日") << Change{} << QByteArray("12月20日");
    }
    void drawsEachPlaceholdersValue() {
        QFETCH(QByteArray, placeholder);
        QFETCH(Change, change);
        QFETCH(QByteArray, written);
        // Both plug-ins carry the same company list, so they differ in the text element only. The
        // expected picture is drawn with the unchanged stop, which is fine because its text holds
        // no placeholder.
        const QByteArray companies = "[companies]\nname = はこべ交通\nname = ハコベ市営バス\n";
        const QImage drawn = draw(withInfo(companies + text(kTextBox, placeholder)), change);
        const QImage expected = draw(withInfo(companies + text(kTextBox, written)));
        // Two blank pictures would also be equal, so there must be ink before they are compared.
        QVERIFY(inkCount(drawn) > 0);
        QCOMPARE(drawn, expected);
    }

    // The list has two names, so 0 and 1 are the valid choices. 32767 and -32768 are the ends of
    // int16_t, to which the test casts the column's int.
    void drawsNoCompanyWithoutAChoiceInTheList_data() {
        QTest::addColumn<int>("corp");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("first") << 0 << true;
        QTest::newRow("last") << 1 << true;
        QTest::newRow("none chosen") << -1 << false;
        QTest::newRow("past the list") << 2 << false;
        QTest::newRow("largest") << 32767 << false;
        QTest::newRow("smallest") << -32768 << false;
    }
    void drawsNoCompanyWithoutAChoiceInTheList() {
        QFETCH(int, corp);
        QFETCH(bool, drawn);
        const QImage image =
            draw(withInfo("[companies]\nname = はこべ交通\nname = ハコベ市営バス\n" +
                          text(kTextBox, "{corp}")),
                 [corp](TicketValues& v) { v.corp = static_cast<int16_t>(corp); });
        QCOMPARE(inkCount(image) > 0, drawn);
    }

    void alignsTextInItsBox_data() {
        QTest::addColumn<QByteArray>("align");
        QTest::newRow("left") << QByteArray("left");
        QTest::newRow("center") << QByteArray("center");
        QTest::newRow("right") << QByteArray("right");
    }
    void alignsTextInItsBox() {
        QFETCH(QByteArray, align);
        const QImage image = draw(withInfo(text(kTextBox, "88", "align = " + align + "\n")));
        const QRect ink = inkBounds(image);
        QVERIFY(!ink.isNull());
        // The ink must take less than half of the box, under 30 of 60 pixels, or the alignments
        // would be too close to tell apart. Left then means starting at x 22 or before, right
        // means ending at 77 or after, and centred means a middle within 2 of x 49.
        QVERIFY(ink.width() < kTextRect.width() / 2);
        if (align == "left") QVERIFY(ink.left() - kTextRect.left() <= 2);
        if (align == "right") QVERIFY(kTextRect.right() - ink.right() <= 2);
        if (align == "center") QVERIFY(qAbs(ink.center().x() - kTextRect.center().x()) <= 2);
        // Centred in the box's height, whatever the alignment.
        QVERIFY(qAbs(ink.center().y() - kTextRect.center().y()) <= 3);
    }

    void narrowsALongTextIntoItsBox() {
        const QByteArray plugin = withInfo(text(kTextBox, "{chimei}", "size = 16\n"));
        const QImage image = draw(plugin, [](TicketValues& v) {
            v.chimei = QStringLiteral("はこべ総合運動公園北口バスターミナル前");
        });
        const QRect ink = inkBounds(image);
        QVERIFY(kTextRect.contains(ink));
        // Narrowing has to stop at the box's width and not go much further: the ink must span more
        // than 54 of the 60 pixels.
        QVERIFY(ink.width() > kTextRect.width() - 6);
        // Narrowed, not made smaller: as tall as a short name.
        QCOMPARE(ink.height(), inkBounds(draw(plugin, [](TicketValues& v) {
                                   v.chimei = QStringLiteral("はこべ前");
                               })).height());
    }

    // Large enough for Qt to fill the glyphs' outlines, and then drawn a character at a time:
    // narrowed into the box all the same.
    void narrowsLargeTextIntoItsBoxToo_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("from the glyph cache") << 40;
        QTest::newRow("as outlines") << 300;
    }
    void narrowsLargeTextIntoItsBoxToo() {
        QFETCH(int, size);
        // The box is as tall as the characters, so only the width is short: ten characters share
        // 200 pixels, 20 for each, at size 40 as well as at 300.
        const QRect box(10, 10, 200, size);
        const QImage image =
            draw(plugin_texts::largestInfo() + text("10, 10, 200, " + QByteArray::number(size),
                                                    QStringLiteral("鬱").repeated(10).toUtf8(),
                                                    "size = " + QByteArray::number(size) + "\n"));
        const QRect ink = inkBounds(image);
        // Ink may pass the box by two pixels on each side, yet must fill more than 190 of its 200
        // pixels in width.
        QVERIFY(box.adjusted(-2, -2, 2, 2).contains(ink));
        QVERIFY2(ink.width() > box.width() - 10, qPrintable(QString::number(ink.width())));
    }

    // The heaviest plug-ins the format allows, with the longest stop name, still draw, within
    // the bounds: characters counted at their size plus 24 against the preview's 1000 × 1000
    // pixels, and 8000 rows of glyphs filled as outlines.
    void boundsTheWorkOfTheHeaviestTickets_data() {
        using namespace plugin_texts;
        QTest::addColumn<QByteArray>("plugin");
        QTest::addColumn<QString>("chimei");
        QTest::addColumn<qsizetype>("characters");
        const QByteArray kanji = QStringLiteral("鬱").toUtf8();
        // The last column is the most characters that may be drawn. At size 400 one costs 400 + 24
        // = 424, so a budget of 1,000,000 pays for 2358 of them (999,792); at size 4 one costs 28,
        // which allows 35,714.
        QTest::newRow("long texts at the largest size")
            << heaviestTextPlugin(QStringLiteral("停").repeated(250).toUtf8() + "{chimei}", 400,
                                  255)
            << longestChimei().left(32767) << qsizetype(1000000 / 424);
        QTest::newRow("the name repeated at the largest size")
            << heaviestTextPlugin(longestValue("{chimei}"), 400) << longestChimei()
            << qsizetype(1000000 / 424);
        QTest::newRow("the name repeated at the smallest size")
            << heaviestTextPlugin(longestValue("{chimei}"), 4) << longestChimei()
            << qsizetype(1000000 / 28);
        // 256 elements with one character each cost 256 × 424 = 108,544, far below the budget, so
        // here the limit is simply the number of characters there are.
        QTest::newRow("a kanji of the largest size in every element")
            << heaviestTextPlugin(kanji, 400, 256, "0, 0, 1000, 1000") << QString()
            << qsizetype(256);
        // 256 elements of 25 characters make 6400, which would cost 2,713,600, so the budget binds
        // again and allows 2358.
        QTest::newRow("kanji of the largest size narrowed")
            << heaviestTextPlugin(kanji.repeated(25), 400, 256, "0, 0, 1000, 1000") << QString()
            << qsizetype(1000000 / 424);
    }
    void boundsTheWorkOfTheHeaviestTickets() {
        QFETCH(QByteArray, plugin);
        QFETCH(QString, chimei);
        QFETCH(qsizetype, characters);
        const ticket::PluginRead read = ticket::readTicketPlugin(plugin);
        QVERIFY2(read.valid(), qPrintable(read.error()));
        TicketValues values = stop();
        values.chimei = chimei;
        // drawTicket fills this in when given its address; draw() leaves the argument out.
        ticket::TicketWork work;
        const QImage image = ticket::drawTicket(*read.plugin, values, &work);
        // Drawing nothing would keep within both bounds, so there has to be ink as well.
        QVERIFY(inkCount(image) > 0);
        QVERIFY2(work.characters <= characters, qPrintable(QString::number(work.characters)));
        QVERIFY2(work.outlineRows <= 8000, qPrintable(QString::number(work.outlineRows)));
    }

    // The frames are held to sixteen previews of pixels: a square frame counted at what it
    // paints within the preview, a rounded one at its box there.
    void boundsTheFramesOfTheHeaviestTickets_data() {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<qsizetype>("pixels");
        // The pixels column is the cost of one frame. A rounded frame costs its whole box within
        // the preview, however thin its line: the circles of width 1 cost 1,000,000 like the thick
        // frame. The box that starts at x -1000 and y 500 keeps 1000 × 500 pixels inside, so it
        // costs 500,000.
        QTest::newRow("rounded, line 50")
            << QByteArray("box = 0, 0, 1000, 1000\nwidth = 50\nradius = 100\n")
            << qsizetype(1000000);
        QTest::newRow("thin circles")
            << QByteArray("box = 0, 0, 1000, 1000\nwidth = 1\nradius = 500\n")
            << qsizetype(1000000);
        QTest::newRow("rounded, reaching past the preview")
            << QByteArray("box = -1000, 500, 2000, 1000\nwidth = 50\nradius = 100\n")
            << qsizetype(500000);
        // A square outline costs only its band: 1000 × 1000 less the 900 × 900 left open inside is
        // 190,000. A filled square costs all of its area within the preview, 1000 × 500 in the row
        // below.
        QTest::newRow("square, line 50")
            << QByteArray("box = 0, 0, 1000, 1000\nwidth = 50\n") << qsizetype(190000);
        QTest::newRow("square, filled")
            << QByteArray("box = -1000, -1000, 2000, 1500\nfill = 1\n") << qsizetype(500000);
    }
    void boundsTheFramesOfTheHeaviestTickets() {
        QFETCH(QByteArray, frame);
        QFETCH(qsizetype, pixels);
        const ticket::PluginRead read = ticket::readTicketPlugin(
            plugin_texts::largestInfo() + ("[rect]\n" + frame).repeated(256));
        QVERIFY2(read.valid(), qPrintable(read.error()));
        ticket::TicketWork work;
        const QImage image = ticket::drawTicket(*read.plugin, stop(), &work);
        QVERIFY(inkCount(image) > 0);
        const qsizetype budget = 16 * 1000 * 1000;
        // All 256 frames are alike, so the number drawn is the budget divided by the cost of one,
        // rounded down: 16 at 1,000,000, 32 at 500,000 and 84 at 190,000. The last case spends
        // 15,960,000, since a frame is drawn whole or not at all.
        QCOMPARE(work.framesDrawn, std::min<qsizetype>(256, budget / pixels));
        QCOMPARE(work.framePixels, work.framesDrawn * pixels);
    }

    // Frames that cover the preview eight times, and the samples, are all drawn.
    void keepsTheFramesOfOrdinaryTickets_data() {
        QTest::addColumn<QByteArray>("plugin");
        QTest::addColumn<qsizetype>("frames");
        QTest::newRow("eight rounded over the preview")
            << plugin_texts::largestInfo() +
                   QByteArray("[rect]\nbox = 0, 0, 1000, 1000\nwidth = 50\nradius = 100\n")
                       .repeated(8)
            << qsizetype(8);
        // 42 frames of 190,000 pixels come to 7,980,000, about as much as the eight rounded ones
        // and half of the budget.
        QTest::newRow("square, painting the preview eight times")
            << plugin_texts::largestInfo() +
                   QByteArray("[rect]\nbox = 0, 0, 1000, 1000\nwidth = 50\n").repeated(42)
            << qsizetype(42);
        // These boxes end at x and y -101, so nothing of them is in the preview and they cost
        // nothing, yet they count as drawn. Were they charged their full 810,000 pixels, only 19
        // would fit.
        QTest::newRow("outside the preview")
            << plugin_texts::largestInfo() +
                   QByteArray("[rect]\nbox = -1000, -1000, 900, 900\nfill = 1\nradius = 20\n")
                       .repeated(256)
            << qsizetype(256);
        for (const char* file : {"simple.4SP", "barcode.4SP", "shiei_sjis.4SP"}) {
            QFile f(QStringLiteral(HAKOBE_SAMPLE_DIR "/ticket/") + QLatin1String(file));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray text = f.readAll();
            // The expected number is how often "[rect]" occurs in the file's text, so a sample
            // must not mention it elsewhere, such as in a remark.
            QTest::newRow(file) << text << qsizetype(text.count("[rect]"));
        }
    }
    void keepsTheFramesOfOrdinaryTickets() {
        QFETCH(QByteArray, plugin);
        QFETCH(qsizetype, frames);
        const ticket::PluginRead read = ticket::readTicketPlugin(plugin);
        QVERIFY2(read.valid(), qPrintable(read.error()));
        QVERIFY(frames > 0);
        ticket::TicketWork work;
        ticket::drawTicket(*read.plugin, stop(), &work);
        QCOMPARE(work.framesDrawn, frames);
    }

    // A frame past the budget is not drawn, and one after it that fits still is.
    void leavesOutTheFramesPastTheBudget() {
        // The first outline, one pixel wide, costs 1000 × 1000 less 998 × 998, which is 3996.
        // Fifteen fillings bring the total to 15,003,996 and leave 996,004: too little for the red
        // square's 1,000,000, enough for another outline.
        const QByteArray filling = "[rect]\nbox = 0, 0, 1000, 1000\nfill = 1\nradius = 10\n";
        const QByteArray past = "[rect]\nbox = 0, 0, 1000, 1000\nfill = 1\ncolor = red\n";
        const QByteArray square = "[rect]\nbox = 0, 0, 1000, 1000\nwidth = 1\n";
        const ticket::PluginRead read = ticket::readTicketPlugin(
            plugin_texts::largestInfo() + square + filling.repeated(15) + past + square);
        QVERIFY2(read.valid(), qPrintable(read.error()));
        ticket::TicketWork work;
        const QImage image = ticket::drawTicket(*read.plugin, stop(), &work);
        // One outline, fifteen fillings and the closing outline. The red square would have covered
        // both pixels checked next, so black there shows that it was left out.
        QCOMPARE(work.framesDrawn, 17);
        QCOMPARE(image.pixel(500, 500), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0));
    }

    void setsTheSizeFaceAndWeight() {
        const QRect big(0, 0, 100, 60);
        auto inkOf = [&](const QByteArray& more) {
            return draw(withInfo(text("0, 0, 100, 60", "永", more)));
        };
        const int small = inkBounds(inkOf("size = 10\n")).height();
        const int large = inkBounds(inkOf("size = 40\n")).height();
        // The size grows fourfold, but the ink's height is only asked to more than triple, which
        // leaves room for rounding to whole pixels at size 10.
        QVERIFY2(large > 3 * small, qPrintable(QStringLiteral("%1 / %2").arg(large).arg(small)));
        QVERIFY(inkBounds(inkOf("size = 40\n")).height() <= big.height());
        QVERIFY(inkOf("size = 30\nface = gothic\n") != inkOf("size = 30\nface = mincho\n"));
        QVERIFY(inkCount(inkOf("size = 30\nbold = 1\n")) > inkCount(inkOf("size = 30\n")));
    }

    void colours_data() {
        QTest::addColumn<QByteArray>("color");
        QTest::addColumn<QRgb>("expected");
        QTest::newRow("black") << QByteArray("black") << qRgb(0, 0, 0);
        QTest::newRow("red") << QByteArray("red") << qRgb(0xD0, 0, 0);
        QTest::newRow("white") << QByteArray("white") << qRgb(255, 255, 255);
    }
    void colours() {
        QFETCH(QByteArray, color);
        QFETCH(QRgb, expected);
        // On a grey-free ground: a filled rectangle of the colour and a line of it on black.
        const QImage image =
            draw(withInfo("[rect]\nbox = 10, 10, 20, 20\nfill = 1\ncolor = " + color +
                          "\n[rect]\nbox = 40, 10, 20, 20\nfill = 1\n"
                          "[line]\nfrom = 40, 20\nto = 60, 20\ncolor = " +
                          color + "\n"));
        // The first pixel lies inside the coloured rectangle. The second lies on the line where it
        // crosses the black one, which is what lets a white line be seen. The last is five rows
        // above that line, where the ground must still be black.
        QCOMPARE(image.pixel(20, 20), expected);
        QCOMPARE(image.pixel(50, 20), expected);
        QCOMPARE(image.pixel(50, 15), qRgb(0, 0, 0));
    }

    void drawsRedText() {
        const QImage image = draw(withInfo(text(kTextBox, "整理券", "size = 20\ncolor = red\n")));
        // A pixel is red when its red value is above 150 and more than twice its green. Full ink
        // (208, 0, 0) qualifies; a pixel halfway to white, about (231, 127, 127), goes to the
        // other count.
        int red = 0;
        int other = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (p == qRgb(255, 255, 255)) continue;
                (qRed(p) > 150 && qGreen(p) < qRed(p) / 2 ? red : other)++;
                // Blending (208, 0, 0) with white keeps green and blue equal. Smoothing by
                // subpixels would tint the edges and break this.
                QVERIFY(qGreen(p) == qBlue(p));  // shades between red and white only
            }
        }
        QVERIFY2(red > 30, qPrintable(QString::number(red)));
    }

    // Elements are painted in the order of the plug-in's text, and later ones cover earlier ones.
    // The band fills the box's 60 × 30 = 1800 pixels, so any figure showing on it lowers the
    // count, and drawing the band last brings back exactly 1800.
    void drawsElementsInTheirOrder() {
        const QByteArray fill = "[rect]\nbox = 20, 10, 60, 30\nfill = 1\n";
        const QByteArray white = text(kTextBox, "88", "size = 24\ncolor = white\n");
        // White figures over the band show; the band drawn after them covers them.
        QVERIFY(inkCount(draw(withInfo(fill + white)), kTextRect) <
                kTextRect.width() * kTextRect.height());
        QCOMPARE(inkCount(draw(withInfo(white + fill)), kTextRect),
                 kTextRect.width() * kTextRect.height());
    }

    void drawsOutlinesInsideTheirBox() {
        const QImage image = draw(withInfo("[rect]\nbox = 10, 10, 50, 30\nwidth = 3\n"));
        QCOMPARE(inkBounds(image), QRect(10, 10, 50, 30));
        // The line grows inwards from the box's edge. The box covers x 10 to 59 and y 10 to 39, so
        // a width of 3 inks x 10 to 12 and 57 to 59, and x 13 is paper again.
        for (int k = 0; k < 3; ++k) {
            QVERIFY(isInk(image.pixel(10 + k, 25)));
            QVERIFY(isInk(image.pixel(59 - k, 25)));
            QVERIFY(isInk(image.pixel(35, 10 + k)));
            QVERIFY(isInk(image.pixel(35, 39 - k)));
        }
        QVERIFY(!isInk(image.pixel(13, 25)));
        QVERIFY(!isInk(image.pixel(35, 25)));
    }

    void fillsAndRoundsRectangles() {
        const QImage filled = draw(withInfo("[rect]\nbox = 10, 10, 50, 30\nfill = 1\n"));
        QCOMPARE(inkBounds(filled), QRect(10, 10, 50, 30));
        // Exactly 1500 dark pixels: a square-cornered fill ends on whole pixels, without pale
        // edges.
        QCOMPARE(inkCount(filled), 50 * 30);

        const QImage rounded =
            draw(withInfo("[rect]\nbox = 10, 10, 50, 30\nfill = 1\nradius = 8\n"));
        // Rounding clears the corner pixels but leaves the middle of the sides on the box's edge.
        QVERIFY(!isInk(rounded.pixel(10, 10)));
        QVERIFY(!isInk(rounded.pixel(59, 39)));
        QVERIFY(isInk(rounded.pixel(35, 10)));
        QVERIFY(isInk(rounded.pixel(10, 25)));
    }

    void drawsSolidAndDashedLines() {
        const QImage solid = draw(withInfo("[line]\nfrom = 5, 20\nto = 95, 20\nwidth = 2\n"));
        QCOMPARE(darkRuns(solid, 20).size(), 1);
        // From 5 to 95 is 90 pixels or 91 with both ends, so a run of 89 allows a little loss at
        // the ends.
        QVERIFY(darkRuns(solid, 20).first() >= 89);
        QVERIFY(!isInk(solid.pixel(50, 25)));
        const QImage dashed = draw(withInfo("[line]\nfrom = 5, 20\nto = 95, 20\nstyle = dashed\n"));
        // Only the number of dashes is held to a minimum; their length and spacing are free to
        // change.
        QVERIFY(darkRuns(dashed, 20).size() >= 5);
    }

    void drawsTheBarcodeOfTheStop_data() {
        QTest::addColumn<int>("seiri");
        QTest::newRow("1") << 1;
        QTest::newRow("12") << 12;
        QTest::newRow("999") << 999;
    }
    void drawsTheBarcodeOfTheStop() {
        QFETCH(int, seiri);
        const QRect box(10, 10, 80, 30);
        // Padding to three digits gives 001, 012 and 999, so the number of bars is the same for
        // each row of the table.
        const QByteArray plugin =
            kBarcodeInfo + "[barcode]\nbox = 10, 10, 80, 30\ndata = {seiri:3}\n";
        const QImage image =
            draw(plugin, [seiri](TicketValues& v) { v.seiriNum = static_cast<int16_t>(seiri); });
        QVERIFY(box.contains(inkBounds(image)));
        // Start, three digits and stop, four bars each, of the same height.
        const QList<int> runs = darkRuns(image, 25);
        // This also guarantees that the list is not empty before min_element's result is
        // dereferenced below.
        QCOMPARE(runs.size(), 4 * 5);
        QCOMPARE(darkRuns(image, box.top()), runs);
        QCOMPARE(darkRuns(image, box.bottom()), runs);
        // Whole pixels for each module: narrow bars all alike, wide ones three times as wide.
        const int narrow = *std::min_element(runs.begin(), runs.end());
        for (int run : runs) QVERIFY(run == narrow || run == 3 * narrow);
        // A different number must change the picture; the bar counts and widths above would hold
        // for any three digits.
        QVERIFY(draw(plugin, [](TicketValues& v) { v.seiriNum = 500; }) != image);
    }

    void drawsNoBarcodeOfAPluginThatDoesNotDeclareThem() {
        QTemporaryDir dir;
        const QString path = dir.filePath("undeclared.4SP");
        plugin_texts::writeFile(path,
                                withInfo("[barcode]\nbox = 10, 10, 80, 30\ndata = {seiri}\n"));
        // The file is well formed apart from the missing declaration, and the whole ticket is
        // refused: the result is a null image, not a ticket lacking its barcode.
        QVERIFY(RZ4_DrawSeiriken(path, stop()).isNull());
    }

    void drawsTheSamples_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::newRow("simple") << QStringLiteral("simple.4SP") << QSize(96, 116);
        QTest::newRow("barcode") << QStringLiteral("barcode.4SP") << QSize(220, 112);
        QTest::newRow("Shift-JIS") << QStringLiteral("shiei_sjis.4SP") << QSize(100, 116);
    }
    void drawsTheSamples() {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        const QImage image =
            RZ4_DrawSeiriken(QStringLiteral(HAKOBE_SAMPLE_DIR "/ticket/") + file, stop());
        QCOMPARE(image.size(), size);
        QCOMPARE(image.format(), QImage::Format_RGB32);
        // The middle pixel is bare paper in these samples, for example (48, 58) in the one of 96 ×
        // 116, so a change to a sample's layout has to keep it free.
        QCOMPARE(image.pixel(size.width() / 2, size.height() / 2), qRgb(255, 255, 255));
        // The big number in the upper middle of every sample.
        QVERIFY(inkCount(image, QRect(0, size.height() / 4, size.width() / 2, size.height() / 2)) >
                100);
    }

    void drawsTheBarcodeSamplesCodeAndCompany() {
        const QString path = QStringLiteral(HAKOBE_SAMPLE_DIR "/ticket/barcode.4SP");
        const QImage none = RZ4_DrawSeiriken(path, stop());
        // Route 123 and ticket 012 between start and stop, inside the ticket's frame.
        QCOMPARE(darkRuns(none, 95, 2, 217).size(), 4 * 8);
        const QRect companyField(80, 4, 134, 15);
        // Without a company the field is a solid dark band, all 134 × 15 = 2010 pixels of it. A
        // company's name is printed light on it, so choosing one must take away more than 50 dark
        // pixels.
        QCOMPARE(inkCount(none, companyField), companyField.width() * companyField.height());
        TicketValues first = stop();
        first.corp = 0;
        QVERIFY(inkCount(RZ4_DrawSeiriken(path, first), companyField) <
                companyField.width() * companyField.height() - 50);
    }

    // A path that does not exist and a plug-in whose width of 100000 is out of range end alike, in
    // a null image.
    void drawsNothingForAFileThatIsNoPlugin() {
        QTemporaryDir dir;
        QVERIFY(RZ4_DrawSeiriken(dir.filePath("missing.4SP"), stop()).isNull());
        const QString path = dir.filePath("bad.4SP");
        plugin_texts::writeFile(path, "[info]\npreview_width = 100000\n");
        QVERIFY(RZ4_DrawSeiriken(path, stop()).isNull());
    }
};

// Supplies main(), which creates the Qt application before running the slots. The moc output is
// included after it because a class with Q_OBJECT declared in a .cpp file needs its meta-object
// code compiled in the same file.
QTEST_MAIN(TicketDrawing)
#include "ticket_drawing_test.moc"
