#include <cstdio>

#include <QStringList>

#include "platform/runtime_error.h"
#include "sound/reading_table.h"
#include "sound/tape_file.h"
#include "tools/command.h"
#include "tools/json.h"
#include "tools/reading_file_json.h"

namespace {

constexpr const char* kUsage =
    "tape dump FOLDER ROUTE   (exit 0 read, 1 missing, unreadable or refused: \"ok\":false)";

QByteArray entryJson(const TapeInfo& entry) {
    return Json::object({{"Text", entry.Text},
                         {"StepFlag", int(entry.StepFlag)},
                         {"SndFlag", int(entry.SndFlag)}})
        .serialize();
}

const char* encodingName(TapeEncoding encoding) {
    return encoding == TapeEncoding::Utf8 ? "utf-8" : "cp932";
}

int runTape(const QStringList& args) {
    if (args.size() != 3 || args[0] != QLatin1String("dump")) {
        return usageError(kUsage);
    }
    // Route setting hands the folder over with its closing separator.
    QString folder = args[1];
    if (!folder.isEmpty() && !folder.endsWith(u'/')) folder += u'/';

    TapeState state;
    const TapeReadResult result = readTapeFile(folder, args[2], state);
    const QString readingsPath = readingFileIn(folder);
    const ReadingFile readings = readReadingFile(readingsPath);

    // One entry per line, streamed: a file of a few megabytes of line ends has millions of
    // them, and a tree of them all would take gigabytes.
    QByteArray line = Json::object({{"path", result.path},
                                    {"ok", result.ok},
                                    {"error", result.error},
                                    {"line", int(result.line)},
                                    {"TapeCount", int(state.TapeCount)},
                                    {"TapePos", int(state.TapePos)},
                                    {"readingsFile", readingsPath},
                                    {"readingsSkipped", skippedReadingLinesJson(readings)},
                                    {"encoding", encodingName(result.encoding)},
                                    {"entries", Json(Json::Array{})}})
                          .serialize();
    line.chop(2);  // the closing "]}"
    const QByteArray empty = entryJson(TapeInfo{});
    for (int32_t position = 1; position <= state.TapeCount; ++position) {
        const TapeInfo* entry = state.entry(position);
        if (position > 1) line.append(',');
        line.append(*entry == TapeInfo{} ? empty : entryJson(*entry));
        if (line.size() >= 64 * 1024) {
            std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
            line.clear();
        }
    }
    line.append("]}\n");
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    std::fflush(stdout);
    // A file refused for what it holds fails a script as one that is missing does; the line
    // above says which it was.
    return result.ok ? exitcode::Processed : exitcode::Unreadable;
}

const CommandRegistration registration{"tape", kUsage, runTape};

}  // namespace
