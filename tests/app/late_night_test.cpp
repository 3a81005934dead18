// 深夜料金 on the panel: switching it shows the stop on the board again at once, with the fares
// of the new state, without the step sound and without starting the name's scroll again.

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "board/widgets/form1.h"
#include "board/widgets/s_degit.h"
#include "control/widgets/frmctl.h"
#include "platform/cp932.h"
#include "platform/runtime_error.h"
#include "stopname/widgets/chimei_ctl_a.h"
#include "tests/app/hakobe_fixture.h"
#include "tests/control/fare_bytes.h"

namespace {

using Phase = chimei::ChimeiScroll::Phase;

// Cells 1 to 5 as the checks print them.
QStringList firstCells(HakobeFixture& f) {
    QStringList cells;
    for (int i = 1; i <= 5; ++i) cells << describe(f.value(i));
    return cells;
}

QStringList fares(int row, int factor) {
    QStringList cells;
    for (int i = 1; i <= 5; ++i) {
        cells << describe(static_cast<int16_t>(factor * plainFare(row, i)));
    }
    return cells;
}

}  // namespace

class LateNightTest : public QObject {
    Q_OBJECT

  private slots:
    void theSwitchShowsTheStopAtOnce() {
        HakobeFixture f;
        f.writeRoute(3, 4);
        // The position in the route in cell 5, which the switch does not double.
        f.editOptions([](OptionInfo& o) {
            o.DegitOptInfo.InfoOrderUse = 1;
            o.DegitOptInfo.InfoOrderCell = 4;
        });
        f.setRoute("3", "1");
        f.click(f.panel().Command2[1]);
        f.sound.plays.clear();
        f.pump.log.clear();

        f.click(f.panel().Check2);

        QStringList night = fares(2, 2);
        night[4] = "n:2";
        QCOMPARE(firstCells(f), night);
        QCOMPARE(describe(f.value(40)), describe(static_cast<int16_t>(2 * plainFare(2, 40))));
        QVERIFY(f.sound.plays.empty());
        // As a stop is shown: the events run once before the name.
        QCOMPARE(f.pump.log, QStringList{"events"});
        QCOMPARE(f.system().shownChimei(), stopName(2));

        f.click(f.panel().Check2);
        QStringList day = fares(2, 1);
        day[4] = "n:2";
        QCOMPARE(firstCells(f), day);
        QVERIFY(f.messages.shown.isEmpty());
    }

    void aScrollingNameGoesOnWhereItIs() {
        HakobeFixture f;
        const QString longName = QStringLiteral("中央公園東口前停留所");
        QByteArray bytes;
        fare_bytes::appendInt16(bytes, 2);
        for (int e = 1; e <= 2; ++e) {
            bytes += fare_bytes::record(*cp932::encode(longName), e,
                                        [e](int k) { return plainFare(e, k); });
        }
        fare_bytes::writeFile(f.farePath("8.hy3"), bytes);
        f.system().chimei().SetScrollStartWait(0);
        f.system().chimei().SetSpeed(20);  // 200 pixels a second
        f.setRoute("8", "1");
        QTRY_VERIFY(f.system().chimei().StripPos().y() < -5);
        const QPoint before = f.system().chimei().StripPos();

        f.click(f.panel().Check2);

        QCOMPARE(describe(f.value(3)), describe(static_cast<int16_t>(2 * plainFare(1, 3))));
        // Started again it would stand at the top, waiting.
        QCOMPARE(f.system().chimei().ScrollPhase(), Phase::Moving);
        QVERIFY(f.system().chimei().StripPos().y() <= before.y());
    }

    void nothingBeforeARouteDuringTheLampTestOrWhileCleared() {
        HakobeFixture f;
        f.writeRoute(3, 4);
        const QList<DegitValue> blank = f.values();
        f.click(f.panel().Check2);
        QCOMPARE(f.values(), blank);
        QCOMPARE(f.system().shownChimei(), QString());
        QVERIFY(f.pump.log.isEmpty());
        f.click(f.panel().Check2);

        f.setRoute("3", "1");
        // A second route setting: its lamp test stays lit.
        bool litThroughout = true;
        f.pump.onBlock = [&](int) {
            f.system().route().ShowStopAgain();
            for (int i = 1; i <= 40; ++i) {
                litThroughout &= f.shown(i) == QString(f.board().Degit[i]->Keta(), u'8');
            }
            litThroughout &= f.system().shownChimei() == QStringLiteral("系統設定");
        };
        f.setRoute("3", "2");
        f.pump.onBlock = nullptr;
        QVERIFY(litThroughout);

        // The switch is locked while the display is cleared; nothing shows it anyway.
        f.click(f.panel().Check1);
        const QList<DegitValue> cleared = f.values();
        f.system().route().ShowStopAgain();
        QCOMPARE(f.values(), cleared);
        QCOMPARE(f.system().shownChimei(), QString());
    }

    // A doubled fare past 16 bits is reported as a step reports it; the program goes on.
    void anOverflowIsReported() {
        HakobeFixture f;
        f.writeRoute(3, 4, [](int e, int k) -> int16_t {
            return e == 1 && k == 7 ? int16_t{16384} : plainFare(e, k);
        });
        f.setRoute("3", "1");

        f.click(f.panel().Check2);

        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].text, RuntimeError(err::Overflow).description());
        QCOMPARE(describe(f.value(6)), describe(static_cast<int16_t>(2 * plainFare(1, 6))));
        f.click(f.panel().Command2[1]);
        QCOMPARE(describe(f.value(7)), describe(static_cast<int16_t>(2 * plainFare(2, 7))));
    }
};

QTEST_MAIN(LateNightTest)
#include "late_night_test.moc"
