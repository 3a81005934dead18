// The real simulator on a private session bus, driven from outside as another program of the
// user's would drive it: through QtDBus, and through hakobe-tool remote.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "remote/remote_names.h"

// Writes down each StopShown the simulator sends.
class StopRecorder : public QObject {
    Q_OBJECT
  public:
    // Rows pile up over the whole run and are not reset between tests, so a test waits for a
    // total: two after the route is set and stepped once, four after two more steps.
    QList<int> rows;
    QStringList names;

    QStringList changed;  // the properties named by each PropertiesChanged, in turn

  public slots:
    // Row and name are appended together, so the same index in both lists describes the same stop.
    void stopShown(int row, const QString& name) {
        rows.append(row);
        names.append(name);
    }
    // Only the names of properties sent with their new values are kept; the interface name and the
    // list of invalidated properties are ignored. A property that changes twice is listed twice,
    // which lets a test count its changes.
    void propertiesChanged(const QString&, const QVariantMap& properties, const QStringList&) {
        changed += properties.keys();
    }
};

namespace {

struct Run {
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

// Runs the tool to its end and blocks this process meanwhile. The simulator is a separate process
// and can still answer the tool, but signals sent to the recorder during the run reach it only
// when the event loop turns again, so checks on the recorder afterwards have to wait for them.
Run runTool(const QStringList& args, int timeoutMs = 60000) {
    QProcess tool;
    tool.start(QStringLiteral(HAKOBE_TOOL), args);
    if (!tool.waitForFinished(timeoutMs)) tool.kill();
    return {tool.exitCode(), tool.readAllStandardOutput(), tool.readAllStandardError()};
}

// Text that is not a JSON object gives an empty object. A later lookup then yields an empty string
// or zero, and the comparison fails with a readable message.
QJsonObject jsonLine(const QByteArray& text) {
    return QJsonDocument::fromJson(text.trimmed()).object();
}

// A cell the render tool prints as text, as the interface gives it: -1 for nothing shown.
QList<int> faresOf(const QJsonArray& cells) {
    QList<int> fares;
    for (const QJsonValue& cell : cells) {
        bool ok = false;
        // Blank text fails the conversion and becomes -1, while a printed zero stays 0: cells "
        // 210", "" and "0" give 210, -1 and 0.
        const int value = cell.toString().trimmed().toInt(&ok);
        fares.append(ok ? value : -1);
    }
    return fares;
}

// An integer array read as a property arrives still in its marshalled D-Bus form, so it has to be
// unpacked with qdbus_cast; the plain value conversions would not do it.
QList<int> faresOf(const QVariant& value) { return qdbus_cast<QList<int>>(value); }

// Builds the message without sending it, so that a test can either block on it through call() or
// send it with asyncCall() and go on while the answer is outstanding.
QDBusMessage boardCall(const QString& method, const QVariantList& arguments = {}) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(remote_names::kService), QLatin1String(remote_names::kBoardPath),
        QLatin1String(remote_names::kBoardInterface), method);
    call.setArguments(arguments);
    return call;
}

QString errorPrefix() { return QLatin1String(remote_names::kErrorPrefix); }

// The keys `remote state` and `remote watch` promise, each with its kind of value: a script
// reading the line finds each by its name.
void checkStateLine(const QJsonObject& line) {
    // Presence is checked before any type, with the key as the failure message, so a missing key
    // is reported by name. A failed check returns from this function only: the test is marked as
    // failed, but its caller carries on with the next line.
    for (const char* key : {"route", "section", "row", "name", "fares", "backlight", "lateNight",
                            "cleared", "announcements"}) {
        QVERIFY2(line.contains(QLatin1String(key)), key);
    }
    QVERIFY(line[QStringLiteral("route")].isString());
    QVERIFY(line[QStringLiteral("section")].isDouble());
    QVERIFY(line[QStringLiteral("row")].isDouble());
    QVERIFY(line[QStringLiteral("name")].isString());
    const QJsonArray fares = line[QStringLiteral("fares")].toArray();
    // A value that is not an array turns into an empty one and fails here, before the loop could
    // pass by having nothing to look at.
    QCOMPARE(fares.size(), 40);
    for (const QJsonValue& fare : fares) {
        QVERIFY(fare.isDouble());
        QVERIFY(fare.toInt() >= -1);
    }
    QVERIFY((QStringList{QStringLiteral("off"), QStringLiteral("on1"), QStringLiteral("on2")})
                .contains(line[QStringLiteral("backlight")].toString()));
    QVERIFY(line[QStringLiteral("lateNight")].isBool());
    QVERIFY(line[QStringLiteral("cleared")].isBool());
    QVERIFY(line[QStringLiteral("announcements")].isBool());
}

}  // namespace

