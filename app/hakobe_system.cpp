#include "app/hakobe_system.h"

#include <QDir>

#include "app/auto_run.h"
#include "app/window_placement.h"
#include "board/view_settings.h"
#include "board/widgets/backlight_switch.h"
#include "board/widgets/form1.h"
#include "board/widgets/mdl_k47_000.h"
#include "control/widgets/frmctl.h"
#include "editor/widgets/route_editor.h"
#include "options/widgets/frm_option.h"
#include "options/widgets/mdl_ini_io.h"
#include "platform/platform_ports.h"
#include "settings/settings_file_lock.h"
#include "sound/sound_ports.h"
#include "stopname/widgets/chimei_ctl_a.h"

HakobeSystem::HakobeSystem(Outside outside)
    : outside_(std::move(outside)),
      records_(defaultStoredSettings(QDate::currentDate())),
      optionMessages_(outside_.messages),
      option_(std::make_unique<frmOption>(frmOption::Services{
          .messages = optionMessages_,
          .custColors = records_.CustColors,
          .openFolder = outside_.openFolder,
          // The tape is made after the dialog, and before anything can be tried.
          .trySpeak = [this](const QString& sentence) { tape_->TapeTrySpeak(sentence); },
      })),
      board_(std::make_unique<Form1>()) {
    // Each set-up keeps its own zoom beside its settings file. The first start of one takes
    // the choice all set-ups shared before.
    if (!outside_.settingsPath.isEmpty()) {
        board_->setViewSettingsPath(viewSettingsPathFor(outside_.settingsPath),
                                    defaultViewSettingsPath());
    }
    chimei_ = new ChimeiCtl_A(board_.get());
    board_->setChimeiControl(chimei_);
    panel_ = std::make_unique<frmCtl>(*this);
    board_->setControlPanel(panel_.get());
    option_->attachBoard(*board_, *chimei_, *panel_);
    boardPort_ = std::make_unique<BoardAdapter>(*board_, *chimei_);
    problems_ = std::make_unique<ProblemLine>(*panel_);
    outside_.sound.setProblemReport(problems_.get());
    tape_ = std::make_unique<mdlS_Tape>(outside_.sound, *option_, *panel_, *problems_);
    route_ = std::make_unique<RouteControl>(
        RouteControl::Services{fares_, *option_, *boardPort_, *panel_, outside_.sound, *tape_,
                               outside_.messages, *problems_, outside_.pump});
    ini_ = std::make_unique<mdlIniIo>(mdlIniIo::Windows{*board_, *chimei_, *panel_, *option_},
                                      records_, outside_.messages, outside_.settingsPath);
    autoRun_ = std::make_unique<AutoRun>(AutoRun::Parts{*panel_, *board_, *chimei_, fares_, *route_,
                                                        *tape_, outside_.sound, outside_.messages});
    QObject::connect(board_.get(), &Form1::autoRunChosen, board_.get(),
                     [this] { autoRun_->choose(); });
    QObject::connect(board_.get(), &Form1::autoRunStopChosen, board_.get(),
                     [this] { autoRun_->stop(); });
    routeEditing_ = std::make_unique<RouteEditing>(*option_);
    board_->setEditRouteHandler([this] { editRoute(); });
}

// The player may outlive the system, as the program's does.
HakobeSystem::~HakobeSystem() { outside_.sound.setProblemReport(nullptr); }

bool HakobeSystem::claimSettingsFile() {
    if (outside_.settingsPath.isEmpty()) return true;
    settingsLock_ = std::make_unique<SettingsFileLock>(outside_.settingsPath);
    if (settingsLock_->acquire()) return true;
    const MessageAnswer answer = outside_.messages.show(
        QStringLiteral("この設定ファイルは別のハコベが使用中です…\n%1\n\n"
                       "終了するときに設定を保存しない読み取り専用で起動しますか？\n"
                       "（いいえ: 起動しません）")
            .arg(QDir::toNativeSeparators(outside_.settingsPath)),
        QStringLiteral("ハコベ"), MessageIcon::Warning, MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes) return false;
    ini_->setReadOnly(true);
    return true;
}

bool HakobeSystem::Form_Load() {
    mdlK47_000::DegitAllClear(*board_);
    PanelInfo modelDefaults = option_->PanelInfo();
    mdlK47_000::ModelDefaultSet(*board_, modelDefaults);
    option_->applyModelDefaults(modelDefaults);

    panel_->show();
    panel_->raise();
    placeWindowsAtStart(*board_, *panel_);
    board_->applyWindowShape();
    board_->show();
    board_->update();
    optionMessages_.hold();
    const bool loaded = ini_->LoadIni();
    optionMessages_.release();
    return loaded;
}

