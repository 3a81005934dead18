/*
 * Turns settings files into JSON and JSON into settings files, and registers the command that
 * chooses among the subcommands. Both directions walk the records through visit, which hands each
 * field's name and value to a function object, so the names are not listed a second time here.
 * Writing lays the JSON over the values of a first run and saves only after the whole object was
 * accepted; write and sample share that path. Bad content is thrown as InputError and becomes a
 * message and an exit code in writeObject.
 */
#include <concepts>
#include <cstdio>
#include <limits>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSet>

#include "settings/settings_file.h"
#include "tools/command.h"
#include "tools/json.h"
#include "tools/sample_settings.h"
#include "tools/settings_cycle.h"

// settings dump FILE: the records a settings file holds, as one JSON line.
// settings write JSONFILE OUT: a settings file from such a line; keys it lacks take the values
// of a first run. A panel place the JSON does not give is written as a place on no screen, so
// that the program puts the panel where it puts it on a first run (only the program knows the
// screen).
// settings sample OUT [--samples DIR]: the sample settings with their files under the sample
// folder, the installed one unless DIR is given.

namespace {

constexpr const char* Usage =
    "settings dump FILE | settings write JSONFILE OUT | settings sample OUT.in4 [--samples DIR] | "
    "settings cycle IN.in4 OUT.in4 [--ok] [--pages DIR]";

void printError(const QString& message) {
    std::fprintf(stderr, "hakobe-tool: %s\n", message.toUtf8().constData());
}

// ---- records to JSON ----

struct FieldsToJson {
    // A reference, so that the fields reach the caller's object even if the function object is
    // copied on its way through visit.
    Json::Object& out;

    template <std::integral T>
    void operator()(const char* name, const T& field) {
        // Widened to 64 bits, so an unsigned 32-bit value keeps its sign: 0xFF000000 is written as
        // 4278190080, not as a negative number.
        out.emplace_back(QString::fromLatin1(name), Json(int64_t(field)));
    }
    void operator()(const char* name, const QString& field) {
        out.emplace_back(QString::fromLatin1(name), Json(field));
    }
};

template <class Record>
Json recordToJson(const Record& record) {
    Json::Object out;
    Record::visit(record, FieldsToJson{out});
    return Json(std::move(out));
}

Json settingsToJson(const StoredSettings& settings, SettingsReadStatus status) {
    Json::Object options;
    // The members of OptionInfo are groups, not plain fields, so each becomes an object of its own
    // one level down.
    OptionInfo::visit(settings.OptionInfo, [&options](const char* name, const auto& group) {
        options.emplace_back(QString::fromLatin1(name), recordToJson(group));
    });
    Json::Array colours;
    for (Colour32 colour : settings.CustColors) {
        colours.emplace_back(int64_t(colour));
    }
    Json::Array cells;
    for (const DegitCellInfo& cell : settings.DegitCells) {
        cells.push_back(recordToJson(cell));
    }
    return Json::object({
        {"status", status == SettingsReadStatus::Complete ? "ok" : "short"},
        {"OptionInfo", Json(std::move(options))},
        {"CtrlDataInfo", recordToJson(settings.CtrlDataInfo)},
        {"FormInfo", recordToJson(settings.FormInfo)},
        {"CustColors", Json(std::move(colours))},
        {"CellCount", int(settings.CellCount)},
        {"DegitCells", Json(std::move(cells))},
    });
}

// ---- JSON to records ----

class InputError : public std::runtime_error {
  public:
    // The text is kept as a QString besides the base class's std::string, so message() returns it
    // without converting back.
    explicit InputError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

