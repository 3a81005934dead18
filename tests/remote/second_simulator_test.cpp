// A simulator started while another holds the board's name on the session bus: it runs without
// the service, says so once on its panel's status line, and leaves the name to the first. The
// first is a connection of the test's own holding the name, so that the second is the whole
// simulator in this process and its status line can be read.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QPushButton>
#include <QtTest>

#include "app/remote_link.h"
#include "control/widgets/frmctl.h"
#include "remote/remote_names.h"
#include "tests/app/hakobe_fixture.h"

class SecondSimulator : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        if (qgetenv("HAKOBE_TEST_BUS") != "private") {
            QSKIP(
                "needs a private session bus: run it through ctest, which starts it under "
                "dbus-run-session");
        }
        QVERIFY(QDBusConnection::sessionBus().isConnected());
    }

    void startsWithoutTheServiceAndSaysSoOnce() {
        QDBusConnection first =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("first"));
        QVERIFY(first.isConnected());
        const QString service = QLatin1String(remote_names::kService);
        QVERIFY(first.registerService(service));

        HakobeFixture f;
        f.writeRoute(12, 4);
        RemoteLink link(f.system());
        link.start();

        const QString said =
            QStringLiteral("外部からの操作は使えません：別のハコベが %1 を使用中です").arg(service);
        QCOMPARE(f.panel().statusText(), said);
        QDBusConnection bus = QDBusConnection::sessionBus();
        QCOMPARE(bus.interface()->serviceOwner(service).value(), first.baseService());
        QCOMPARE(bus.objectRegisteredAt(QLatin1String(remote_names::kBoardPath)), nullptr);

        // Route setting clears the line; the simulator goes on without the service and does
        // not say it again at each stop.
        f.setRoute(QStringLiteral("12"), QStringLiteral("1"));
        QCOMPARE(f.panel().statusText(), QString());
        f.click(f.panel().Command2[1]);
        QCOMPARE(f.fares().DataPos, int16_t{1});
        QCOMPARE(f.panel().statusText(), QString());
        QVERIFY(f.messages.shown.isEmpty());

        first.unregisterService(service);
        QDBusConnection::disconnectFromBus(QStringLiteral("first"));
    }

    // The name free, the same start puts the board on the bus and says nothing.
    void withTheNameFreeTheServiceIsThereAndNothingIsSaid() {
        HakobeFixture f;
        RemoteLink link(f.system());
        link.start();
        QCOMPARE(f.panel().statusText(), QString());
        QDBusConnection bus = QDBusConnection::sessionBus();
        QCOMPARE(bus.interface()->serviceOwner(QLatin1String(remote_names::kService)).value(),
                 bus.baseService());
        QVERIFY(bus.objectRegisteredAt(QLatin1String(remote_names::kBoardPath)) != nullptr);
    }
};

QTEST_MAIN(SecondSimulator)
#include "second_simulator_test.moc"
