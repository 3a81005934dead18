#pragma once

#include <memory>
#include <vector>

#include <QMap>
#include <QSocketNotifier>
#include <QString>
#include <QStringList>

#include "autorun/run_file.h"
#include "autorun/run_player.h"
#include "tools/json.h"
#include "tools/offscreen_system.h"

class AudioModule;
class HakobeSystem;

// The words hakobe-tool run and record share: RUN_FILE --settings FILE [--zoom N] [--led].
// Any other "--name value" is kept in more for the command to take or refuse.
struct RunWords {
    QString runFile;
    QString settings;
    int zoom = 1;
    bool led = false;
    QStringList flags;            // other words without a value, "--panel"
    QMap<QString, QString> more;  // other words with their value, "--out" → "a.mp4"
};
// Empty when the words are whole, else the problem to report. valueless names the options
// after which no value follows.
QString parseRunWords(const QStringList& args, const QStringList& valueless, RunWords& words);

// A run file played on the whole simulator, offscreen and in real time, with the sound of the
// audio module as a recording hears it: what hakobe-tool run and record do. The settings file
// is read and never written. SIGINT and SIGTERM end the run where it is, as a stop does, so
// that what the run made (a recording) is finished.
//
//     QString error;
//     auto session = RunSession::open(words, modulePath, &error);
//     if (!session) fail(error);
//     const QString stoppedBy = session->play();
class RunSession {
  public:
    // Reads the run file whole, so that a bad line plays nothing, and starts the simulator
    // with the board at the words' zoom; nullptr with the reason in Japanese.
    static std::unique_ptr<RunSession> open(const RunWords& words, const QString& audioModule,
                                            QString* error);
    ~RunSession();

    HakobeSystem& system() { return offscreen_.system(); }
    AudioModule* audio() { return offscreen_.audioModule(); }

    // Plays the run to its end; empty when it ran to its end, else why it ended early. A
    // stop during it (stop, a signal) ends the run where it is.
    QString play();
    // Ends the run that plays, giving why.
    void stop(const QString& why);
    const std::vector<RunSkip>& skips();
    // The run's time from its first action to its end.
    int64_t playedMs() const { return playedMs_; }

  private:
    RunSession(const QString& settings, const QString& audioModule, RunPlan plan);
    void signalled();

    OffscreenSystem offscreen_;
    RunPlan plan_;
    QString stoppedBy_;
    int64_t playedMs_ = 0;
    std::unique_ptr<QSocketNotifier> signals_;
};

// The skipped actions as the commands print them: [{"line","action","error","message"}].
Json skipsOf(const std::vector<RunSkip>& skips);
