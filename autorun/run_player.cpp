/*
 * Plays a plan as a queue of steps driven by one single-shot timer. Each timeout takes the front
 * step: an action is tried, a wait is looked at, and the timer is set again either to look at the
 * same step or to go on to the next. A tour isn't unrolled in advance; its stages insert their
 * follow-up steps right behind the front as the announcements and row stand at that moment. The
 * queue, the timer and begun_ belong together, and finish() resets them all before it reports the
 * end.
 */
#include "autorun/run_player.h"

namespace {

using Kind = RunStep::Kind;

// How often a wait for the sound or the scroll looks again, and a step held by a wait in
// progress is tried again: well under a frame of the board's own timing.
constexpr int kPollMs = 10;

QString wordsOf(OperatorAction action) {
    const OperatorActionEntry& entry = operatorActionEntry(action);
    const QString argument = QLatin1String(entry.argument);
    return argument.isEmpty() ? QLatin1String(entry.word)
                              : QLatin1String(entry.word) + u' ' + argument;
}

QString whatOf(const RunStep& step) {
    switch (step.kind) {
        case Kind::Route:
            return QStringLiteral("route %1 %2").arg(step.route, step.section);
        case Kind::Tour:
            return QStringLiteral("tour %1 %2").arg(step.route, step.section);
        case Kind::Scroll:
            return QStringLiteral("scroll %1 %2").arg(step.speed).arg(step.wait);
        default:
            return wordsOf(step.action);
    }
}

// Steps made for a tour carry the tour's own line, so a skip among them points to a line the file
// really has.
RunStep actionStep(int line, OperatorAction action) {
    RunStep step;
    step.kind = Kind::Action;
    step.line = line;
    step.action = action;
    return step;
}

RunStep waitStep(int line, Kind kind, int64_t ms = 0) {
    RunStep step;
    step.kind = kind;
    step.line = line;
    step.ms = ms;
    return step;
}

}  // namespace

QString RunSkip::text() const {
    // The words and the message go in through one arg call, so a percent sign in the words isn't
    // taken for a place to fill.
    return QStringLiteral("%1 行目の %2 は行いませんでした: %3").arg(line).arg(what, message);
}

RunPlayer::RunPlayer(OperatorActions& actions, const RunWorld& world, QObject* parent)
    : QObject(parent), actions_(actions), world_(world) {
    timer_.setSingleShot(true);
    // Qt's default coarse timer may be off by 5 percent, which is 300 ms on a 6000 ms dwell.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &RunPlayer::playNext);
}

std::optional<QString> RunPlayer::start(const RunPlan& plan) {
    if (plan.waitMs() > kRunWaitLimitMs) {
        return QStringLiteral("待ち時間の合計が 24 時間を超えるので、自動運転を始めません。");
    }
    // Comes after the limit check, so a refused plan leaves a run in progress untouched.
    stop();
    skips_.clear();
    waitTotalMs_ = plan.waitMs();
    for (const RunStep& step : plan.steps) {
        steps_.push_back(Pending{step});
    }
    begun_ = false;
    if (steps_.empty()) {
        // An empty plan reports its end before start() returns; otherwise the first step runs from
        // the event loop.
        finish(End::Completed);
    } else {
        schedule(0);
    }
    return std::nullopt;
}

void RunPlayer::stop() {
    if (playing()) finish(End::Stopped);
}

void RunPlayer::schedule(int ms) { timer_.start(std::max(0, ms)); }

void RunPlayer::finish(End end, const QString& message) {
    // Cleared before the signal, so that a slot already sees playing() as false.
    steps_.clear();
    timer_.stop();
    begun_ = false;
    emit finished(end, message);
}

void RunPlayer::playNext() {
    if (steps_.empty()) return;
    // A copy: what the step does may add steps after it, or end the run.
    Pending pending = steps_.front();
    if (!play(pending)) {
        if (!steps_.empty()) steps_.front() = pending;
        return;
    }
    if (steps_.empty()) return;  // the step ended the run
    // Whatever the step inserted behind itself now becomes the front.
    steps_.pop_front();
    begun_ = false;
    if (steps_.empty()) {
        finish(End::Completed);
    } else {
        // One step a turn of the event loop, so that the board paints what each has done.
        schedule(0);
    }
}

// Three outcomes: true is carried out, false is skipped and reported, and no value means the timer
// is set and the same step stays at the front.
std::optional<bool> RunPlayer::carryOut(const Pending& pending, const ActionResult& result,
                                        const QString& what) {
    if (result.done()) return true;
    if (result.refusal == ActionRefusal::WaitInProgress) {
        schedule(kPollMs);
        return std::nullopt;
    }
    const RunSkip skip{pending.step.line, what, result.errorName(), result.message()};
    skips_.push_back(skip);
    emit skipped(skip);
    return false;
}