  private:
    QString message_;
};

// A whole number that fits the field. Colours may also be given as the negative numbers a
// signed 32-bit reading of the same bits gives.
template <std::integral T>
T integerFromJson(const QJsonValue& value, const QString& key) {
    using Limits = std::numeric_limits<T>;
    // An unsigned 32-bit field accepts from -2147483648 up to 4294967295, which covers both ways
    // of writing a colour.
    double lowest = std::is_same_v<T, uint32_t> ? double(std::numeric_limits<int32_t>::min())
                                                : double(Limits::min());
    double number = value.toDouble();
    // Range first: only a number in range may be converted to compare it with its whole part.
    bool fits = value.isDouble() && number >= lowest && number <= double(Limits::max());
    // Converting to int64_t cuts the fraction off: 3.5 becomes 3, differs from the number and is
    // refused.
    if (!fits || number != double(int64_t(number))) {
        throw InputError(QStringLiteral("%1 must be a whole number from %2 to %3")
                             .arg(key)
                             .arg(int64_t(lowest))
                             .arg(uint64_t(Limits::max())));
    }
    // By way of int64_t, because converting a negative double straight to an unsigned type is
    // undefined. From int64_t it wraps: -1 becomes 4294967295, the same 32 bits.
    return T(int64_t(number));
}

struct FieldsFromJson {
    // Both references must outlive the visit. path serves the error messages only, as in
    // "CtrlDataInfo.CtlLeft".
    const QJsonObject& in;
    const QString& path;

