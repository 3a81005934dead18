#include <QStringList>

#include "platform/runtime_error.h"
#include "sound/tape_file.h"
#include "tools/command.h"
#include "tools/json.h"

namespace {

constexpr const char* kUsage = "tape dump FOLDER ROUTE";

bool unreadable(const TapeReadResult& result) {
    switch (result.errorNumber) {
        case err::FileNotFound:
        case err::PathNotFound:
        case err::PathFileAccess:
        case err::DeviceIo:
            return true;
        default:
            return false;
    }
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

    Json::Array entries;
    for (const TapeInfo& entry : state.TapeData) {
        entries.push_back(Json::object({{"Text", entry.Text},
                                        {"StepFlag", int(entry.StepFlag)},
                                        {"SndFlag", int(entry.SndFlag)}}));
    }
    printJsonLine(Json::object({{"path", result.path},
                                {"ok", result.ok},
                                {"error", result.error},
                                {"TapeCount", int(state.TapeCount)},
                                {"TapePos", int(state.TapePos)},
                                {"entries", Json(std::move(entries))}}));
    return unreadable(result) ? exitcode::Unreadable : exitcode::Processed;
}

const CommandRegistration registration{"tape", kUsage, runTape};

}  // namespace
