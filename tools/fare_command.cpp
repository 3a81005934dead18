/*
 * Implements the fare command: it prints fare files as JSON, converts them to and from CSV, and
 * checks them for problems. runFare picks the handler by the first word and passes the whole list
 * on, so each handler's own arguments start at index 1. Results of dump and check go to standard
 * output, one JSON line per file, while messages of a conversion go to stderr. The dump answers
 * with the shared exit codes, the conversions and the check with those of fare_exit, so an
 * unreadable file gives 1 in a dump but 2 in a check.
 */
#include <algorithm>
#include <cstdio>
#include <memory>

#include <QStringList>

#include "authoring/fare_check.h"
#include "authoring/fare_csv.h"
#include "control/fare_table.h"
#include "platform/runtime_error.h"
#include "settings/file_io.h"
#include "tools/command.h"
#include "tools/json.h"

namespace {

// Printed right after "hakobe-tool ", so the first line leaves the program's name out while the
// later subcommands carry it themselves.
constexpr const char* kUsage =
    "fare dump FILE [FILE...] [--section N]   (N 1-300, default 1)\n"
    "    dump: one JSON line per file; exit 0 all read, 1 a file missing, unreadable or not\n"
    "      fare data (\"result\":\"Failed\" or \"NotFareData\")\n"
    "  hakobe-tool fare from-csv IN.csv OUT.hy3\n"
    "  hakobe-tool fare to-csv IN.hy3 OUT.csv\n"
    "  hakobe-tool fare check FILE [FILE...]\n"
    "    from-csv, to-csv: exit 0 written, 1 input refused (the row and reason on stderr) or an\n"
    "      output that is there and is no regular file,\n"
    "      2 usage, input unreadable or output unwritable; the CSV layout is in docs/fare-csv.md\n"
    "    check: one JSON line per file, {\"file\",\"records\",\"problems\":[{\"row\",\"column\",\n"
    "      \"kind\",\"what\"}],\"notes\":[...]}, or {\"file\",\"error\"} when it cannot be read;\n"
    "      row is the record (0: the whole file), column only for fares (1-40);\n"
    "      exit 0 no problems (notes allowed), 1 problems, 2 a file unreadable";

// Exit codes of the conversions and the check, the worst of several winning.
namespace fare_exit {
// The values must rise with severity, as runCheck combines them with std::max. Failed equals
// exitcode::Usage, which usageError returns.
constexpr int Done = 0;     // written; or checked without problems
constexpr int Refused = 1;  // the input was refused; or a checked file has problems
constexpr int Failed = 2;   // usage, or a file that could not be read or written
}  // namespace fare_exit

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
    // Only the empty rows at the end are dropped; a gap between stops stays, so the numbers remain
    // those of the table. With rows 1, 2 and 5 filled, five rows are printed, 3 and 4 empty; a
    // table without any filled row gives an empty list.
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

// A file that is missing, could not be read or is not fare data. A route with no stops, or
// fewer than the section asks for, is fare data all the same: route setting answers those.
bool notLoadable(const FareLoadResult& result) {
    return result.status == FareLoadResult::NotFound || result.status == FareLoadResult::Failed ||
           result.status == FareLoadResult::NotFareData;
}

void printError(const QString& text) {
    std::fprintf(stderr, "hakobe-tool: %s\n", text.toUtf8().constData());
}

// "route.csv 3 行目" for a CSV row, "route.hy3 記録 3" for a fare record; the file alone for 0.
QString place(const QString& file, bool csv, int row) {
    if (row == 0) return file;
    const QString number = QString::number(row);
    // Both values go into one arg call, which replaces them in a single pass. Chained calls would
    // put the number into a file name that itself contains "%2".
    return csv ? QStringLiteral("%1 %2 行目").arg(file, number)
               : QStringLiteral("%1 記録 %2").arg(file, number);
}

int runConversion(const QStringList& args, bool fromCsv) {
    const QStringList files = args.mid(1);
    // A conversion has no options, so a word starting with "--" is refused instead of being taken
    // for a file name.
    if (files.size() != 2 || std::any_of(files.begin(), files.end(), [](const QString& f) {
            return f.startsWith(QLatin1String("--"));
        })) {
        return usageError(kUsage,
                          QStringLiteral("%1 needs an input and an output file").arg(args[0]));
    }
    const QString& in = files[0];
    // A pipe or a device in the output's place is the user's own, not a file to replace: the
    // conversion is refused as a refused input is, and nothing is read or written.
    if (!mayReplace(files[1])) {
        printError(QStringLiteral("%1（%2）")
                       .arg(RuntimeError(err::PathFileAccess).description(), files[1]));
        return fare_exit::Refused;
    }
    const FareFileConversion result =
        fromCsv ? convertCsvFileToFare(in, files[1]) : convertFareFileToCsv(in, files[1]);
    // Warnings are printed whatever the outcome and do not change the exit code. Their rows, like
    // the refusal's, belong to the input: CSV rows for from-csv, records for to-csv.
    for (const FareCsvMessage& warning : result.warnings) {
        printError(
            QStringLiteral("警告: %1: %2").arg(place(in, fromCsv, warning.row), warning.what));
    }
    switch (result.outcome) {
        case FareFileConversion::Written:
            return fare_exit::Done;
        case FareFileConversion::Refused:
            // The refusal is read without a test, so an outcome of Refused must come with one.
            printError(QStringLiteral("%1: %2").arg(place(in, fromCsv, result.refusal->row),
                                                    result.refusal->what));
            return fare_exit::Refused;
        case FareFileConversion::Unreadable:
        case FareFileConversion::Unwritable:
            printError(result.error);
            return fare_exit::Failed;
    }
    // Reached only by an outcome that has no case above, which then counts as a failure.
    return fare_exit::Failed;
}

Json findingsJson(const std::vector<FareFinding>& findings) {
    Json::Array items;
    for (const FareFinding& finding : findings) {
        Json item = Json::object({{"row", finding.row}});
        // Column 0 means the finding is not about a single fare, and the key is left out.
        if (finding.column != 0) item.add("column", finding.column);
        item.add("kind", finding.kind);
        item.add("what", finding.what);
        items.push_back(std::move(item));
    }
    return Json(std::move(items));
}

Json checkJson(const QString& file, const FareCheck& check) {
    Json line = Json::object({{"file", file}});
    // A file too short for its count has none.
    line.add("records", check.records ? Json(int(*check.records)) : Json());
    line.add("problems", findingsJson(check.problems));
    line.add("notes", findingsJson(check.notes));
    return line;
}

int runCheck(const QStringList& args) {
    const QStringList files = args.mid(1);
    if (files.isEmpty()) {
        return usageError(kUsage, QStringLiteral("no fare data file given"));
    }
    // All words are looked at before the first file is checked, so "check a.hy3 --x" ends in the
    // usage text with no JSON line printed.
    for (const QString& file : files) {
        if (file.startsWith(QLatin1String("--"))) {
            return usageError(kUsage, QStringLiteral("unknown option %1").arg(file));
        }
    }
    int exitCode = fare_exit::Done;
    for (const QString& file : files) {
        try {
            const FareCheck check = checkFareFile(file);
            printJsonLine(checkJson(file, check));
            // std::max keeps an earlier, worse result: an unreadable file followed by one with
            // problems stays at 2.
            if (check.hasProblems()) exitCode = std::max(exitCode, fare_exit::Refused);
        } catch (const RuntimeError& error) {
            printJsonLine(Json::object({{"file", file}, {"error", error.description()}}));
            // Failed is the highest code, so it can be set outright. The loop goes on, and the
            // remaining files still get their lines.
            exitCode = fare_exit::Failed;
        }
    }
    return exitCode;
}

int runDump(const QStringList& args) {
    // Files are gathered first and loaded after all words are read, so --section may stand
    // anywhere and holds for every file: "dump a.hy3 --section 5 b.hy3" loads both with 5. Given
    // twice, the last one counts.
    QStringList files;
    int section = 1;
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--section")) {
            bool ok = false;
            // With no word after --section, ok stays false and the usage error follows, as it does
            // for a word that is not a number.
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
    // One file that cannot be loaded settles the code at 1; later files that load do not set it
    // back.
    int exitCode = exitcode::Processed;
    for (const QString& file : files) {
        const FareLoadResult result = table->LoadFareFile(file, section);
        printJsonLine(loadJson(file, result, *table));
        if (notLoadable(result)) exitCode = exitcode::Unreadable;
    }
    return exitCode;
}

int runFare(const QStringList& args) {
    // Without a subcommand sub is empty, matches nothing below and ends in the plain usage text.
    const QString sub = args.isEmpty() ? QString() : args[0];
    if (sub == QLatin1String("dump")) return runDump(args);
    if (sub == QLatin1String("from-csv")) return runConversion(args, true);
    if (sub == QLatin1String("to-csv")) return runConversion(args, false);
    if (sub == QLatin1String("check")) return runCheck(args);
    return usageError(kUsage);
}

// Constructed during static initialization, which enters the command in the registry before main
// looks it up.
const CommandRegistration registration{"fare", kUsage, runFare};

}  // namespace
