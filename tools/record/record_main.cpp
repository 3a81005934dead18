// hakobe-record, which hakobe-tool record hands its words to: a run file played on the whole
// simulator, offscreen and in real time, and the board recorded with its sound from the run's
// first action to its end. It is a program of its own so that the video libraries it links are
// loaded for a recording only, not by every subcommand of the tool.
#include <cstdio>
#include <optional>

#include <QDir>
#include <QFileInfo>
#include <QObject>

#include "app/hakobe_system.h"
#include "board/widgets/form1.h"
#include "control/widgets/frmctl.h"
#include "recording/video_format.h"
#include "recording/widgets/board_recorder.h"
#include "tools/json.h"
#include "tools/offscreen_platform.h"
#include "tools/record/record_usage.h"
#include "tools/run_session.h"

namespace {

// The tool's exit codes (tools/command.h).
constexpr int kProcessed = 0;
constexpr int kUnreadable = 1;
constexpr int kUsage = 2;

int usageError(const QString& problem) {
    std::fprintf(stderr, "hakobe-tool: %s\nusage: hakobe-tool %s\n",
                 problem.toLocal8Bit().constData(), kRecordUsage);
    return kUsage;
}

struct RecordOptions {
    RunWords run;
    QString out;
    bool panel = false;
    int fps = kDefaultVideoFps;
    std::optional<VideoFormat> format;
};

// Fills options from the words, or gives the problem to report.
QString parseOptions(const QStringList& args, RecordOptions& options) {
    if (QString problem = parseRunWords(args, {QStringLiteral("--panel")}, options.run);
        !problem.isEmpty()) {
        return problem;
    }
    options.panel = options.run.flags.contains(QStringLiteral("--panel"));
    for (auto it = options.run.more.cbegin(); it != options.run.more.cend(); ++it) {
        const QString& word = it.key();
        const QString& value = it.value();
        if (word == QLatin1String("--out")) {
            options.out = value;
        } else if (word == QLatin1String("--fps")) {
            bool ok = false;
            options.fps = value.toInt(&ok);
            if (!ok || options.fps < kMinVideoFps || options.fps > kMaxVideoFps) {
                return QStringLiteral("--fps takes %1 to %2").arg(kMinVideoFps).arg(kMaxVideoFps);
            }
        } else if (word == QLatin1String("--format")) {
            options.format = videoFormatNamed(value);
            if (!options.format) return QStringLiteral("--format takes mp4, webm, apng or gif");
        } else {
            return QStringLiteral("unknown option ") + word;
        }
    }
    if (options.out.isEmpty()) return QStringLiteral("RUN_FILE, --settings and --out are needed");
    if (!options.format) {
        options.format = videoFormatOfPath(options.out);
        if (!options.format) {
            return QStringLiteral(
                "--format is needed for an out file not named .mp4, .webm, "
                ".apng or .gif");
        }
    }
    return {};
}

void failed(const QString& text) {
    std::fprintf(stderr, "hakobe-tool: %s\n", text.toUtf8().constData());
}

int runRecord(const QStringList& args, const QString& moduleFolder) {
    RecordOptions options;
    if (const QString problem = parseOptions(args, options); !problem.isEmpty()) {
        return usageError(problem);
    }
    // The audio module sits beside this program, in the program's library folder.
    QString error;
    const std::unique_ptr<RunSession> session = RunSession::open(
        options.run, QDir(moduleFolder).filePath(QStringLiteral("hakobe-audio.so")), &error);
    if (!session) {
        failed(error);
        return kUnreadable;
    }
    HakobeSystem& system = session->system();
    BoardRecorder recorder(&system.board(), &system.panel(), session->audio());
    RecordingResult made;
    QObject::connect(&recorder, &BoardRecorder::stoppedByItself, &recorder,
                     [&](const RecordingResult& result) {
                         made = result;
                         session->stop(result.error);
                     });
    if (!recorder.start(options.out, *options.format, options.fps, options.panel, &error)) {
        failed(QStringLiteral("録画を始められません: %1").arg(error));
        return kUnreadable;
    }
    const QString stoppedBy = session->play();
    // Whatever ended the run, the file is finished before anything is said of it.
    if (recorder.isRecording()) made = recorder.stop();

    printJsonLine(Json::object({
        {"out", options.out},
        {"frames", made.frames},
        {"durationMs", made.durationMs},
        {"width", made.width},
        {"height", made.height},
        {"audio", made.audio},
        {"skipped", skipsOf(session->skips())},
        // A slow machine's pictures: the sound is whole, the pictures not quite.
        {"droppedFrames", made.droppedFrames},
        {"repeatedFrames", made.repeatedFrames},
    }));
    if (!stoppedBy.isEmpty()) {
        failed(QStringLiteral("録画は途中で止まりました: %1").arg(stoppedBy));
        return kUnreadable;
    }
    return kProcessed;
}

}  // namespace

int main(int argc, char** argv) {
    dropOffscreenPlatformNotes();
    QStringList args;
    for (int i = 1; i < argc; ++i) args.append(QString::fromLocal8Bit(argv[i]));
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return runRecord(args, QFileInfo(self).absolutePath());
}