// One simulator serves the whole run, and the tests depend on running in the order they are
// declared. The row carries over from one to the next: first + 1 after the lamp test, first + 3
// after two more steps, first + 2 once the watch test has stepped back. Adding, removing or moving
// a test that steps changes the rows the later ones expect.
class RemoteBus : public QObject {
    Q_OBJECT

  private:
    QDBusConnection bus = QDBusConnection::sessionBus();
    QTemporaryDir dir;
    QString settings;
    QProcess simulator;
    StopRecorder stops;
    // The row route setting shows first: the section's first stop.
    int first = 0;

    // Waits up to a minute, since an answer can be held back while the panel is busy. The wait
    // does not run the event loop, so a StopShown caused by the call may still be undelivered when
    // this returns; follow it with waitForStops().
    QDBusMessage call(const QString& method, const QVariantList& arguments = {}) {
        return bus.call(boardCall(method, arguments), QDBus::Block, 60000);
    }

    // Asks the simulator afresh on each call through the standard Properties interface, which
    // wraps the value in a D-Bus variant. A failed read gives an invalid variant, which toInt()
    // reads as 0 and toBool() as false.
    QVariant property(const char* name) {
        QDBusMessage get = QDBusMessage::createMethodCall(
            QLatin1String(remote_names::kService), QLatin1String(remote_names::kBoardPath),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << QLatin1String(remote_names::kBoardInterface) << QLatin1String(name);
        const QDBusMessage reply = bus.call(get);
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }

    // The count is the total since the recorder was connected, not the number of new stops.
    // QTest::qWait runs the event loop between looks, and without that the recorder's slots would
    // not be called.
    bool waitForStops(qsizetype count, int ms = 10000) {
        QElapsedTimer timer;
        timer.start();
        while (stops.rows.size() < count && timer.elapsed() < ms) QTest::qWait(10);
        return stops.rows.size() >= count;
    }

  private slots:
    void initTestCase() {
        // The tests need the service name to be free at the start and then owned by their own
        // simulator. On the user's ordinary session bus a simulator already running would break
        // the first test and be driven by the others. Skipping here skips every test in the class.
        if (qgetenv("HAKOBE_TEST_BUS") != "private") {
            QSKIP(
                "needs a private session bus: run it through ctest, which starts it under "
                "dbus-run-session");
        }
        QVERIFY(bus.isConnected());
        QVERIFY(dir.isValid());
        settings = dir.filePath(QStringLiteral("sample.in4"));
        // The settings are written by a script into the temporary directory, with the build
        // directory handed over in its environment. If the script fails, the tests that depend on
        // the file are not run.
        QProcess write;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HAKOBE_BUILD_DIR"), QStringLiteral(HAKOBE_BUILD_DIR));
        write.setProcessEnvironment(env);
        write.setWorkingDirectory(QStringLiteral(HAKOBE_SOURCE_DIR));
        write.start(
            QStringLiteral("bash"),
            {QStringLiteral(HAKOBE_SOURCE_DIR "/scripts/write-sample-settings.sh"), settings});
        QVERIFY(write.waitForFinished(60000));
        QVERIFY2(write.exitCode() == 0, write.readAllStandardError().constData());
    }

    // Before the simulator runs: nothing to call.
    void stateWithoutASimulatorExitsTwo() {
        const Run run = runTool({QStringLiteral("remote"), QStringLiteral("state")});
        // Exit code 2 means there was no simulator to ask, while 1, in the tests below, means the
        // simulator refused. Standard output stays empty here, so a script has no JSON line to
        // misread.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.errors.contains("no simulator is running"), run.errors.constData());
        QCOMPARE(run.output, QByteArray());
    }

    void theSimulatorComesOnTheBus() {
        simulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        simulator.start(QStringLiteral(HAKOBE_PROGRAM), {QStringLiteral("--settings"), settings});
        QVERIFY(simulator.waitForStarted());
        // A started process is not yet on the bus, so the name is polled for up to 30 seconds
        // before anything is called.
        QTRY_VERIFY_WITH_TIMEOUT(
            bus.interface()->isServiceRegistered(QLatin1String(remote_names::kService)), 30000);
        // Connected before any route is set, so that the route's first stop is the first entry in
        // the recorder; the next tests read it at index 0.
        QVERIFY(bus.connect(QLatin1String(remote_names::kService),
                            QLatin1String(remote_names::kBoardPath),
                            QLatin1String(remote_names::kBoardInterface),
                            QStringLiteral("StopShown"), &stops, SLOT(stopShown(int, QString))));
        QVERIFY(bus.connect(
            QLatin1String(remote_names::kService), QLatin1String(remote_names::kBoardPath),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"),
            &stops, SLOT(propertiesChanged(QString, QVariantMap, QStringList))));
    }

    void aStepBeforeARouteIsRefusedForWantOfOne() {
        // Relies on no earlier test having set a route. The D-Bus error name carries the full
        // prefix, while the tool prints only the last part, "NoRoute", in its JSON and puts the
        // message on standard error.
        const QDBusMessage reply = call(QStringLiteral("Step"), {1});
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        QCOMPARE(reply.errorName(), errorPrefix() + QStringLiteral("NoRoute"));
        QCOMPARE(reply.errorMessage(), QStringLiteral("系統が設定されていません。"));
        const Run run = runTool({QStringLiteral("remote"), QStringLiteral("step")});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(jsonLine(run.output)[QStringLiteral("error")].toString(),
                 QStringLiteral("NoRoute"));
        QVERIFY2(run.errors.contains(QStringLiteral("系統が設定されていません").toUtf8()),
                 run.errors.constData());
    }

    // The route's lamp test holds the panel for three seconds: a step sent meanwhile is
    // answered after the route setting and shows its stop after the route's first.
    void aStepDuringTheLampTestIsCarriedOutAfterIt() {
        QStringList answered;
        // Sent without blocking, so that the step can go out while this call is still unanswered.
        // Both watchers append to one list, which records the order of the answers.
        QDBusPendingCallWatcher route(bus.asyncCall(
            boardCall(QStringLiteral("SetRoute"), {QStringLiteral("123"), QStringLiteral("2")}),
            60000));
        connect(&route, &QDBusPendingCallWatcher::finished, this,
                [&answered] { answered << QStringLiteral("route"); });
        // 800 ms falls well inside the three seconds of the lamp test: the route call must still
        // be open and no stop shown, otherwise the step below would not be sent during the test.
        QTest::qWait(800);
        QVERIFY(answered.isEmpty());
        QCOMPARE(stops.rows, QList<int>{});
        QDBusPendingCallWatcher step(bus.asyncCall(boardCall(QStringLiteral("Step"), {1}), 60000));
        connect(&step, &QDBusPendingCallWatcher::finished, this,
                [&answered] { answered << QStringLiteral("step"); });
        QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 2, 20000);
        QCOMPARE(answered, (QStringList{QStringLiteral("route"), QStringLiteral("step")}));
        QVERIFY2(!route.isError(), qPrintable(route.error().message()));
        QVERIFY2(!step.isError(), qPrintable(step.error().message()));
        QVERIFY(waitForStops(2));
        // The section's first stop, then the next.
        first = stops.rows[0];
        // The first row depends on the settings, so it is learned here and later tests count from
        // it. If it is 1, the recorder must hold 1 and 2: one stop from setting the route, one
        // from the step.
        QVERIFY(first >= 1);
        QCOMPARE(stops.rows, (QList<int>{first, first + 1}));
        QCOMPARE(property("Row").toInt(), first + 1);
        QCOMPARE(property("Route").toString(), QStringLiteral("123"));
        QCOMPARE(property("Section").toInt(), 2);
    }

