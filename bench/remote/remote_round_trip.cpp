// The board service's round trip, measured by scripts/bench.sh on a private session bus: the
// real simulator started offscreen, then Step(1) and Step(-1) in turn, each timed from the call
// sent to its StopShown heard. Prints "<median ms> <runs>".
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QProcess>

#include "bench/remote/stop_clock.h"
#include "remote/remote_names.h"

namespace {

// Only builds the message; the caller picks how to send it, blocking for SetRoute and without
// waiting for Step.
QDBusMessage boardCall(const QString& method, const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(remote_names::kService), QLatin1String(remote_names::kBoardPath),
        QLatin1String(remote_names::kBoardInterface), method);
    call.setArguments(arguments);
    return call;
}

// Polls the condition while running the event loop, since queued signals reach their slots only
// there. Nothing sleeps between passes, so a timed wait is not rounded up to a sleep interval. The
// last check counts a condition met as time ran out.
bool waitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return done();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fputs("usage: remote_round_trip HAKOBE SETTINGS RUNS\n", stderr);
        return 2;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fputs("remote_round_trip: no session bus\n", stderr);
        return 2;
    }
    QProcess simulator;
    simulator.start(QString::fromLocal8Bit(argv[1]),
                    {QStringLiteral("--settings"), QString::fromLocal8Bit(argv[2])});
    // Text that is not a number gives 0, raised here to one run.
    const int runs = std::max(1, atoi(argv[3]));
    const auto registered = [&bus] {
        return bus.interface()->isServiceRegistered(QLatin1String(remote_names::kService)).value();
    };
    StopClock clock;
    // Connected before any call is sent, so that no StopShown answering one is missed.
    bus.connect(QLatin1String(remote_names::kService), QLatin1String(remote_names::kBoardPath),
                QLatin1String(remote_names::kBoardInterface), QStringLiteral("StopShown"), &clock,
                SLOT(stopShown(int, QString)));
    std::vector<double> ms;
    // SetRoute goes out only once the service name is owned. An error or a timeout skips the runs
    // and leaves ms empty, which ends in exit code 1.
    if (waitFor(registered, 30000) &&
        bus.call(
               boardCall(QStringLiteral("SetRoute"), {QStringLiteral("123"), QStringLiteral("2")}),
               QDBus::Block, 60000)
                .type() == QDBusMessage::ReplyMessage) {
        for (int i = 0; i < runs; ++i) {
            // Read before the call, so that only a later signal ends the wait.
            const int heard = clock.count;
            QElapsedTimer timer;
            timer.start();
            // Run 0 sends 1 and run 1 sends -1, so each pair cancels out and many runs do not walk
            // along the route.
            bus.asyncCall(boardCall(QStringLiteral("Step"), {i % 2 == 0 ? 1 : -1}));
            // A silent step ends the measuring but keeps the earlier times, so the printed count
            // can be below RUNS.
            if (!waitFor([&] { return clock.count > heard; }, 5000)) break;
            ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
    }
    simulator.kill();
    simulator.waitForFinished(5000);
    if (ms.empty()) {
        std::fputs("remote_round_trip: the simulator did not answer\n", stderr);
        return 1;
    }
    std::sort(ms.begin(), ms.end());
    // With an even count this takes the upper middle: of 4 times, index 2, the third smallest.
    std::printf("%.3f %zu\n", ms[ms.size() / 2], ms.size());
    return 0;
}