bool RunPlayer::waitDone(const Pending& pending) {
    const RunStep& step = pending.step;
    switch (step.kind) {
        case Kind::Wait: {
            if (!begun_) {
                begun_ = true;
                waitClock_.start();
            }
            // Measured from the first look, so an early wake waits only for the rest: after 2499
            // ms of a 2500 ms wait, 1 ms is left.
            const int64_t left = step.ms - waitClock_.elapsed();
            if (left <= 0) return true;
            schedule(static_cast<int>(left));
            return false;
        }
        case Kind::WaitSound:
            if (world_.soundSilent()) return true;
            schedule(kPollMs);
            return false;
        default: {  // Kind::WaitScroll
            if (!begun_) {
                begun_ = true;
                passesAtWait_ = world_.namePasses();
            }
            // Counts from the first look: with 7 passes then, the wait ends at 8. A name that
            // doesn't scroll ends it at once, since no pass would come.
            if (!world_.nameScrolling() || world_.namePasses() > passesAtWait_) return true;
            schedule(kPollMs);
            return false;
        }
    }
}

bool RunPlayer::play(Pending& pending) {
    // The stage is looked at before the kind, because these entries still hold the Tour step and
    // would otherwise set the route again.
    if (pending.tour == Pending::Tour::AtStop) {
        playTourStop(pending);
        return true;
    }
    if (pending.tour == Pending::Tour::Move) {
        playTourMove(pending);
        return true;
    }
    const RunStep& step = pending.step;
    std::optional<bool> done;
    switch (step.kind) {
        case Kind::Wait:
        case Kind::WaitSound:
        case Kind::WaitScroll:
            return waitDone(pending);
        case Kind::Action:
            done = carryOut(pending, actions_.perform(step.action), whatOf(step));
            break;
        case Kind::Route:
            done = carryOut(pending, actions_.setRoute(step.route, step.section), whatOf(step));
            break;
        case Kind::Scroll:
            done = carryOut(pending, actions_.scroll(step.speed, step.wait), whatOf(step));
            break;
        case Kind::Tour:
            done = carryOut(pending, actions_.setRoute(step.route, step.section), whatOf(step));
            if (done == true) {
                // The stops are known only after setRoute has succeeded: 6000 ms at 30 stops adds
                // 180000 ms. A route without rows still counts one dwell, as playTourStop waits
                // once there too.
                waitTotalMs_ += step.ms * std::max(1, world_.stopCount());
                if (waitTotalMs_ > kRunWaitLimitMs) {
                    finish(End::Refused,
                           QStringLiteral("%1 行目の tour で待ち時間の合計が 24 時間を超えるので、"
                                          "自動運転を止めました。")
                               .arg(step.line));
                    return true;
                }
                Pending atStop{step, Pending::Tour::AtStop};
                steps_.insert(steps_.begin() + 1, atStop);
            }
            break;
    }
    // A skipped step is over as well; only one held by a wait in progress stays.
    return done.has_value();
}

void RunPlayer::playTourStop(const Pending& pending) {
    const RunStep& tour = pending.step;
    const int line = tour.line;
    // An unchanged row after a move ends the tour but not the run: nothing is inserted, and the
    // file's next step follows. fromRow is -1 when no move came before.
    if (pending.fromRow >= 0 && world_.stopRow() == pending.fromRow) {
        const RunSkip skip{line, whatOf(tour), QStringLiteral("TourStopped"),
                           QStringLiteral("次の停留所へ進めなかったので、ここで終わります。")};
        skips_.push_back(skip);
        emit skipped(skip);
        return;
    }
    const int next = world_.announcementPosition() + 1;
    const bool announcementNext =
        world_.announcementsAvailable() && next <= world_.announcementCount();
    std::vector<Pending> then;
    if (announcementNext && world_.announcementStepFlag(next) != 1) {
        // This stop's own sentence; the one that steps the fares belongs to the move.
        then.push_back({actionStep(line, OperatorAction::AnnounceNext)});
        then.push_back({waitStep(line, Kind::WaitSound)});
        // Comes back to the same stop for its next sentence, without fromRow, since the row isn't
        // expected to have changed.
        then.push_back({tour, Pending::Tour::AtStop});
    } else {
        then.push_back({waitStep(line, Kind::Wait, tour.ms)});
        // On a route of 3 rows, rows 0 and 1 queue a move after the dwell, and row 2 only dwells.
        if (world_.stopRow() + 1 < world_.stopCount()) {
            then.push_back({tour, Pending::Tour::Move, world_.stopRow()});
        }
    }
    steps_.insert(steps_.begin() + 1, then.begin(), then.end());
}

void RunPlayer::playTourMove(const Pending& pending) {
    // Looked up afresh, as the dwell has passed since the stop was played. At position 4, a flag
    // of 1 on sentence 5 moves by that announcement; otherwise a plain step is pressed.
    const int next = world_.announcementPosition() + 1;
    const bool byAnnouncement = world_.announcementsAvailable() &&
                                next <= world_.announcementCount() &&
                                world_.announcementStepFlag(next) == 1;
    const OperatorAction move =
        byAnnouncement ? OperatorAction::AnnounceNext : OperatorAction::StepForward;
    const Pending pressed{actionStep(pending.step.line, move)};
    // The move is its own step in line, so that a wait in progress holds it as it holds any
    // other press; the stop after it looks whether it moved.
    std::vector<Pending> then{pressed, {waitStep(pending.step.line, Kind::WaitSound)}};
    // Hands on the row from before the move, which playTourStop compares once the sound has ended.
    Pending atStop{pending.step, Pending::Tour::AtStop, pending.fromRow};
    then.push_back(atStop);
    steps_.insert(steps_.begin() + 1, then.begin(), then.end());
}