    // Three stops on from the first, the board shows what the render tool shows there.
    void threeStopsOnTheBoardShowsWhatRenderShows() {
        // A step of two from first + 1 ends at first + 3 and sends StopShown for each stop on the
        // way, so the total rises from two to four.
        const QDBusMessage reply = call(QStringLiteral("Step"), {2});
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
        QVERIFY(waitForStops(4));
        QCOMPARE(stops.rows, (QList<int>{first, first + 1, first + 2, first + 3}));

        // The render tool starts from the section's first stop, so its three steps match the one
        // step of the previous test plus the two made here.
        const Run render =
            runTool({QStringLiteral("render"), QStringLiteral("--settings"), settings,
                     QStringLiteral("--route"), QStringLiteral("123"), QStringLiteral("--section"),
                     QStringLiteral("2"), QStringLiteral("--steps"), QStringLiteral("3")});
        QCOMPARE(render.exitCode, 0);
        const QJsonObject shown = jsonLine(render.output);
        const QList<int> expected = faresOf(shown[QStringLiteral("cells")].toArray());
        QCOMPARE(expected.size(), 40);
        // Two boards with nothing on them would compare equal and prove nothing.
        QVERIFY(expected.count(-1) < 40);  // the stop shows some fares to compare

        QCOMPARE(faresOf(property("Fares")), expected);
        QCOMPARE(property("StopName").toString(), shown[QStringLiteral("chimei")].toString());
        QCOMPARE(stops.names.last(), shown[QStringLiteral("chimei")].toString());

        const Run state = runTool({QStringLiteral("remote"), QStringLiteral("state")});
        QCOMPARE(state.exitCode, 0);
        const QJsonObject line = jsonLine(state.output);
        checkStateLine(line);
        QCOMPARE(line[QStringLiteral("route")].toString(), QStringLiteral("123"));
        QCOMPARE(line[QStringLiteral("section")].toInt(), 2);
        QCOMPARE(line[QStringLiteral("row")].toInt(), first + 3);
        QCOMPARE(line[QStringLiteral("name")].toString(),
                 shown[QStringLiteral("chimei")].toString());
        // Here the fares are JSON numbers with -1 for blank, unlike the render tool's text cells,
        // so they are read directly.
        QList<int> fares;
        for (const QJsonValue& fare : line[QStringLiteral("fares")].toArray())
            fares << fare.toInt();
        QCOMPARE(fares, expected);
        QVERIFY(line.contains(QStringLiteral("backlight")));
        QCOMPARE(line[QStringLiteral("lateNight")].toBool(), false);
        QCOMPARE(line[QStringLiteral("cleared")].toBool(), false);
        QVERIFY(line.contains(QStringLiteral("announcements")));
    }

