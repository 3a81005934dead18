// hakobe-tool ticket: what a ticket plug-in declares, as the options dialog lists it, and the
// ticket it draws at one stop.
#include <cstdio>
#include <limits>
#include <optional>

#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>

#include "ticket/plugin_reader.h"
#include "ticket/seiriken_host.h"
#include "ticket/ticket_drawing.h"
#include "tools/command.h"
#include "tools/json.h"
#include "tools/offscreen_platform.h"

namespace {

constexpr const char* kUsage =
    "ticket PLUGIN.4SP [--chimei T] [--date D] [--time T] [--route N] [--seiri N] [--pos N] "
    "[--corp I] [--png OUT.png]";

struct TicketOptions {
    QString plugin;
    TicketValues values;
    QString pngPath;
};

// Parses as 64 bits first and then checks the range of T, since the cast alone would wrap: for
// int16_t, 40000 parses but exceeds 32767 and gives nullopt, where a cast would yield -25536. Text
// that is not a whole decimal number gives nullopt too.
template <typename T>
std::optional<T> parseInteger(const QString& word) {
    bool ok = false;
    const qlonglong value = word.toLongLong(&ok);
    if (!ok || value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) {
        return std::nullopt;
    }
    return static_cast<T>(value);
}

// Fills options from the words, or gives the problem to report.
QString parseOptions(const QStringList& args, TicketOptions& options) {
    // Read once, so the default date and time belong to the same instant even around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    options.values.chimei = QStringLiteral("市役所前");
    options.values.date = now.toString(QStringLiteral("MM-dd-yyyy"));
    options.values.time = now.toString(QStringLiteral("HH:mm:ss"));
    options.values.route = 0;
    options.values.seiriNum = 1;
    options.values.position = 1;
    options.values.corp = -1;

    bool havePlugin = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& word = args[i];
        if (!word.startsWith(QLatin1String("--"))) {
            if (havePlugin) return QStringLiteral("only one PLUGIN may be given");
            options.plugin = word;
            havePlugin = true;
            continue;
        }
        // Every option takes a value, and this is tested before the name is: a final --foo reports
        // a missing value, while --foo x reports an unknown option.
        if (i + 1 >= args.size()) return word + QStringLiteral(" needs a value");
        // Taken as it stands, even if it begins with --, so it is not mistaken for another option.
        const QString value = args[++i];
        if (word == QLatin1String("--chimei")) {
            options.values.chimei = value;
        } else if (word == QLatin1String("--date")) {
            options.values.date = value;
        } else if (word == QLatin1String("--time")) {
            options.values.time = value;
        } else if (word == QLatin1String("--png")) {
            options.pngPath = value;
        } else if (word == QLatin1String("--route")) {
            const std::optional<int32_t> n = parseInteger<int32_t>(value);
            if (!n) return word + QStringLiteral(" needs a 32-bit integer");
            options.values.route = *n;
        } else if (word == QLatin1String("--seiri") || word == QLatin1String("--pos") ||
                   word == QLatin1String("--corp")) {
            // These three fields are all set from a 16-bit number, so one parse serves them; the
            // conditional below yields the chosen field itself, and *n is assigned to it.
            const std::optional<int16_t> n = parseInteger<int16_t>(value);
            if (!n) return word + QStringLiteral(" needs a 16-bit integer");
            (word == QLatin1String("--seiri") ? options.values.seiriNum
             : word == QLatin1String("--pos") ? options.values.position
                                              : options.values.corp) = *n;
        } else {
            return QStringLiteral("unknown option ") + word;
        }
    }
    // An empty string means success, which runTicket tests with isEmpty.
    return havePlugin ? QString() : QStringLiteral("PLUGIN is missing");
}

// Keeps the same keys for a failed read: a default PlginInfo supplies the numbers, and the lists
// and comment stay empty. The plugin is dereferenced only when valid() holds.
Json describe(const ticket::PluginRead& read) {
    const PlginInfo info = read.valid() ? read.plugin->info : PlginInfo{};
    Json::Array values;
    for (int32_t value : info.values()) values.emplace_back(static_cast<int64_t>(value));
    return Json::object({
        {"valid", read.valid()},
        {"error", read.error()},
        {"PlginInfo", Json(std::move(values))},
        {"properties", Json::strings(read.valid() ? plginPropertyLines(info) : QStringList())},
        {"companies", Json::strings(read.valid() ? read.plugin->companies : QStringList())},
        {"comment", read.valid() ? read.plugin->comment : QString()},
    });
}

int runTicket(const QStringList& args) {
    TicketOptions options;
    if (const QString problem = parseOptions(args, options); !problem.isEmpty()) {
        return usageError(kUsage, problem);
    }

    // Text is drawn with the window system's fonts.
    preferOffscreenPlatform();
    // QGuiApplication refers to argc and argv for its whole life, so they are static; the array
    // ends with nullptr as argv must.
    static int argc = 1;
    static char name[] = "hakobe-tool";
    static char* argv[] = {name, nullptr};
    // The platform is picked during construction, so preferOffscreenPlatform has to run before
    // this line.
    QGuiApplication app(argc, argv);

    const ticket::PluginRead read = ticket::loadTicketPlugin(options.plugin);
    printJsonLine(describe(read));
    // Without --png, a file that was read but is not a valid plug-in still ends as Processed; its
    // error is in the JSON already printed.
    if (read.unreadable) return exitcode::Unreadable;

    if (!options.pngPath.isEmpty()) {
        // drawTicket is given the dereferenced plugin, so an invalid read has to stop here.
        if (!read.valid()) {
            std::fprintf(stderr, "hakobe-tool: %s is not a ticket plug-in; no picture written\n",
                         options.plugin.toLocal8Bit().constData());
            return exitcode::Unreadable;
        }
        if (!ticket::drawTicket(*read.plugin, options.values).save(options.pngPath, "PNG")) {
            std::fprintf(stderr, "hakobe-tool: cannot write %s\n",
                         options.pngPath.toLocal8Bit().constData());
            return exitcode::Unreadable;
        }
    }
    return exitcode::Processed;
}

const CommandRegistration registration{"ticket", kUsage, runTicket};

}  // namespace
