/*
 * Plays a run file on an offscreen simulator and tells why it ended early. The words go through
 * parseRunWords into RunSession::open, which reads the plan before it builds a session; play then
 * waits in its own event loop until the player reports its end. A signal takes a longer way: the
 * handler writes a byte to a pipe, a notifier on the UI thread wakes signalled, and that calls
 * stop. play and stop share stoppedBy_, which keeps the first reason given.
 */
#include "tools/run_session.h"

#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>

#include "app/auto_run.h"
#include "app/hakobe_system.h"
#include "board/widgets/form1.h"
#include "options/widgets/mdl_ini_io.h"
#include "sound/audio_module.h"

namespace {

// The signals' way onto the UI thread: the handler writes the signal's number, which the UI
// thread reads when its event loop next looks.
int signalPipe[2] = {-1, -1};

// Runs in signal context, where few calls are allowed; write is one of them, while Qt calls and
// memory allocation are not.
void onSignal(int number) {
    const char byte = char(number);
    // The pipe does not block, so when it is full the write fails at once and the byte is dropped.
    // The bytes already waiting there stop the run just the same.
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
}

// Both bounds are included: with 1 and 4, "4" gives 4, while "5" and "x" give nothing.
std::optional<int> numberIn(const QString& value, int low, int high) {
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok || number < low || number > high) return std::nullopt;
    return number;
}

// Lets the windows take their places and the voice be made before the run starts.
void settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        // Returns early when no event waits, so the loop asks again until the time is up.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

}  // namespace

QString parseRunWords(const QStringList& args, const QStringList& valueless, RunWords& words) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& word = args[i];
        if (word == QLatin1String("--led")) {
            words.led = true;
            continue;
        }
        // Tested before a value is taken, else "--panel" would swallow the word after it.
        if (valueless.contains(word)) {
            words.flags.append(word);
            continue;
        }
        if (!word.startsWith(QLatin1String("--"))) {
            if (!words.runFile.isEmpty()) return QStringLiteral("unexpected ") + word;
            words.runFile = word;
            continue;
        }
        if (i + 1 >= args.size()) return word + QStringLiteral(" needs a value");
        // The next word is the value whatever it looks like, and ++i keeps the loop from reading
        // it again.
        const QString value = args[++i];
        if (word == QLatin1String("--settings")) {
            words.settings = value;
        } else if (word == QLatin1String("--zoom")) {
            const std::optional<int> zoom = numberIn(value, 1, 4);
            if (!zoom) return QStringLiteral("--zoom takes 1, 2, 3 or 4");
            words.zoom = *zoom;
        } else {
            // A name given twice keeps its last value.
            words.more.insert(word, value);
        }
    }
    if (words.runFile.isEmpty() || words.settings.isEmpty()) {
        return QStringLiteral("RUN_FILE and --settings are needed");
    }
    return {};
}

std::unique_ptr<RunSession> RunSession::open(const RunWords& words, const QString& audioModule,
                                             QString* error) {
    const RunFileResult read = readRunFile(words.runFile);
    if (!read.plan) {
        *error = QStringLiteral("自動運転ファイルを使えません: %1").arg(read.error->text());
        return nullptr;
    }
    // Checked before the session is built, so a refused plan starts no simulator. A total of
    // exactly the limit passes.
    if (read.plan->waitMs() > kRunWaitLimitMs) {
        *error = QStringLiteral("待ち時間の合計が 24 時間を超えるので、動かしません。");
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique here.
    std::unique_ptr<RunSession> session(new RunSession(words.settings, audioModule, *read.plan));
    HakobeSystem& system = session->system();
    system.Form_Load();
    // The run is watched, not kept: the settings file stays as it was.
    system.settingsFile().setPath({});
    system.board().setZoom(words.zoom);
    system.board().setLedDots(words.led);
    // Waiting for the module here keeps its loading out of the run's time.
    if (AudioModule* audio = session->audio()) audio->engines();
    settle(300);
    return session;
}

RunSession::RunSession(const QString& settings, const QString& audioModule, RunPlan plan)
    : offscreen_(settings, OffscreenSystem::Sound::Module, audioModule), plan_(std::move(plan)) {
    // The pipe is made once and serves later sessions too. If it cannot be made, no handler is
    // installed and the signals keep the action they had. Both ends are non-blocking: the handler
    // must not hang on a full pipe, nor signalled on an empty one.
    if (signalPipe[0] < 0 && pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    signals_ = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(signals_.get(), &QSocketNotifier::activated, [this] { signalled(); });
    // Installed last, when the pipe and its reader are both in place.
    struct sigaction action {};
    action.sa_handler = &onSignal;
    sigemptyset(&action.sa_mask);
    // System calls that a signal interrupts are resumed where the system allows it, instead of
    // failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

RunSession::~RunSession() {
    // A signal from here on ends the program at once, as it would have without the session.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

// A refusal by start is returned as it is, leaving stoppedBy_ and playedMs_ untouched. Otherwise
// the result is stoppedBy_, which stays empty when nothing cut the run short.
QString RunSession::play() {
    RunPlayer& player = system().autoRun().player();
    QEventLoop loop;
    const QMetaObject::Connection ended = QObject::connect(
        &player, &RunPlayer::finished, &loop, [&](RunPlayer::End end, const QString& message) {
            if (end == RunPlayer::End::Refused && stoppedBy_.isEmpty()) stoppedBy_ = message;
            loop.quit();
        });
    QElapsedTimer clock;
    clock.start();
    if (const std::optional<QString> refused = player.start(plan_)) {
        QObject::disconnect(ended);
        return *refused;
    }
    // A signal that came while the simulator started is taken before the first action.
    if (!stoppedBy_.isEmpty()) player.stop();
    // A run that is already over has called quit before exec, where it has no effect, so entering
    // the loop then would wait for ever.
    if (player.playing()) loop.exec();
    QObject::disconnect(ended);
    playedMs_ = clock.elapsed();
    return stoppedBy_;
}

void RunSession::stop(const QString& why) {
    // The first reason stays: SIGINT followed by SIGTERM is reported as SIGINT. Set before the
    // player is told, so that it is there when finished arrives.
    if (stoppedBy_.isEmpty()) stoppedBy_ = why;
    system().autoRun().player().stop();
}

const std::vector<RunSkip>& RunSession::skips() { return system().autoRun().player().skips(); }

void RunSession::signalled() {
    char number = 0;
    // Empties the pipe; read returns -1 once nothing is left, which ends the loop.
    while (read(signalPipe[0], &number, 1) == 1) {
        // sigabbrev_np gives the name without its prefix: 2 becomes "INT" and is shown as
        // "SIGINT".
        stop(QStringLiteral("%1 を受けたので止めました")
                 .arg(QString::fromLatin1(sigabbrev_np(number)).prepend(QStringLiteral("SIG"))));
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