    // While the display is cleared, stepping is locked: the call is refused and says so.
    void anActionOnADisabledControlIsRefusedWithItsReason() {
        // DisplayClear works as a toggle: this call clears the display, and the tool's clear at
        // the end of the test brings it back, leaving stepping unlocked for the tests that follow.
        QCOMPARE(call(QStringLiteral("DisplayClear")).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(property("DisplayCleared").toBool(), true);
        const QDBusMessage reply = call(QStringLiteral("Step"), {1});
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        QCOMPARE(reply.errorName(), errorPrefix() + QStringLiteral("ControlDisabled"));
        QCOMPARE(reply.errorMessage(), QStringLiteral("そのボタンはいま押せません。"));
        const Run run = runTool({QStringLiteral("remote"), QStringLiteral("step")});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(jsonLine(run.output)[QStringLiteral("error")].toString(),
                 QStringLiteral("ControlDisabled"));
        // Neither refused step, by D-Bus or by the tool, moved the row.
        QCOMPARE(property("Row").toInt(), first + 3);

        const Run clear = runTool({QStringLiteral("remote"), QStringLiteral("clear")});
        QCOMPARE(clear.exitCode, 0);
        QCOMPARE(property("DisplayCleared").toBool(), false);
    }

    void theToolsWordsReachTheBoard() {
        // Drops the names gathered by earlier tests, so that the counts below come from this
        // test's changes alone. Switching late night on and then off must give at least two.
        stops.changed.clear();
        QCOMPARE(runTool({QStringLiteral("remote"), QStringLiteral("night"), QStringLiteral("on")})
                     .exitCode,
                 0);
        QCOMPARE(property("LateNight").toBool(), true);
        QCOMPARE(runTool({QStringLiteral("remote"), QStringLiteral("night"), QStringLiteral("off")})
                     .exitCode,
                 0);
        QCOMPARE(property("LateNight").toBool(), false);
        QCOMPARE(
            runTool({QStringLiteral("remote"), QStringLiteral("backlight"), QStringLiteral("on2")})
                .exitCode,
            0);
        QCOMPARE(property("Backlight").toString(), QStringLiteral("on2"));
        // A listener hears of each change without polling.
        QTRY_VERIFY(stops.changed.count(QStringLiteral("LateNight")) >= 2);
        QTRY_VERIFY(stops.changed.contains(QStringLiteral("Backlight")));
        // An argument out of range is refused by name with exit code 1, in the same way as a
        // disabled control.
        const Run scroll = runTool({QStringLiteral("remote"), QStringLiteral("scroll"),
                                    QStringLiteral("5000"), QStringLiteral("0")});
        QCOMPARE(scroll.exitCode, 1);
        QCOMPARE(jsonLine(scroll.output)[QStringLiteral("error")].toString(),
                 QStringLiteral("OutOfRange"));
    }

    void watchPrintsALinePerStopShown() {
        QProcess watch;
        watch.start(QStringLiteral(HAKOBE_TOOL),
                    {QStringLiteral("remote"), QStringLiteral("watch")});
        QVERIFY(watch.waitForStarted());
        // The tool listens once it has found the simulator; a stop shown before then is not
        // its to print.
        QTest::qWait(1500);
        // The recorder still holds the stops of earlier tests, so the wait is for one more than it
        // has now.
        const qsizetype before = stops.rows.size();
        QCOMPARE(runTool({QStringLiteral("remote"), QStringLiteral("back")}).exitCode, 0);
        QVERIFY(waitForStops(before + 1));
        // Waits for a whole line, since reading sooner could return part of the JSON.
        QTRY_VERIFY_WITH_TIMEOUT(watch.canReadLine(), 10000);
        const QJsonObject line = jsonLine(watch.readLine());
        checkStateLine(line);
        // One step back from first + 3, where the earlier tests left the board.
        QCOMPARE(line[QStringLiteral("row")].toInt(), first + 2);
        QCOMPARE(line[QStringLiteral("name")].toString(), stops.names.last());
        watch.terminate();
        QVERIFY(watch.waitForFinished(5000));
    }

    // A second simulator, with a settings file of its own, starts and keeps running while the
    // first keeps the name and goes on answering (what it says on its panel is checked in
    // second_simulator_test.cpp, where the panel can be read).
    void aSecondSimulatorLeavesTheNameToTheFirst() {
        const QString service = QLatin1String(remote_names::kService);
        // The owner is the unique name the bus gave the first simulator's connection. Comparing it
        // later shows that the same process holds the service name; checking only that the name is
        // registered would also pass if the second had taken it over.
        const QString owner = bus.interface()->serviceOwner(service).value();
        QVERIFY(!owner.isEmpty());
        // Each simulator works on its own copy, so the two do not share a settings file.
        const QString secondSettings = dir.filePath(QStringLiteral("second.in4"));
        QVERIFY(QFile::copy(settings, secondSettings));
        QProcess second;
        second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        second.start(QStringLiteral(HAKOBE_PROGRAM),
                     {QStringLiteral("--settings"), secondSettings});
        QVERIFY(second.waitForStarted());
        // Long enough for its start-up to reach the bus.
        QTest::qWait(4000);
        // Finding the name taken must not make the second simulator quit.
        QCOMPARE(second.state(), QProcess::Running);
        QCOMPARE(bus.interface()->serviceOwner(service).value(), owner);
        // The row left by the watch test is still there, so the first simulator goes on answering
        // with its state unchanged.
        QCOMPARE(property("Row").toInt(), first + 2);
        second.kill();
        QVERIFY(second.waitForFinished(5000));
    }

    // Runs after failed tests too, so the simulator does not outlive the run. When the tests were
    // skipped or it failed to start, there is nothing to stop.
    void cleanupTestCase() {
        if (simulator.state() == QProcess::NotRunning) return;
        simulator.kill();
        simulator.waitForFinished(5000);
    }
};

// This process needs an event loop for D-Bus signals and timers but shows no window of its own, so
// a core application is enough.
QTEST_GUILESS_MAIN(RemoteBus)
#include "remote_bus_test.moc"