    template <std::integral T>
    void operator()(const char* name, T& field) {
        // A missing key leaves the field as it was, which is how the values of a first run
        // survive.
        if (in.contains(QLatin1String(name))) {
            field = integerFromJson<T>(in.value(QLatin1String(name)), path + '.' + name);
        }
    }
    void operator()(const char* name, QString& field) {
        if (!in.contains(QLatin1String(name))) {
            return;
        }
        QJsonValue value = in.value(QLatin1String(name));
        // JSON null is not a string either, so it is refused and does not stand for the default.
        if (!value.isString()) {
            throw InputError(QStringLiteral("%1.%2 must be a string").arg(path, name));
        }
        field = value.toString();
    }
};

// Keys nobody reads are most likely misspelt, so they are named; the rest is still written.
void warnAboutUnknownKeys(const QJsonObject& object, const QSet<QString>& known,
                          const QString& path) {
    for (const QString& key : object.keys()) {
        if (!known.contains(key)) {
            // The top level has an empty path, so its keys are named without a leading dot.
            printError(QStringLiteral("warning: unknown key %1%2 ignored")
                           .arg(path.isEmpty() ? QString() : path + '.', key));
        }
    }
}

QJsonObject objectFromJson(const QJsonValue& value, const QString& path) {
    if (!value.isObject()) {
        throw InputError(QStringLiteral("%1 must be an object").arg(path));
    }
    return value.toObject();
}

template <class Record>
void recordFromJson(const QJsonValue& value, Record& record, const QString& path) {
    // Undefined means that the key is missing, and the record stays as it is. A key given as null
    // is not undefined and is refused by objectFromJson.
    if (value.isUndefined()) {
        return;
    }
    QJsonObject object = objectFromJson(value, path);
    Record::visit(record, FieldsFromJson{object, path});
    QSet<QString> known;
    // A second walk that only collects names, so the set of known keys follows the record when a
    // field is added. It comes after the values are read, so a bad value throws before a misspelt
    // key is warned about.
    Record::visit(record, [&known](const char* name, auto&) { known.insert(name); });
    warnAboutUnknownKeys(object, known, path);
}

// The limit matters because callers write the entries by index into the arrays of StoredSettings.
// A shorter array is accepted, and the places after its last entry keep their values.
QJsonArray arrayFromJson(const QJsonValue& value, qsizetype maxSize, const QString& path) {
    if (!value.isArray() || value.toArray().size() > maxSize) {
        throw InputError(
            QStringLiteral("%1 must be an array of at most %2 entries").arg(path).arg(maxSize));
    }
    return value.toArray();
}

// May throw halfway and leave settings partly changed, so a caller must drop them on an exception.
void settingsFromJson(const QJsonObject& in, StoredSettings& settings) {
    // Tested here because objectFromJson refuses a missing value, whereas recordFromJson below
    // lets one pass.
    if (in.contains(QLatin1String("OptionInfo"))) {
        QJsonObject options =
            objectFromJson(in.value(QLatin1String("OptionInfo")), QStringLiteral("OptionInfo"));
        QSet<QString> groups;
        // Each group is visited, given or not. value() yields undefined for a missing one, and
        // recordFromJson then leaves that group alone.
        OptionInfo::visit(settings.OptionInfo, [&](const char* name, auto& group) {
            groups.insert(name);
            recordFromJson(options.value(QLatin1String(name)), group,
                           QStringLiteral("OptionInfo.") + name);
        });
        warnAboutUnknownKeys(options, groups, QStringLiteral("OptionInfo"));
    }
    recordFromJson(in.value(QLatin1String("CtrlDataInfo")), settings.CtrlDataInfo,
                   QStringLiteral("CtrlDataInfo"));
    recordFromJson(in.value(QLatin1String("FormInfo")), settings.FormInfo,
                   QStringLiteral("FormInfo"));
    if (in.contains(QLatin1String("CustColors"))) {
        QJsonArray colours =
            arrayFromJson(in.value(QLatin1String("CustColors")), 17, QStringLiteral("CustColors"));
        for (qsizetype i = 0; i < colours.size(); ++i) {
            settings.CustColors[i] =
                integerFromJson<Colour32>(colours.at(i), QStringLiteral("CustColors[%1]").arg(i));
        }
    }
    if (in.contains(QLatin1String("DegitCells"))) {
        QJsonArray cells = arrayFromJson(in.value(QLatin1String("DegitCells")), DegitCellCount,
                                         QStringLiteral("DegitCells"));
        // Entry i goes to cell i. An empty object {} leaves its cell unchanged and so can hold the
        // place of a cell that is to keep its default.
        for (qsizetype i = 0; i < cells.size(); ++i) {
            recordFromJson(cells.at(i), settings.DegitCells[i],
                           QStringLiteral("DegitCells[%1]").arg(i));
        }
    }
    // "status" and "CellCount" describe a file that was read; the file written always says 40.
    warnAboutUnknownKeys(in,
                         {"status", "OptionInfo", "CtrlDataInfo", "FormInfo", "CustColors",
                          "CellCount", "DegitCells"},
                         QString());
}

// ---- subcommands ----

int dump(const QString& file) {
    // loadSettingsFile fills in this object, so it starts out with the values of a first run.
    StoredSettings settings = defaultStoredSettings(QDate::currentDate());
    try {
        SettingsReadStatus status = loadSettingsFile(file, settings);
        printJsonLine(settingsToJson(settings, status));
        // A file that was read but is short also counts as processed; the "status" in the line
        // tells the two apart.
        return exitcode::Processed;
    } catch (const RuntimeError& e) {
        printError(e.description());
        return exitcode::Unreadable;
    }
}

// Prints the problem itself, so callers have only to return the exit code.
std::optional<QJsonObject> readJsonObject(const QString& jsonFile) {
    QFile input(jsonFile);
    if (!input.open(QIODevice::ReadOnly)) {
        printError(QStringLiteral("%1: %2").arg(jsonFile, input.errorString()));
        return std::nullopt;
    }
    QJsonParseError parseError;
    QJsonDocument document = QJsonDocument::fromJson(input.readAll(), &parseError);
    // Two cases meet here: text that does not parse, and valid JSON such as [1, 2] whose top level
    // is no object. The parser reports no error for the second, so the message brings its own
    // text.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        printError(QStringLiteral("%1: not a JSON object (%2)")
                       .arg(jsonFile, parseError.error != QJsonParseError::NoError
                                          ? parseError.errorString()
                                          : QStringLiteral("top level is not an object")));
        return std::nullopt;
    }
    return document.object();
}

