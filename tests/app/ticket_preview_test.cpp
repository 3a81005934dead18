// The numbered-ticket preview at each stop: drawn by the plug-in with the stop's values while
// the preview is in use, white otherwise.

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "control/widgets/frmctl.h"
#include "control/widgets/seiriken_picture.h"
#include "tests/app/hakobe_fixture.h"
#include "ticket/plugin_reader.h"
#include "ticket/seiriken_host.h"

namespace {

// Every value a stop hands the plug-in shows, except the time, which moves on.
const char kPlugin[] = R"(
[info]
preview_width = 200
preview_height = 100
print_date = 1
print_time = 0
print_route = 1
print_chimei = 1
print_barcode = 0

[companies]
name = 甲交通
name = 乙バス

[text]
box = 0, 0, 200, 20
value = {chimei} {date}
size = 12

[text]
box = 0, 20, 200, 40
value = {seiri} {pos} {route}
size = 20

[text]
box = 0, 60, 200, 20
value = {corp}
size = 12
)";

bool allWhite(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
        }
    }
    return true;
}

// The preview keeps its picture in its own pixel format.
QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

QString today() { return QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")); }

}  // namespace

class TicketPreviewTest : public QObject {
    Q_OBJECT

    QString writePlugin(HakobeFixture& f) {
        const QString path = f.farePath(QStringLiteral("ticket.4SP"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(kPlugin);
        return path;
    }

    void usePreview(HakobeFixture& f, const QString& plugin,
                    const std::function<void(SeiriPrevInfo&)>& mode = {}) {
        f.editOptions([&](OptionInfo& o) {
            o.SeiriPrevInfo.UseSeiriPrev = 1;
            o.SeiriPrevInfo.SeiriPlgPath = plugin;
            if (mode) mode(o.SeiriPrevInfo);
        });
    }

    const QImage& preview(HakobeFixture& f) { return f.panel().picSeirikenPrev->picture(); }

  private slots:
    // Stop 2 of route 00123 (ticket 12): the plug-in gets the stop name, the date, ticket,
    // position and the route as a number, and the company chosen beside the preview.
    void eachStopDrawsItsTicket() {
        HakobeFixture f;
        f.writeRoute(123, 4);
        const QString plugin = writePlugin(f);
        usePreview(f, plugin);
        QCOMPARE(f.panel().picSeirikenPrev->size(), QSize(200, 100));
        f.setRoute("00123", "2");
        const TicketValues stop2{.chimei = stopName(2),
                                 .date = today(),
                                 .time = {},
                                 .route = 123,
                                 .seiriNum = stopTicket(2),
                                 .position = 2,
                                 .corp = -1};
        QCOMPARE(rgb(preview(f)), rgb(RZ4_DrawSeiriken(plugin, stop2)));

        f.panel().Combo1->setCurrentIndex(1);
        f.click(f.panel().Command2[1]);
        TicketValues stop3 = stop2;
        stop3.chimei = stopName(3);
        stop3.seiriNum = stopTicket(3);
        stop3.position = 3;
        stop3.corp = 1;
        QCOMPARE(rgb(preview(f)), rgb(RZ4_DrawSeiriken(plugin, stop3)));
        QVERIFY(rgb(preview(f)) != rgb(RZ4_DrawSeiriken(plugin, stop2)));
    }

    // Picking a company redraws the ticket of the stop shown at once, without the step sound.
    void pickingACompanyRedrawsTheTicket() {
        HakobeFixture f;
        f.writeRoute(123, 4);
        const QString plugin = writePlugin(f);
        usePreview(f, plugin);
        f.setRoute("00123", "2");
        QVERIFY(f.panel().Combo1->count() >= 2);
        f.sound.plays.clear();
        f.panel().Combo1->setFocus();
        QTest::keyClick(f.panel().Combo1, Qt::Key_Down);
        QTest::keyClick(f.panel().Combo1, Qt::Key_Down);
        QCOMPARE(f.panel().companyIndex(), 1);
        const TicketValues stop2{.chimei = stopName(2),
                                 .date = today(),
                                 .time = {},
                                 .route = 123,
                                 .seiriNum = stopTicket(2),
                                 .position = 2,
                                 .corp = 1};
        QCOMPARE(rgb(preview(f)), rgb(RZ4_DrawSeiriken(plugin, stop2)));
        QVERIFY(f.sound.plays.empty());
    }

    // The date printed: today at each drawing, the day of the route setting, or the fixed
    // date as the options hold it.
    void theDateFollowsTheDateMode_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("date");
        QTest::newRow("at printing") << 0 << today();
        QTest::newRow("kept from the route setting") << 1 << today();
        QTest::newRow("fixed") << 2 << QStringLiteral("2009/04/01");
    }
    void theDateFollowsTheDateMode() {
        QFETCH(int, mode);
        QFETCH(QString, date);
        HakobeFixture f;
        f.writeRoute(5, 3);
        const QString plugin = writePlugin(f);
        usePreview(f, plugin, [mode](SeiriPrevInfo& p) {
            p.DateModePrint = mode == 0 ? -1 : 0;
            p.DateModeKeep = mode == 1 ? -1 : 0;
            p.DateModeFixed = mode == 2 ? -1 : 0;
            p.FixedDate = QStringLiteral("2009/04/01");
        });
        f.setRoute("5", "1");
        QCOMPARE(f.system().route().ticketDate(), date);
        QCOMPARE(rgb(preview(f)), rgb(RZ4_DrawSeiriken(plugin, {.chimei = stopName(1),
                                                                .date = date,
                                                                .time = {},
                                                                .route = 5,
                                                                .seiriNum = stopTicket(1),
                                                                .position = 1,
                                                                .corp = -1})));
    }

    // Off, the preview is emptied at each stop; a plug-in that cannot be read leaves it white,
    // and the status line says why, without a box.
    void thePreviewIsWhiteWhenOffOrUnreadable() {
        HakobeFixture f;
        f.writeRoute(5, 3);
        const QString plugin = writePlugin(f);
        usePreview(f, plugin);
        f.setRoute("5", "1");
        QVERIFY(!allWhite(preview(f)));

        f.editOptions([](OptionInfo& o) { o.SeiriPrevInfo.UseSeiriPrev = 0; });
        f.click(f.panel().Command2[1]);
        QVERIFY(allWhite(preview(f)));

        f.editOptions([&](OptionInfo& o) {
            o.SeiriPrevInfo.UseSeiriPrev = 1;
            o.SeiriPrevInfo.SeiriPlgPath = f.farePath(QStringLiteral("gone.4SP"));
        });
        f.click(f.panel().Command2[1]);
        QVERIFY(allWhite(preview(f)));
        QCOMPARE(f.panel().statusText(),
                 QStringLiteral("整理券を描けません：gone.4SP ファイルが見つかりません"));

        // A file that is not a plug-in names the line of its first fault.
        const QString broken = f.farePath(QStringLiteral("broken.4SP"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[INFO]\n");
        file.close();
        f.editOptions([&](OptionInfo& o) { o.SeiriPrevInfo.SeiriPlgPath = broken; });
        f.click(f.panel().Command2[0]);
        QVERIFY(allWhite(preview(f)));
        const QString reason = ticket::loadTicketPlugin(broken).error();
        QVERIFY(reason.startsWith(QStringLiteral("1行目: ")));
        QCOMPARE(f.panel().statusText(),
                 QStringLiteral("整理券を描けません：broken.4SP ") + reason);

        f.editOptions([](OptionInfo& o) { o.SeiriPrevInfo.SeiriPlgPath.clear(); });
        f.click(f.panel().Command2[1]);
        QCOMPARE(f.panel().statusText(),
                 QStringLiteral("整理券を描けません：整理券プラグインが選ばれていません"));
        QVERIFY(f.messages.shown.isEmpty());

        // A plug-in that draws reports nothing, and the next route setting clears the line.
        f.editOptions([&](OptionInfo& o) { o.SeiriPrevInfo.SeiriPlgPath = plugin; });
        f.setRoute("5", "1");
        QVERIFY(!allWhite(preview(f)));
        QCOMPARE(f.panel().statusText(), QString());
    }
};

QTEST_MAIN(TicketPreviewTest)
#include "ticket_preview_test.moc"
