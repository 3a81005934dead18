/*
 * Ties the simulator's system to the board service in both directions. Listeners on the route and
 * the panel tell the service what has happened, and boardState gives it the present state,
 * gathered afresh at each call from the fare table, the board's cells and the panel's controls.
 * Nothing is cached here, so the windows stay the one source of what is reported.
 */
#include "app/remote_link.h"

#include <QDBusConnection>

#include "app/auto_run.h"
#include "app/hakobe_system.h"
#include "board/widgets/form1.h"
#include "board/widgets/s_degit.h"
#include "control/widgets/frmctl.h"
#include "remote/board_publish.h"
#include "remote/board_service.h"

namespace {

// A cell showing something other than a number (blank, or a route's letters) counts as blank.
int fareShown(const QString& text) {
    // For example " 80" gives 80, while an empty text or "A1" fails to convert and gives -1.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : -1;
}

QString backlightWord(const PanelControls& panel) {
    // The levels are tried in this order and the first whose control is on decides the word, which
    // is the argument of that action's own table entry.
    for (const OperatorAction level : {OperatorAction::BacklightOff, OperatorAction::BacklightOn1,
                                       OperatorAction::BacklightOn2}) {
        const OperatorActionEntry& entry = operatorActionEntry(level);
        if (panel.controlOn(entry.control)) return QLatin1String(entry.argument);
    }
    return QStringLiteral("off");
}

}  // namespace

RemoteLink::RemoteLink(HakobeSystem& system)
    : system_(system),
      service_(
          std::make_unique<BoardService>(system.autoRun().actions(), system.autoRun(), *this)) {
    // Both listeners use service_, which the initializer list has already made.
    system_.route().setStopShownListener(
        [this](int16_t row, const QString& name) { service_->stopShown(row, name); });
    system_.setPanelHandledListener([this] { service_->refresh(); });
}

RemoteLink::~RemoteLink() {
    // The listeners hold this object's address and the system may outlive it, so they are emptied
    // here, before service_ is destroyed after the destructor's body.
    system_.route().setStopShownListener({});
    system_.setPanelHandledListener({});
}

void RemoteLink::start() {
    publishBoardService(QDBusConnection::sessionBus(), *service_, system_.problems());
}

BoardState RemoteLink::boardState() const {
    const FareTable& fares = system_.fares();
    const bool shown = system_.route().routeShown();
    const frmCtl& panel = system_.panel();
    BoardState state;
    // Without a route the fare table is not read for these three, and they keep the values of a
    // fresh BoardState.
    if (shown) {
        state.route = fares.RouteText;
        state.section = fares.StartSection;
        // DataPos counts from 0 and the reported row from 1, so position 0 is row 1.
        state.row = fares.DataPos + 1;
    }
    state.stopName = system_.shownChimei();
    // Cells are numbered from 1, so cell 1 lands at index 0 of the list and cell 40 at index 39.
    for (int i = 1; i <= 40; ++i) {
        state.fares.append(fareShown(system_.board().Degit[i]->model().shownText()));
    }
    state.backlight = backlightWord(panel);
    state.lateNight = panel.controlOn({OperatorControl::LateNight});
    state.cleared = panel.controlOn({OperatorControl::DisplayClear});
    state.announcementsAvailable = system_.autoRun().announcementsAvailable();
    state.announcementPosition = system_.autoRun().announcementPosition();
    return state;
}
