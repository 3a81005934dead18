// hakobe-tool run: a run file played on the whole simulator offscreen, in real time, as
// hakobe-tool record plays it, with nothing recorded: to try a run file, or to measure what a
// recording costs beside the same run.
#include <cstdio>

#include <QFileInfo>

#include "tools/command.h"
#include "tools/run_session.h"

namespace {

constexpr const char* kUsage = "run RUN_FILE --settings FILE [--zoom N] [--led]";

int runRun(const QStringList& args) {
    RunWords words;
    if (const QString problem = parseRunWords(args, {}, words); !problem.isEmpty()) {
        return usageError(kUsage, problem);
    }
    if (!words.more.isEmpty()) {
        return usageError(kUsage, QStringLiteral("unknown option ") + words.more.firstKey());
    }
    // The audio module the simulator installed beside it loads, as the recorder loads it.
    const QString tool = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString module =
        QFileInfo(tool).absolutePath() + QStringLiteral("/" HAKOBE_AUDIO_MODULE_FROM_BINDIR);
    QString error;
    const std::unique_ptr<RunSession> session = RunSession::open(words, module, &error);
    if (!session) {
        std::fprintf(stderr, "hakobe-tool: %s\n", error.toUtf8().constData());
        return exitcode::Unreadable;
    }
    const QString stoppedBy = session->play();
    printJsonLine(Json::object({
        {"durationMs", session->playedMs()},
        {"skipped", skipsOf(session->skips())},
    }));
    if (!stoppedBy.isEmpty()) {
        std::fprintf(stderr, "hakobe-tool: 自動運転は途中で止まりました: %s\n",
                     stoppedBy.toUtf8().constData());
        return exitcode::Unreadable;
    }
    return exitcode::Processed;
}

const CommandRegistration registration{"run", kUsage, runRun};

}  // namespace
