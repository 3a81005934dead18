#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include "autorun/run_file.h"
#include "control/operator_actions.h"

// What a run asks of the running simulator besides the operator's actions: whether its waits
// are over, and where a tour has come.
class RunWorld {
  public:
    virtual ~RunWorld() = default;
    // Every sound channel silent and no announcement being spoken.
    virtual bool soundSilent() const = 0;
    // The stop name shown is long enough to scroll, and does.
    virtual bool nameScrolling() const = 0;
    // Full passes stop names have made so far; counts up.
    virtual int64_t namePasses() const = 0;
    // The row of the route shown, counted from 0, and the route's rows.
    virtual int stopRow() const = 0;
    virtual int stopCount() const = 0;
    // The announcements: whether they can be used, the position (0 before the first), their
    // count, and the step flag of a position (1: the fares step along with that sentence).
    virtual bool announcementsAvailable() const = 0;
    virtual int announcementPosition() const = 0;
    virtual int announcementCount() const = 0;
    virtual int announcementStepFlag(int position) const = 0;
};

// An action of the run that was not carried out.
struct RunSkip {
    int line = 0;
    QString what;     // the action's words, "step"
    QString error;    // ActionResult::errorName, or "TourStopped"
    QString message;  // in Japanese
    // "4 行目の step は行いませんでした: …"
    QString text() const;
};

// Plays a run: presses the operator's actions in order on the UI thread, each wait a timer.
// An action the panel refuses for a wait in progress waits in line, as a click would; one
// refused for any other reason is skipped and reported. A tour sets its route and then, at
// each stop, speaks the stop's announcements (送り, up to the one that would step the fares),
// waits for the sound, waits its dwell and steps (by that announcement when there is one), up
// to the route's last stop.
class RunPlayer : public QObject {
    Q_OBJECT
  public:
    enum class End { Completed, Stopped, Refused };

    RunPlayer(OperatorActions& actions, const RunWorld& world, QObject* parent = nullptr);

    // Starts the plan from its first step; a run already playing is stopped first. Refused,
    // with the reason in Japanese and nothing pressed, when its waits come to more than
    // kRunWaitLimitMs.
    std::optional<QString> start(const RunPlan& plan);
    // Ends the run where it is (finished(Stopped)); nothing when none plays.
    void stop();
    bool playing() const { return !steps_.empty() || timer_.isActive(); }
    // What the run played last, or plays, has skipped.
    const std::vector<RunSkip>& skips() const { return skips_; }

  signals:
    void skipped(const RunSkip& skip);
    // Once a run that started ends; message tells why a Refused run ended (a tour longer than
    // the waits allow).
    void finished(RunPlayer::End end, const QString& message);

  private:
    // A step as it is played: the file's steps, and what a tour becomes stop by stop.
    struct Pending {
        RunStep step;
        enum class Tour { None, AtStop, Move } tour = Tour::None;
        int fromRow = -1;  // a tour's row before its move
    };

    void schedule(int ms);
    void playNext();
    // True when the step is over; false when it has set the timer to look again.
    bool play(Pending& pending);
    bool waitDone(const Pending& pending);
    void playTourStop(const Pending& pending);
    void playTourMove(const Pending& pending);
    // True when carried out; a wait in progress leaves it to be tried again (false, retry).
    std::optional<bool> carryOut(const Pending& pending, const ActionResult& result,
                                 const QString& what);
    void finish(End end, const QString& message = {});

    OperatorActions& actions_;
    const RunWorld& world_;
    std::deque<Pending> steps_;
    std::vector<RunSkip> skips_;
    QTimer timer_;
    // The step waiting, when the front of steps_ has begun.
    bool begun_ = false;
    QElapsedTimer waitClock_;
    int64_t passesAtWait_ = 0;
    int64_t waitTotalMs_ = 0;
};
