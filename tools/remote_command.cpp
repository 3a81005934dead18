// hakobe-tool remote: drives the running simulator over the session bus with the run files'
// action words, and reads what its board shows.
#include <cstdio>
#include <functional>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QVariantMap>

#include "control/operator_actions.h"
#include "remote/remote_names.h"
#include "tools/command.h"
#include "tools/json.h"
#include "tools/stop_printer.h"

namespace {

constexpr const char* kUsage =
    "remote route R S | step [N] | back [N] | announce next|back|stop | backlight off|on1|on2 | "
    "night on|off | clear | scroll SPEED WAIT | options | state | watch";

// Exit codes of this subcommand.
constexpr int kDone = 0;
// Also the result of bus errors that do not come from the simulator itself, such as a reply that
// does not arrive in time.
constexpr int kRefused = 1;
// Returned when the service is not on the bus at the start, disappears during a call or a watch,
// or cannot be listened to.
constexpr int kNoSimulator = 2;

QString service() { return QLatin1String(remote_names::kService); }
QString path() { return QLatin1String(remote_names::kBoardPath); }
QString interfaceName() { return QLatin1String(remote_names::kBoardInterface); }

// A method and its arguments, from the words after "remote".
struct RemoteCall {
    QString method;
    QVariantList arguments;
};

// On failure value is overwritten with 0, so a caller has to check the result before using it.
bool toInt(const QString& text, int& value) {
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}

// The call the words name, or the problem to report.
QString parseCall(const QStringList& args, RemoteCall& call) {
    // value() gives an empty string past the end, so a word without an argument can be read here
    // before the count is checked.
    const QString word = args.value(0);
    const QString argument = args.value(1);
    const qsizetype count = args.size();
    if (word == QLatin1String("route")) {
        if (count != 3) return QStringLiteral("route takes a route and a section");
        // Route and section travel as text, so leading zeros survive.
        call = {QStringLiteral("SetRoute"), {args[1], args[2]}};
    } else if (word == QLatin1String("step") || word == QLatin1String("back")) {
        // Without a number the count stays 1. The sign comes from the word alone, so a negative
        // number is refused: "back 3" sends Step(-3), "step" sends Step(1), "step -2" is a usage
        // error.
        int stops = 1;
        if (count > 2 || (count == 2 && (!toInt(argument, stops) || stops < 0))) {
            return word + QStringLiteral(" takes a count of stops");
        }
        call = {QStringLiteral("Step"), {word == QLatin1String("back") ? -stops : stops}};
    } else if (word == QLatin1String("scroll")) {
        int speed = 0, wait = 0;
        if (count != 3 || !toInt(args[1], speed) || !toInt(args[2], wait)) {
            return QStringLiteral("scroll takes a speed and a wait");
        }
        call = {QStringLiteral("Scroll"), {speed, wait}};
    } else {
        const OperatorActionEntry* entry = findOperatorAction(word, argument);
        // The lookup sees two words at most, so the count catches the rest: "clear" must be one
        // word and "night on" two, while "night on now" is refused although its first two words
        // may match.
        if (!entry || count != (argument.isEmpty() ? 1 : 2)) {
            return QStringLiteral("unknown action: ") + args.join(u' ');
        }
        // The table may know actions that have no bus call here; they fall to the default and are
        // reported like unknown words.
        switch (entry->action) {
            case OperatorAction::AnnounceNext:
            case OperatorAction::AnnounceBack:
            case OperatorAction::AnnounceStop:
                call = {QStringLiteral("Announce"), {argument}};
                break;
            case OperatorAction::BacklightOff:
            case OperatorAction::BacklightOn1:
            case OperatorAction::BacklightOn2:
                call = {QStringLiteral("Backlight"), {argument}};
                break;
            // Both words share one method, which takes a boolean: "night on" sends true, "night
            // off" false.
            case OperatorAction::LateNightOn:
            case OperatorAction::LateNightOff:
                call = {QStringLiteral("LateNight"),
                        {entry->action == OperatorAction::LateNightOn}};
                break;
            case OperatorAction::DisplayClear:
                call = {QStringLiteral("DisplayClear"), {}};
                break;
            case OperatorAction::OpenOptions:
                call = {QStringLiteral("OpenOptions"), {}};
                break;
            default:
                return QStringLiteral("unknown action: ") + args.join(u' ');
        }
    }
    return {};
}

// An array inside a D-Bus variant can arrive still marshalled, as a QDBusArgument, and must then
// be unpacked by qdbus_cast. A missing property is an invalid QVariant and gives an empty list.
QList<int> intList(const QVariant& value) {
    if (value.canConvert<QDBusArgument>()) return qdbus_cast<QList<int>>(value);
    return value.value<QList<int>>();
}

// The properties as one JSON object, in the documented order.
Json stateJson(const QVariantMap& p) {
    // A property absent from the map does not fail: it becomes an empty string, 0, false or an
    // empty list.
    Json::Array fares;
    for (int fare : intList(p.value(QStringLiteral("Fares")))) fares.emplace_back(fare);
    return Json::object({
        {"route", p.value(QStringLiteral("Route")).toString()},
        {"section", p.value(QStringLiteral("Section")).toInt()},
        {"row", p.value(QStringLiteral("Row")).toInt()},
        {"name", p.value(QStringLiteral("StopName")).toString()},
        {"fares", Json(std::move(fares))},
        {"backlight", p.value(QStringLiteral("Backlight")).toString()},
        {"lateNight", p.value(QStringLiteral("LateNight")).toBool()},
        {"cleared", p.value(QStringLiteral("DisplayCleared")).toBool()},
        {"announcements", p.value(QStringLiteral("AnnouncementsAvailable")).toBool()},
        {"announcementPosition", p.value(QStringLiteral("AnnouncementPosition")).toInt()},
    });
}

// Every property, or an error reply.
QDBusMessage getAll(const QDBusConnection& bus) {
    // GetAll of the standard Properties interface brings the state in one reply instead of one
    // call for each property. Callers must check the reply's type before reading its arguments.
    QDBusMessage get = QDBusMessage::createMethodCall(
        service(), path(), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("GetAll"));
    get << interfaceName();
    return bus.call(get);
}

// Reports an error reply twice, as text on standard error and as JSON on standard output. The
// simulator's own prefix is cut from the error name; a name without that prefix is printed whole.
int refused(const QDBusMessage& reply) {
    QString name = reply.errorName();
    const QString prefix = QLatin1String(remote_names::kErrorPrefix);
    if (name.startsWith(prefix)) name = name.mid(prefix.size());
    std::fprintf(stderr, "hakobe-tool: %s (%s)\n", reply.errorMessage().toLocal8Bit().constData(),
                 name.toLocal8Bit().constData());
    printJsonLine(Json::object({{"error", name}, {"message", reply.errorMessage()}}));
    return kRefused;
}

int printState(const QDBusConnection& bus) {
    const QDBusMessage reply = getAll(bus);
    if (reply.type() == QDBusMessage::ErrorMessage) return refused(reply);
    printJsonLine(stateJson(qdbus_cast<QVariantMap>(reply.arguments().value(0))));
    return kDone;
}

// Prints the state at each stop shown, until interrupted or the simulator ends.
int watch(const QDBusConnection& bus) {
    QDBusServiceWatcher gone(service(), bus, QDBusServiceWatcher::WatchForUnregistration);
    // The exit code given here is what exec() returns at the end of this function, so a simulator
    // that ends makes the watch finish with kNoSimulator.
    QObject::connect(&gone, &QDBusServiceWatcher::serviceUnregistered, &gone, [] {
        std::fputs("hakobe-tool: the simulator has ended\n", stderr);
        QCoreApplication::exit(kNoSimulator);
    });
    // The state is asked for afresh on each call rather than built from the signal's arguments. An
    // error reply is printed but its code is dropped, so watching goes on. The flush matters when
    // the output is a pipe, where lines would otherwise wait in the buffer.
    StopPrinter printer([&bus] {
        printState(bus);
        std::fflush(stdout);
    });
    // connect() is not const, so it is called on a copy, which refers to the same underlying
    // connection.
    if (!QDBusConnection(bus).connect(service(), path(), interfaceName(),
                                      QStringLiteral("StopShown"), &printer,
                                      SLOT(stopShown(int, QString)))) {
        std::fputs("hakobe-tool: cannot listen to the simulator\n", stderr);
        return kNoSimulator;
    }
    return QCoreApplication::exec();
}

int runRemote(const QStringList& args) {
    if (args.isEmpty()) return usageError(kUsage);
    const QString word = args[0];
    RemoteCall call;
    // The words are checked before the bus is touched, so a usage error is reported even when no
    // simulator runs. "state" and "watch" have no RemoteCall and leave call empty.
    if (word != QLatin1String("state") && word != QLatin1String("watch")) {
        if (const QString problem = parseCall(args, call); !problem.isEmpty()) {
            return usageError(kUsage, problem);
        }
    } else if (args.size() != 1) {
        return usageError(kUsage, word + QStringLiteral(" takes no arguments"));
    }

    // QCoreApplication keeps a reference to argc and uses argv, so these locals are declared
    // before app and outlive it.
    int argc = 1;
    char name[] = "hakobe-tool";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The order of the tests matters: interface() is null on a connection that is not open.
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(service())) {
        std::fprintf(stderr,
                     "hakobe-tool: no simulator is running (%s is not on the session bus)\n",
                     remote_names::kService);
        return kNoSimulator;
    }
    if (word == QLatin1String("state")) return printState(bus);
    if (word == QLatin1String("watch")) return watch(bus);

    QDBusMessage message =
        QDBusMessage::createMethodCall(service(), path(), interfaceName(), call.method);
    message.setArguments(call.arguments);
    // A route setting's lamp test, and the calls in line before it, take some seconds.
    const QDBusMessage reply = bus.call(message, QDBus::Block, 60000);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        // Errors without the simulator's prefix come from the bus or from Qt and get no JSON line.
        // ServiceUnknown means the simulator left after the check above, so it counts as not
        // running rather than as a refusal.
        if (!reply.errorName().startsWith(QLatin1String(remote_names::kErrorPrefix))) {
            std::fprintf(stderr, "hakobe-tool: %s\n",
                         reply.errorMessage().toLocal8Bit().constData());
            return reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
                       ? kNoSimulator
                       : kRefused;
        }
        return refused(reply);
    }
    // A call that succeeds prints nothing; the exit code alone tells of it.
    return kDone;
}

const CommandRegistration registration{"remote", kUsage, runRemote};

}  // namespace
