#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "app/board_adapter.h"
#include "app/held_messages.h"
#include "app/problem_line.h"
#include "app/route_editing.h"
#include "control/control_ports.h"
#include "control/fare_table.h"
#include "control/route_control.h"
#include "settings/settings_records.h"
#include "sound/mdl_s_tape.h"

class AutoRun;
class ChimeiCtl_A;
class Form1;
class MessageHost;
class SettingsFileLock;
class SoundPlayer;
class UiPump;
class frmCtl;
class frmOption;
class mdlIniIo;

// The whole simulator: the fare board, the control panel and the logic between them, with
// the sound player, the speech engine, the message boxes and the waits handed in, so that a
// test can put recording fakes in their place.
class HakobeSystem final : public PanelHost {
  public:
    struct Outside {
        SoundPlayer& sound;
        mdlS_Tape::VoiceFactory createVoice;
        // Runs then, on the UI thread, when createVoice can make the voice without waiting for
        // the audio module, unless context has gone by then; empty: the voice is made at once.
        std::function<void(QObject* context, std::function<void()> then)> whenVoiceReady;
        MessageHost& messages;
        UiPump& pump;
        // The settings file read at start and written at the confirmed exit; empty: none. The
        // board's zoom and LED dots are kept with it (viewSettingsPathFor).
        QString settingsPath;
        // Ends the program after the confirmed exit.
        std::function<void()> quit;
        // Shows a folder in the desktop's file manager; false when nothing could open it.
        std::function<bool(const QString& folder)> openFolder;
    };

    explicit HakobeSystem(Outside outside);
    ~HakobeSystem() override;

    // Before the start-up: makes the settings file this simulator's for the run. When another
    // simulator is using it, asks whether to start read-only, saving nothing at the exit, or
    // not at all; false: do not start.
    bool claimSettingsFile();

    // The start-up sequence: clears the cells, applies the model defaults, shows and places
    // the panel and the board, shapes the board and reads the settings file. True when a
    // settings file was read. A box the options dialog asks for while the settings are being
    // applied (a stored panel picture that cannot be shown) comes once, after them.
    bool Form_Load();

    Form1& board() { return *board_; }
    frmCtl& panel() { return *panel_; }
    ChimeiCtl_A& chimei() { return *chimei_; }
    FareTable& fares() { return fares_; }
    // The options dialog, the live store of every option.
    frmOption& options() { return *option_; }
    mdlIniIo& settingsFile() { return *ini_; }
    RouteControl& route() { return *route_; }
    mdlS_Tape& tape() { return *tape_; }
    // The stop name last sent to the stop-name display.
    const QString& shownChimei() const { return boardPort_->chimei(); }

    // "路線データを編集..." on the board: the route editor on the route in use.
    void editRoute();
    RouteEditing& routeEditing() { return *routeEditing_; }

    // PanelHost
    void setBoardCaption(const QString& caption) override;
    void startAnnouncements() override;
    QString soundPath(SoundOption option) const override;
    void playSound(const QString& path, const QString& channel, bool synchronous,
                   int32_t waitMs) override;
    void setScroll(int16_t speed, int32_t wait) override;
    void setRouteFromPage(int page) override;
    void stepStops(int direction) override;
    void displayClear(bool pressed) override;
    void lateNightSwitched() override;
    void companyChosen() override;
    void tapeBack() override;
    void tapeNext() override;
    void tapeStop() override;
    void tapeAdjust() override;
    void backlight(int16_t index) override;
    void openOptions() override;
    void setBoardEnabled(bool enabled) override;
    void operatorPressing() override;
    bool requestExit() override;

    // The automatic runs over the operator's actions.
    AutoRun& autoRun() { return *autoRun_; }
    // The panel's status line, for problems met without a box.
    ProblemReport& problems() { return *problems_; }
    // Told after each of the panel's handlers has run, however it was pressed: what the board
    // shows may have changed.
    void setPanelHandledListener(std::function<void()> listener) {
        panelHandled_ = std::move(listener);
    }

  private:
    void handled() const {
        if (panelHandled_) panelHandled_();
    }

    Outside outside_;
    FareTable fares_;
    // The settings file's records, shared by the file module and the colour picker.
    StoredSettings records_;
    // The options dialog's boxes, held while the settings file is applied: a stored panel
    // picture that cannot be shown is told once, over the board as the settings leave it.
    HeldMessages optionMessages_;
    std::unique_ptr<frmOption> option_;
    std::unique_ptr<Form1> board_;
    ChimeiCtl_A* chimei_ = nullptr;  // owned by the board
    std::unique_ptr<frmCtl> panel_;
    std::unique_ptr<BoardAdapter> boardPort_;
    std::unique_ptr<ProblemLine> problems_;
    std::unique_ptr<mdlS_Tape> tape_;
    std::unique_ptr<RouteControl> route_;
    std::unique_ptr<mdlIniIo> ini_;
    std::unique_ptr<SettingsFileLock> settingsLock_;
    std::unique_ptr<AutoRun> autoRun_;
    std::unique_ptr<RouteEditing> routeEditing_;
    std::function<void()> panelHandled_;
};
