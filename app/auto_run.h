#pragma once

#include <memory>
#include <optional>

#include <QString>

#include "autorun/run_player.h"
#include "control/operator_actions.h"

class ChimeiCtl_A;
class FareTable;
class Form1;
class MessageHost;
class QWidget;
class RouteControl;
class SoundPlayer;
class frmCtl;
class mdlS_Tape;

// The simulator's automatic runs: the operator's actions over the panel, and a run file or a
// tour played on them. The board's context menu starts and stops one; a press on the panel
// stops it first, so that the operator can take over at any moment.
class AutoRun final : public OperatorContext, public RunWorld {
  public:
    struct Parts {
        frmCtl& panel;
        Form1& board;
        ChimeiCtl_A& chimei;
        FareTable& fares;
        RouteControl& route;
        mdlS_Tape& tape;
        SoundPlayer& sound;
        MessageHost& messages;
    };

    explicit AutoRun(Parts parts);
    ~AutoRun() override;

    OperatorActions& actions() { return actions_; }
    RunPlayer& player() { return *player_; }

    // Reads a run file and plays it; a file with a bad line, or too long a run, is told in a
    // box and nothing plays.
    void playFile(const QString& path);
    // A tour of the route and section in use, to its last stop; told when none is set.
    void tourRouteInUse();
    // 自動運転...: asks for a run file or the tour, over the board.
    void choose();
    void stop() { player_->stop(); }

    // OperatorContext
    bool waitInProgress() const override;
    bool routeShown() const override;
    // RunWorld
    bool soundSilent() const override;
    bool nameScrolling() const override;
    int64_t namePasses() const override;
    int stopRow() const override;
    int stopCount() const override;
    bool announcementsAvailable() const override;
    int announcementPosition() const override;
    int announcementCount() const override;
    int announcementStepFlag(int position) const override;

  private:
    void play(const RunPlan& plan);
    void ended(RunPlayer::End end, const QString& message);
    void tell(const QString& text, bool warning);

    Parts p_;
    OperatorActions actions_;
    std::unique_ptr<RunPlayer> player_;
};
