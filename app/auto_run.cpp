/*
 * Starts automatic runs, either from a run file or as a tour of the route now set, and answers the
 * player's questions about the sound, the stop name and the tape while one plays. Both ways in
 * build a RunPlan and meet in play(), which hands it to the player; the end of a run comes back
 * through the player's finished signal to ended(). play() sets the board's playing mark and
 * ended() clears it.
 */
#include "app/auto_run.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include "board/widgets/form1.h"
#include "control/fare_table.h"
#include "control/route_control.h"
#include "control/widgets/frmctl.h"
#include "platform/platform_ports.h"
#include "sound/mdl_s_tape.h"
#include "sound/sound_ports.h"
#include "sound/ui_wait.h"
#include "stopname/widgets/chimei_ctl_a.h"

namespace {

const QString kTitle = QStringLiteral("自動運転");

}  // namespace

// The player is built on actions_, so actions_ must stay declared before player_; the player is
// then also destroyed first.
AutoRun::AutoRun(Parts parts)
    : p_(parts),
      actions_(parts.panel, *this),
      player_(std::make_unique<RunPlayer>(actions_, *this)) {
    QObject::connect(player_.get(), &RunPlayer::finished, player_.get(),
                     [this](RunPlayer::End end, const QString& message) { ended(end, message); });
}

AutoRun::~AutoRun() = default;

void AutoRun::tell(const QString& text, bool warning) {
    p_.messages.show(text, kTitle, warning ? MessageIcon::Warning : MessageIcon::Information,
                     MessageButtons::Ok);
}

void AutoRun::play(const RunPlan& plan) {
    // A text from start() is a refusal: it is told, and the board's mark stays as it was.
    if (const std::optional<QString> refused = player_->start(plan)) {
        tell(*refused, true);
        return;
    }
    // The player is asked, since a run already over when start() returns must not leave the mark
    // set.
    p_.board.setAutoRunPlaying(player_->playing());
}

void AutoRun::playFile(const QString& path) {
    const RunFileResult read = readRunFile(path);
    // The error is read only without a plan, so readRunFile must give one or the other.
    if (!read.plan) {
        tell(QStringLiteral("自動運転ファイルを使えません。\n%1").arg(read.error->text()), true);
        return;
    }
    play(*read.plan);
}

void AutoRun::tourRouteInUse() {
    if (!p_.route.routeShown()) {
        tell(QStringLiteral("系統が設定されていません。先に系統を設定してください。"), true);
        return;
    }
    // The tour is a plan of one step, so it takes the same path through play() as a file.
    RunStep tour;
    tour.kind = RunStep::Kind::Tour;
    tour.line = 1;
    tour.route = p_.fares.RouteText;
    tour.section = QString::number(p_.fares.StartSection);
    tour.ms = kTourDefaultDwellMs;
    play(RunPlan{{tour}});
}

void AutoRun::choose() {
    QMessageBox box(QMessageBox::Question, kTitle, QStringLiteral("何を自動運転しますか。"),
                    QMessageBox::Cancel, &p_.board);
    QPushButton* file = box.addButton(QStringLiteral("ファイルを選ぶ..."), QMessageBox::AcceptRole);
    QPushButton* tour =
        box.addButton(QStringLiteral("この系統を最後まで"), QMessageBox::AcceptRole);
    tour->setEnabled(p_.route.routeShown());
    box.exec();
    // Cancel, or closing the box, matches neither button and starts nothing.
    if (box.clickedButton() == tour) {
        tourRouteInUse();
    } else if (box.clickedButton() == file) {
        const QString path = QFileDialog::getOpenFileName(
            &p_.board, kTitle, QString(), QStringLiteral("自動運転ファイル (*.hakobe-run)"));
        if (!path.isEmpty()) playFile(path);
    }
}

void AutoRun::ended(RunPlayer::End end, const QString& message) {
    // Cleared first, so that the mark is gone before a box opens.
    p_.board.setAutoRunPlaying(false);
    if (end == RunPlayer::End::Refused) {
        tell(message, true);
        return;
    }
    // The operator who took over knows why it stopped; what was left out is told all the same.
    if (player_->skips().empty()) return;
    QStringList lines;
    for (const RunSkip& skip : player_->skips()) lines << skip.text();
    tell(QStringLiteral("自動運転で行わなかった操作があります。\n") + lines.join(u'\n'), false);
}

bool AutoRun::waitInProgress() const { return uiWaitRunning(); }
bool AutoRun::routeShown() const { return p_.route.routeShown(); }

// Silence needs both sources quiet, the sound player and the announcements.
bool AutoRun::soundSilent() const { return !p_.sound.anyPlaying() && !p_.tape.Speaking(); }
bool AutoRun::nameScrolling() const {
    return p_.chimei.ScrollPhase() != chimei::ChimeiScroll::Phase::Still;
}
int64_t AutoRun::namePasses() const { return p_.chimei.NamePasses(); }
int AutoRun::stopRow() const { return p_.fares.DataPos; }
int AutoRun::stopCount() const { return p_.fares.DataCount; }
bool AutoRun::announcementsAvailable() const { return p_.tape.TapeEnabled(); }
int AutoRun::announcementPosition() const { return p_.tape.GetTapePos(); }
int AutoRun::announcementCount() const { return p_.tape.GetTapeCount(); }
int AutoRun::announcementStepFlag(int position) const { return p_.tape.GetTapeStepFlag(position); }
