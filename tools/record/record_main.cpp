// hakobe-record, which hakobe-tool record hands its words to: a run file played on the whole
// simulator, offscreen and in real time, and the board recorded with its sound from the run's
// first action to its end. It is a program of its own so that the video libraries it links are
// loaded for a recording only, not by every subcommand of the tool.
#include <cstdio>
#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QObject>

#include "app/auto_run.h"
#include "app/hakobe_system.h"
#include "autorun/run_file.h"
#include "autorun/run_player.h"
#include "board/widgets/form1.h"
#include "control/widgets/frmctl.h"
#include "options/widgets/mdl_ini_io.h"
#include "recording/video_format.h"
#include "recording/widgets/board_recorder.h"
#include "sound/audio_module.h"
#include "tools/json.h"
#include "tools/offscreen_platform.h"
#include "tools/offscreen_system.h"
#include "tools/record/record_usage.h"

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
    QString runFile;
    QString settings;
    QString out;
    int zoom = 1;
    bool led = false;
    bool panel = false;
    int fps = kDefaultVideoFps;
    std::optional<VideoFormat> format;
};

std::optional<int> numberIn(const QString& value, int low, int high) {
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok || number < low || number > high) return std::nullopt;
    return number;
}

// Fills options from the words, or gives the problem to report.
QString parseOptions(const QStringList& args, RecordOptions& options) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& word = args[i];
        if (word == QLatin1String("--led")) {
            options.led = true;
            continue;
        }
        if (word == QLatin1String("--panel")) {
            options.panel = true;
            continue;
        }
        if (!word.startsWith(QLatin1String("--"))) {
            if (!options.runFile.isEmpty()) return QStringLiteral("unexpected ") + word;
            options.runFile = word;
            continue;
        }
        if (i + 1 >= args.size()) return word + QStringLiteral(" needs a value");
        const QString value = args[++i];
        if (word == QLatin1String("--settings")) {
            options.settings = value;
        } else if (word == QLatin1String("--out")) {
            options.out = value;
        } else if (word == QLatin1String("--zoom")) {
            const std::optional<int> zoom = numberIn(value, 1, 4);
            if (!zoom) return QStringLiteral("--zoom takes 1, 2, 3 or 4");
            options.zoom = *zoom;
        } else if (word == QLatin1String("--fps")) {
            const std::optional<int> fps = numberIn(value, kMinVideoFps, kMaxVideoFps);
            if (!fps) {
                return QStringLiteral("--fps takes %1 to %2").arg(kMinVideoFps).arg(kMaxVideoFps);
            }
            options.fps = *fps;
        } else if (word == QLatin1String("--format")) {
            options.format = videoFormatNamed(value);
            if (!options.format) return QStringLiteral("--format takes mp4, webm, apng or gif");
        } else {
            return QStringLiteral("unknown option ") + word;
        }
    }
    if (options.runFile.isEmpty() || options.settings.isEmpty() || options.out.isEmpty()) {
        return QStringLiteral("RUN_FILE, --settings and --out are needed");
    }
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

// Lets the windows take their places and the voice be made before the first frame.
void settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

Json skipsOf(const std::vector<RunSkip>& skips) {
    Json::Array all;
    for (const RunSkip& skip : skips) {
        all.push_back(Json::object({
            {"line", skip.line},
            {"action", skip.what},
            {"error", skip.error},
            {"message", skip.message},
        }));
    }
    return Json(std::move(all));
}

int runRecord(const QStringList& args, const QString& moduleFolder) {
    RecordOptions options;
    if (const QString problem = parseOptions(args, options); !problem.isEmpty()) {
        return usageError(problem);
    }
    // The whole file is read before anything starts, so a bad line plays nothing.
    const RunFileResult read = readRunFile(options.runFile);
    if (!read.plan) {
        failed(QStringLiteral("自動運転ファイルを使えません: %1").arg(read.error->text()));
        return kUnreadable;
    }
    if (read.plan->waitMs() > kRunWaitLimitMs) {
        failed(QStringLiteral("待ち時間の合計が 24 時間を超えるので、録画しません。"));
        return kUnreadable;
    }

    // The audio module sits beside this program, in the program's library folder.
    OffscreenSystem offscreen(options.settings, OffscreenSystem::Sound::Module,
                              QDir(moduleFolder).filePath(QStringLiteral("hakobe-audio.so")));
    HakobeSystem& system = offscreen.system();
    system.Form_Load();
    // The run is watched, not kept: the settings file stays as it was.
    system.settingsFile().setPath({});
    system.board().setZoom(options.zoom);
    system.board().setLedDots(options.led);
    // Waiting for the module here keeps its loading out of the recorded time.
    AudioModule* audio = offscreen.audioModule();
    audio->engines();
    settle(300);

    BoardRecorder recorder(&system.board(), &system.panel(), audio);
    RunPlayer& player = system.autoRun().player();
    QEventLoop loop;
    QString stoppedBy;
    RecordingResult made;
    QObject::connect(&player, &RunPlayer::finished, &loop,
                     [&](RunPlayer::End end, const QString& message) {
                         if (end == RunPlayer::End::Refused) stoppedBy = message;
                         loop.quit();
                     });
    QObject::connect(&recorder, &BoardRecorder::stoppedByItself, &loop,
                     [&](const RecordingResult& result) {
                         made = result;
                         stoppedBy = result.error;
                         player.stop();
                         loop.quit();
                     });

    QString error;
    if (!recorder.start(options.out, *options.format, options.fps, options.panel, &error)) {
        failed(QStringLiteral("録画を始められません: %1").arg(error));
        return kUnreadable;
    }
    if (const std::optional<QString> refused = player.start(*read.plan)) {
        recorder.stop();
        failed(*refused);
        return kUnreadable;
    }
    if (player.playing()) loop.exec();
    if (recorder.isRecording()) made = recorder.stop();
    if (stoppedBy.isEmpty()) stoppedBy = made.error;

    printJsonLine(Json::object({
        {"out", options.out},
        {"frames", made.frames},
        {"durationMs", made.durationMs},
        {"width", made.width},
        {"height", made.height},
        {"audio", made.audio},
        {"skipped", skipsOf(player.skips())},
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
