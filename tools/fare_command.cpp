#include <memory>

#include <QStringList>

#include "control/fare_table.h"
#include "platform/runtime_error.h"
#include "tools/command.h"
#include "tools/json.h"

namespace {

constexpr const char* kUsage = "fare dump FILE [FILE...] [--section N]   (N 1-300, default 1)";

Json rowJson(int n, const FareRow& row) {
    Json::Array cols;
    cols.reserve(FareRow::ColCount);
    for (int16_t value : row.Cols) cols.emplace_back(int(value));
    return Json::object({{"row", n},
                         {"Chimei", row.Chimei},
                         {"SeiriNum", int(row.SeiriNum)},
                         {"Col", Json(std::move(cols))}});
}

Json loadJson(const QString& file, const FareLoadResult& result, const FareTable& table) {
    int lastRow = FareTable::RowCount;
    while (lastRow > 0 && table.row(lastRow).isEmpty()) --lastRow;
    Json::Array rows;
    for (int n = 1; n <= lastRow; ++n) rows.push_back(rowJson(n, table.row(n)));
    return Json::object({{"file", file},
                         {"result", fareLoadStatusName(result.status)},
                         {"description", result.description},
                         {"DataCount", int(table.DataCount)},
                         {"DataPos", int(table.DataPos)},
                         {"rows", Json(std::move(rows))}});
}

// A file that is missing or could not be opened or read; a file that was read but whose
// contents were refused still counts as processed.
bool unreadable(const FareLoadResult& result) {
    return result.status == FareLoadResult::NotFound ||
           (result.status == FareLoadResult::Failed &&
            (result.errorNumber == err::PathFileAccess || result.errorNumber == err::DeviceIo));
}

int runFare(const QStringList& args) {
    if (args.isEmpty() || args[0] != QLatin1String("dump")) {
        return usageError(kUsage);
    }
    QStringList files;
    int section = 1;
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--section")) {
            bool ok = false;
            section = i + 1 < args.size() ? args[i + 1].toInt(&ok) : 0;
            if (!ok || section < 1 || section > 300) {
                return usageError(kUsage, QStringLiteral("--section needs a number from 1 to 300"));
            }
            ++i;
        } else if (args[i].startsWith(QLatin1String("--"))) {
            return usageError(kUsage, QStringLiteral("unknown option %1").arg(args[i]));
        } else {
            files.append(args[i]);
        }
    }
    if (files.isEmpty()) {
        return usageError(kUsage, QStringLiteral("no fare data file given"));
    }

    // One table for every file, as the one table of a run takes route after route.
    auto table = std::make_unique<FareTable>();
    table->StartSection = static_cast<int16_t>(section);
    int exitCode = exitcode::Processed;
    for (const QString& file : files) {
        const FareLoadResult result = table->LoadFareFile(file, section);
        printJsonLine(loadJson(file, result, *table));
        if (unreadable(result)) exitCode = exitcode::Unreadable;
    }
    return exitCode;
}

const CommandRegistration registration{"fare", kUsage, runFare};

}  // namespace
