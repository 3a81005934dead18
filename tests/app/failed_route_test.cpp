// A route setting whose file does not load: the board goes on with the route it shows, and the
// page the operator used goes back to that route, so that the panel and the board agree.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "control/widgets/frmctl.h"
#include "tests/app/hakobe_fixture.h"

namespace {

constexpr int kNone = -1;  // no route set before the failing one

// Enters a route and section on a page: the keypad, or the digit lists one digit a list.
void enter(HakobeFixture& f, int page, const QString& route, const QString& section) {
    if (page == 1) {
        f.typeOnKeypad(10, route);
        f.typeOnKeypad(11, section);
        return;
    }
    f.panel().ensureDigitLists();
    for (qsizetype j = 0; j < route.size(); ++j) {
        f.selectDigit(f.panel().List2[j], route[j].digitValue());
    }
    for (qsizetype j = 0; j < section.size(); ++j) {
        f.selectDigit(f.panel().List3[j], section[j].digitValue());
    }
}

}  // namespace

class FailedRouteTest : public QObject {
    Q_OBJECT

  private slots:
    void thePageGoesBackToTheRouteTheBoardShows_data() {
        QTest::addColumn<int>("setOn");  // the page of the successful setting, or kNone
        QTest::addColumn<int>("failOn");
        QTest::addColumn<QString>("route");  // what the failing page reads afterwards
        QTest::addColumn<QString>("section");
        QTest::newRow("none, keypad") << kNone << 1 << ""
                                      << "";
        QTest::newRow("none, lists") << kNone << 0 << ""
                                     << "";
        QTest::newRow("keypad, keypad") << 1 << 1 << "123"
                                        << "2";
        QTest::newRow("keypad, lists") << 1 << 0 << "00123"
                                       << "002";
        QTest::newRow("lists, keypad") << 0 << 1 << "00123"
                                       << "2";
        QTest::newRow("lists, lists") << 0 << 0 << "00123"
                                      << "002";
    }
    void thePageGoesBackToTheRouteTheBoardShows() {
        QFETCH(int, setOn);
        QFETCH(int, failOn);
        QFETCH(QString, route);
        QFETCH(QString, section);

        HakobeFixture f;
        f.writeRoute(123, 6);
        f.writeRoute(124, 1);  // too few stops for any section
        if (setOn != kNone) {
            enter(f, setOn, setOn == 1 ? "123" : "00123", setOn == 1 ? "2" : "002");
            f.click(f.panel().Command1[setOn]);
            QVERIFY(f.messages.shown.isEmpty());
        }
        const QString routeText = f.fares().RouteText;
        const int16_t startSection = f.fares().StartSection;

        enter(f, failOn, failOn == 1 ? "124" : "00124", failOn == 1 ? "1" : "001");
        f.click(f.panel().Command1[failOn]);

        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.panel().routeInput(failOn), route);
        QCOMPARE(f.panel().sectionInput(failOn), section);
        // The route values the stop display reads are the board's again.
        QCOMPARE(f.fares().RouteText, routeText);
        QCOMPARE(f.fares().StartSection, startSection);
        if (setOn == kNone) return;

        // Stepping goes on from the section the board was set from: cell 1 keeps its 0.
        f.click(f.panel().Command2[1]);
        QCOMPARE(describe(f.value(1)), QString("n:0"));
        QCOMPARE(describe(f.value(2)), describe(plainFare(3, 2)));
        // The page as it reads now sets the route the board shows.
        f.sound.plays.clear();
        f.click(f.panel().Command1[failOn]);
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.fares().DataPos, int16_t{1});
        QCOMPARE(f.system().shownChimei(), stopName(2));
    }

    // Only the page that was used changes; the restored digits make no sound.
    void theOtherPageAndTheSoundsAreLeftAlone() {
        HakobeFixture f;
        f.writeRoute(123, 6);
        f.setRoute("123", "2");
        enter(f, 0, "00777", "003");
        f.typeOnKeypad(10, "9");
        f.typeOnKeypad(11, "4");
        f.sound.plays.clear();

        f.click(f.panel().Command1[1]);

        QCOMPARE(f.panel().Label2[0]->text(), QString("123"));
        QCOMPARE(f.panel().Label2[2]->text(), QString("2"));
        QCOMPARE(f.panel().routeInput(0), QString("00777"));
        QCOMPARE(f.panel().sectionInput(0), QString("003"));
        // The route-setting sound only.
        QCOMPARE(f.sound.plays.size(), std::size_t{1});
    }
};

QTEST_MAIN(FailedRouteTest)
#include "failed_route_test.moc"