void HakobeSystem::setBoardCaption(const QString& caption) { board_->setWindowTitle(caption); }

void HakobeSystem::startAnnouncements() {
    if (!outside_.whenVoiceReady) {
        tape_->TapeInit(outside_.createVoice);
        return;
    }
    // The announcement group shows whether there is a voice once the audio module has loaded,
    // which is after the windows are shown.
    outside_.whenVoiceReady(panel_.get(), [this] { tape_->TapeInit(outside_.createVoice); });
}

QString HakobeSystem::soundPath(SoundOption option) const {
    const SoundInfo sound = option_->SoundInfo();
    // Every option other than RouteSet gives the reset sound.
    return option == SoundOption::RouteSet ? sound.SndRouteSet : sound.SndReset;
}

void HakobeSystem::playSound(const QString& path, const QString& channel, bool synchronous,
                             int32_t waitMs) {
    // The wait is limited before it is narrowed to 16 bits: 40000 becomes 32767 and -5 becomes 0.
    // A bare cast would turn 40000 into -25536.
    outside_.sound.SndPlay(path, channel, synchronous ? -1 : 0,
                           static_cast<int16_t>(std::clamp<int32_t>(waitMs, 0, INT16_MAX)));
}

void HakobeSystem::setScroll(int16_t speed, int32_t wait) {
    chimei_->SetSpeed(speed);
    chimei_->SetScrollStartWait(wait);
}

void HakobeSystem::setRouteFromPage(int page) {
    route_->RouteSet(page);
    handled();
}

void HakobeSystem::stepStops(int direction) {
    route_->StepData(direction);
    handled();
}

void HakobeSystem::displayClear(bool pressed) {
    route_->Check1_Click(pressed);
    handled();
}

void HakobeSystem::lateNightSwitched() {
    route_->ShowStopAgain();
    handled();
}

// The ticket shown names the company: the stop is shown again for it, as for the switch,
// without the step sound.
void HakobeSystem::companyChosen() {
    route_->ShowStopAgain();
    handled();
}

void HakobeSystem::tapeBack() {
    route_->cmdTapeBack_Click();
    handled();
}

void HakobeSystem::tapeNext() {
    route_->cmdTapeNext_Click();
    handled();
}

void HakobeSystem::tapeStop() {
    tape_->TapeStop();
    handled();
}

void HakobeSystem::tapeAdjust() { tape_->TapeAdjust(panel_.get()); }

void HakobeSystem::backlight(int16_t index) {
    Option4_Click(*board_, index, option_->PanelInfo(), outside_.messages);
    handled();
}

// The dialog is modal over both windows; OK applies the options and hides it, and the stop
// is shown again with the options now in force, its name where it stands. キャンセル leaves
// the options as they were, so the stop name and its scroll go on undisturbed.
// The operator takes over: the run gives way before the press reaches its control.
void HakobeSystem::operatorPressing() { autoRun_->stop(); }

void HakobeSystem::openOptions() {
    board_->setEnabled(false);
    panel_->setEnabled(false);
    const bool applied = option_->exec() == QDialog::Accepted;
    board_->setEnabled(true);
    panel_->setEnabled(true);
    if (applied) route_->ShowStopAgain();
    handled();
}

void HakobeSystem::setBoardEnabled(bool enabled) { board_->setEnabled(enabled); }

void HakobeSystem::editRoute() {
    // No route set yet: the editor starts a new one.
    const QString path = fares_.RouteText.isEmpty()
                             ? QString()
                             : routeFarePath(option_->DataDirInfo().FareDataDir, fares_.RouteText);
    // 試聴 speaks as the announcements are spoken, the route's readings included.
    routeEditing_->open(
        path, [this](const QString& sentence) { tape_->TapeTrySpeak(sentence); }, *board_,
        *chimei_);
}

bool HakobeSystem::requestExit() {
    const MessageAnswer answer = outside_.messages.show(
        QStringLiteral("ハコベを終了しますか？"), QStringLiteral("ハコベの終了確認"),
        MessageIcon::Question, MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes) return false;
    // A route being edited is not lost with the simulator.
    if (RouteEditor* editor = routeEditing_->editor(); editor && !editor->maySetAside()) {
        return false;
    }

    boardPort_->setChimei(QString());
    board_->DeleteRgn();
    panel_->releaseButtonRegions();
    outside_.sound.SndCloseAll();
    tape_->TapeRelease();
    ini_->SaveIni();
    board_->hide();
    if (outside_.quit) outside_.quit();
    return true;
}