// jsonFile is not read here; it only names the input in messages.
int writeObject(const QJsonObject& object, const QString& jsonFile, const QString& out) {
    StoredSettings settings = defaultStoredSettings(QDate::currentDate());
    // Set before the JSON is applied, so that a place given there replaces it.
    settings.CtrlDataInfo.CtlLeft = NoStoredPlace;
    settings.CtrlDataInfo.CtlTop = NoStoredPlace;
    try {
        // Conversion comes first: if it throws, saveSettingsFile is not reached and OUT is not
        // touched.
        settingsFromJson(object, settings);
        saveSettingsFile(out, settings);
    } catch (const InputError& e) {
        printError(QStringLiteral("%1: %2").arg(jsonFile, e.message()));
        return exitcode::Unreadable;
    } catch (const RuntimeError& e) {
        printError(e.description());
        return exitcode::Unreadable;
    }
    return exitcode::Processed;
}

int write(const QString& jsonFile, const QString& out) {
    const std::optional<QJsonObject> object = readJsonObject(jsonFile);
    if (!object) return exitcode::Unreadable;
    return writeObject(*object, jsonFile, out);
}

// The sample folder is the installed one unless named: a checkout names its own.
int sample(const QStringList& args) {
    QString out;
    QString samples;
    for (qsizetype i = 0; i < args.size(); ++i) {
        // As the last word, --samples has no value and falls through to the usage error as an
        // unexpected word.
        if (args[i] == QLatin1String("--samples") && i + 1 < args.size()) {
            // Made absolute because the folder becomes part of the paths stored in OUT, which must
            // not depend on the directory the tool was run from.
            samples = QFileInfo(args[++i]).absoluteFilePath();
        } else if (out.isEmpty() && !args[i].startsWith(QLatin1String("--"))) {
            out = args[i];
        } else {
            return usageError(Usage, QStringLiteral("settings sample: unexpected %1").arg(args[i]));
        }
    }
    if (out.isEmpty()) return usageError(Usage, QStringLiteral("settings sample: no OUT.in4"));
    // /proc/self/exe links to the running program. canonicalFilePath follows the link and
    // absolutePath drops the file name: /usr/bin/hakobe-tool gives /usr/bin.
    if (samples.isEmpty()) {
        // The tool's own place, which needs no application object.
        samples = installedSampleFolderOfTool(
            QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath())
                .absolutePath());
    }
    if (samples.isEmpty()) {
        printError(
            QStringLiteral("settings sample: no installed sample folder beside this tool; "
                           "name one with --samples DIR"));
        return exitcode::Unreadable;
    }
    const QString jsonFile = QDir(samples).filePath(QStringLiteral("settings.json"));
    const std::optional<QJsonObject> object = readJsonObject(jsonFile);
    if (!object) return exitcode::Unreadable;
    // From here on the same path as write, with the same checks and messages.
    return writeObject(placeUnderSampleFolder(*object, samples), jsonFile, out);
}

int runSettings(const QStringList& args) {
    // args starts at the subcommand. dump and write match only with their exact number of words,
    // anything else reaching the usage error below; sample and cycle check their own words.
    if (args.size() == 2 && args[0] == QLatin1String("dump")) {
        return dump(args[1]);
    }
    if (args.size() == 3 && args[0] == QLatin1String("write")) {
        return write(args[1], args[2]);
    }
    if (!args.isEmpty() && args[0] == QLatin1String("sample")) {
        return sample(args.mid(1));
    }
    if (!args.isEmpty() && args[0] == QLatin1String("cycle")) {
        return runSettingsCycle(args.mid(1));
    }
    return usageError(
        Usage, args.isEmpty() ? QString()
                              : QStringLiteral("settings: expected dump FILE, "
                                               "write JSONFILE OUT, sample OUT or cycle IN OUT"));
}

// Built at program start, which hands the name, the usage and the function over without a call
// from elsewhere.
const CommandRegistration registration{"settings", Usage, runSettings};

}  // namespace
