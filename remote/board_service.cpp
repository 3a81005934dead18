/*
 * Carries out D-Bus calls on the board in the order they arrive and announces what changed. Each
 * slot wraps its action in a closure for take, which delays the reply and puts the call in line.
 * carryOutWaiting works through the line while no wait holds the panel, sending the changed
 * properties and then the reply or error for each call; during a wait a short timer brings it
 * back. refresh compares the board with the state last recorded, so calling it without a change
 * sends nothing.
 */
#include "remote/board_service.h"

#include <cstdlib>

#include <QVariantMap>

namespace {

// Often enough that a call waiting for the lamp test follows it within a frame.
constexpr int kRetryMs = 5;

// The keys go out unchanged in PropertiesChanged, so they must match the Q_PROPERTY names. A field
// of BoardState without a line here changes without being announced.
QVariantMap changedProperties(const BoardState& before, const BoardState& now) {
    QVariantMap changed;
    const auto add = [&changed](const char* name, bool differs, const QVariant& value) {
        if (differs) changed.insert(QLatin1String(name), value);
    };
    add("Route", before.route != now.route, now.route);
    add("Section", before.section != now.section, now.section);
    add("Row", before.row != now.row, now.row);
    add("StopName", before.stopName != now.stopName, now.stopName);
    add("Fares", before.fares != now.fares, QVariant::fromValue(now.fares));
    add("Backlight", before.backlight != now.backlight, now.backlight);
    add("LateNight", before.lateNight != now.lateNight, now.lateNight);
    add("DisplayCleared", before.cleared != now.cleared, now.cleared);
    add("AnnouncementsAvailable", before.announcementsAvailable != now.announcementsAvailable,
        now.announcementsAvailable);
    add("AnnouncementPosition", before.announcementPosition != now.announcementPosition,
        now.announcementPosition);
    return changed;
}

}  // namespace

// reported_ starts as the board's present state, so the first refresh sends only later changes,
// not every property.
BoardService::BoardService(OperatorActions& actions, const OperatorContext& context,
                           const BoardStateSource& board, QObject* parent)
    : QObject(parent),
      actions_(actions),
      context_(context),
      board_(board),
      connection_(QStringLiteral("hakobe-no-bus")),
      reported_(board.boardState()) {
    retry_.setSingleShot(true);
    retry_.setInterval(kRetryMs);
    retry_.setTimerType(Qt::PreciseTimer);
    connect(&retry_, &QTimer::timeout, this, &BoardService::carryOutWaiting);
}

void BoardService::stopShown(int row, const QString& name) {
    // The properties go out first, so that a listener woken by StopShown has already been sent the
    // new values.
    refresh();
    emit StopShown(row, name);
}

void BoardService::refresh() {
    const BoardState now = board_.boardState();
    const QVariantMap changed = changedProperties(reported_, now);
    // Recorded even when there is no bus, so changes made before the connection are not sent late.
    reported_ = now;
    if (changed.isEmpty() || !connection_.isConnected()) return;
    QDBusMessage signal = QDBusMessage::createSignal(
        QLatin1String(remote_names::kBoardPath), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    // The signal's three arguments are the interface, the new values and the names of properties
    // invalidated without a value, of which there are none.
    signal << QLatin1String(remote_names::kBoardInterface) << changed << QStringList();
    connection_.send(signal);
}

void BoardService::take(std::function<ActionResult()> act) {
    // Without this Qt would answer as soon as the slot returns. The message and its connection are
    // available only during the D-Bus call, so they are copied into the line for the later reply.
    setDelayedReply(true);
    line_.push_back(Call{message(), connection(), std::move(act)});
    carryOutWaiting();
}

void BoardService::carryOutWaiting() {
    // A call queued from inside an action needs no run of its own: the outer loop looks at line_
    // again after each action.
    if (carryingOut_) return;
    carryingOut_ = true;
    while (!line_.empty() && !context_.waitInProgress()) {
        Call call = std::move(line_.front());
        line_.pop_front();
        const ActionResult result = call.act();
        refresh();
        call.connection.send(
            result.done() ? call.message.createReply()
                          : call.message.createErrorReply(
                                QLatin1String(remote_names::kErrorPrefix) + result.errorName(),
                                result.message()));
    }
    carryingOut_ = false;
    // Calls are left here only because a wait is in progress; the timer fires once and is started
    // again from here if the wait still lasts.
    if (!line_.empty()) retry_.start();
}

ActionResult BoardService::step(int count) {
    if (std::abs(count) > kStepsMax) return ActionResult{ActionRefusal::OutOfRange};
    const OperatorAction way = count < 0 ? OperatorAction::StepBack : OperatorAction::StepForward;
    // Stops at the first refusal and keeps the steps already made: if the third of Step(5) is
    // refused, the board stays two stops on and the caller gets that error. A count of 0 succeeds
    // without doing anything.
    for (int i = 0; i < std::abs(count); ++i) {
        if (const ActionResult result = actions_.perform(way); !result.done()) return result;
    }
    return {};
}

ActionResult BoardService::word(const char* word, const QString& argument) {
    const OperatorActionEntry* entry = findOperatorAction(QLatin1String(word), argument);
    // An entry that has no argument of its own is refused like an unknown one.
    if (!entry || QLatin1String(entry->argument).isEmpty()) {
        return ActionResult{ActionRefusal::OutOfRange};
    }
    return actions_.perform(entry->action);
}

// The dialog holds the thread until it closes: the call is answered first, and the dialog
// opens as soon as the answer is on its way.
ActionResult BoardService::openOptions() {
    const ActionResult result = actions_.check(OperatorAction::OpenOptions);
    if (result.done()) {
        // The timer fires only once control is back in the event loop, after carryOutWaiting has
        // sent the reply. That function's refresh has run by then too, so changes made in the
        // dialog need the one here.
        QTimer::singleShot(0, this, [this] {
            actions_.perform(OperatorAction::OpenOptions);
            refresh();
        });
    }
    return result;
}

void BoardService::SetRoute(const QString& route, const QString& section) {
    // The arguments are captured by value, since the call may run long after this slot has
    // returned.
    take([this, route, section] { return actions_.setRoute(route, section); });
}

void BoardService::Step(int count) {
    take([this, count] { return step(count); });
}

void BoardService::Announce(const QString& what) {
    take([this, what] { return word("announce", what); });
}

void BoardService::Backlight(const QString& level) {
    take([this, level] { return word("backlight", level); });
}

void BoardService::LateNight(bool on) {
    take([this, on] {
        return actions_.perform(on ? OperatorAction::LateNightOn : OperatorAction::LateNightOff);
    });
}

void BoardService::DisplayClear() {
    take([this] { return actions_.perform(OperatorAction::DisplayClear); });
}

void BoardService::Scroll(int speed, int wait) {
    take([this, speed, wait] { return actions_.scroll(speed, wait); });
}

void BoardService::OpenOptions() {
    take([this] { return openOptions(); });
}
