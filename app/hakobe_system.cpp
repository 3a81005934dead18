#include "app/hakobe_system.h"

#include "app/window_placement.h"
#include "board/backlight.h"
#include "board/widgets/backlight_switch.h"
#include "board/widgets/form1.h"
#include "board/widgets/mdl_k47_000.h"
#include "board/widgets/s_degit.h"
#include "control/widgets/frmctl.h"
#include "platform/message_host.h"
#include "platform/runtime_error.h"
#include "platform/widgets/qt_message_host.h"
#include "settings/settings_file.h"
#include "sound/espeak_speech_engine.h"
#include "sound/sound_player.h"
#include "sound/widgets/speech_adjust_dialog.h"
#include "stopname/widgets/chimei_ctl_a.h"

namespace {

const QString kTitle = QStringLiteral("ハコベ");

}  // namespace

HakobeSystem::HakobeSystem(Outside outside)
    : outside_(std::move(outside)),
      options_(defaultStoredSettings(QDate::currentDate()).OptionInfo),
      board_(std::make_unique<Form1>()) {
    chimei_ = new ChimeiCtl_A(board_.get());
    board_->setChimeiControl(chimei_);
    panel_ = std::make_unique<frmCtl>(*this);
    board_->setControlPanel(panel_.get());
    if (auto* boxes = dynamic_cast<QtMessageHost*>(&outside_.messages)) {
        boxes->setFallbackOwner(panel_.get());
    }
    boardPort_ = std::make_unique<BoardAdapter>(*board_, *chimei_);
    tape_ = std::make_unique<mdlS_Tape>(outside_.sound, options_.SoundInfo, *panel_);
    route_ = std::make_unique<RouteControl>(
        RouteControl::Services{fares_, options_, *boardPort_, *panel_, outside_.sound, *tape_,
                               outside_.messages, outside_.pump});
}

HakobeSystem::~HakobeSystem() = default;

std::unique_ptr<SpeechEngine> HakobeSystem::createEspeakVoice() {
    return std::move(EspeakSpeechEngine::create(defaultSpeechSettingsPath(), &adjustSpeech).engine);
}

void HakobeSystem::Form_Load() {
    mdlK47_000::DegitAllClear(*board_);
    mdlK47_000::ModelDefaultSet(*board_, options_.PanelInfo);

    panel_->show();
    panel_->raise();
    placeWindows();
    board_->applyWindowShape();
    board_->show();
    board_->update();
    LoadIni();
}

void HakobeSystem::placeWindows() { placeWindowsAtStart(*board_, *panel_); }

// Reads the settings file and hands its values to the cells, the stop-name display, the live
// options, the panel and the board. A missing file is the first run: nothing happens.
void HakobeSystem::LoadIni() {
    if (outside_.settingsPath.isEmpty()) return;
    StoredSettings stored = defaultStoredSettings(QDate::currentDate());
    stored.OptionInfo = options_;
    try {
        loadSettingsFile(outside_.settingsPath, stored);

        const DegitOptInfo& colours = stored.OptionInfo.DegitOptInfo;
        for (int i = 1; i <= 40; ++i) {
            S_Degit* cell = board_->Degit[i];
            const DegitCellInfo& info = stored.DegitCells[static_cast<size_t>(i - 1)];
            cell->setZeroMode(info.ZeroMode);
            cell->setShift(info.Shift);
            cell->setFillZero(info.FillZero);
            cell->setBackColor(colours.DegitBackColor);
            cell->setBaseForeColor(colours.DegitBaseForeColor);
            cell->setDegitForeColor(colours.DegitLitForeColor);
            cell->setValue(QStringLiteral(" "));
        }
        for (S_Degit* clock : board_->TimeDegit) {
            clock->setBackColor(colours.DegitBackColor);
            clock->setBaseForeColor(colours.DegitBaseForeColor);
            clock->setDegitForeColor(colours.DegitLitForeColor);
        }
        chimei_->SetBackColor(stored.OptionInfo.ChimeiOptInfo.ChimeiBackColor);
        chimei_->SetForeColor(stored.OptionInfo.ChimeiOptInfo.ChimeiForeColor);

        options_ = stored.OptionInfo;
        // The panel's current backlight state again, so that stored panel pictures and label
        // colours show at once.
        backlight(panel_->backlightState());
        panel_->SetCtrlDataInfo(stored.CtrlDataInfo);
        board_->SetFormInfo(stored.FormInfo.FormLeft, stored.FormInfo.FormTop);
    } catch (const RuntimeError& e) {
        if (e.number() == err::BadFileNameOrNumber || e.number() == err::FileNotFound) return;
        outside_.messages.show(errorBoxText(e, u"mdlIniIo.LoadIni()"), kTitle, MessageIcon::None,
                               MessageButtons::Ok);
    }
}

void HakobeSystem::setBoardCaption(const QString& caption) { board_->setWindowTitle(caption); }

void HakobeSystem::tapeInit() { tape_->TapeInit(outside_.createVoice); }

QString HakobeSystem::soundPath(SoundOption option) const {
    return option == SoundOption::RouteSet ? options_.SoundInfo.SndRouteSet
                                           : options_.SoundInfo.SndReset;
}

void HakobeSystem::playSound(const QString& path, const QString& channel, bool synchronous,
                             int32_t waitMs) {
    outside_.sound.SndPlay(path, channel, synchronous ? -1 : 0,
                           static_cast<int16_t>(std::clamp<int32_t>(waitMs, 0, INT16_MAX)));
}

void HakobeSystem::setScroll(int16_t speed, int32_t wait) {
    chimei_->SetSpeed(speed);
    chimei_->SetScrollStartWait(wait);
}

void HakobeSystem::routeSet(int page) { route_->RouteSet(page); }

void HakobeSystem::stepData(int direction) { route_->StepData(direction); }

void HakobeSystem::displayClear(bool pressed) { route_->Check1_Click(pressed); }

void HakobeSystem::tapeBack() { route_->cmdTapeBack_Click(); }

void HakobeSystem::tapeNext() { route_->cmdTapeNext_Click(); }

void HakobeSystem::tapeStop() { tape_->TapeStop(); }

void HakobeSystem::tapeAdjust() { tape_->TapeAdjust(panel_.get()); }

void HakobeSystem::backlight(int16_t index) {
    Option4_Click(*board_, index, options_.PanelInfo, outside_.messages);
}

// The options dialog has no window yet: the options are those of the settings file.
void HakobeSystem::openOptions() {}

void HakobeSystem::setBoardEnabled(bool enabled) { board_->setEnabled(enabled); }

bool HakobeSystem::requestExit() {
    const MessageAnswer answer = outside_.messages.show(
        QStringLiteral("ハコベを終了しますか？"), QStringLiteral("ハコベの終了確認"),
        MessageIcon::Question, MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes) return false;

    boardPort_->setChimei(QString());
    board_->DeleteRgn();
    panel_->releaseButtonRegions();
    outside_.sound.SndCloseAll();
    tape_->TapeRelease();
    board_->hide();
    if (outside_.quit) outside_.quit();
    return true;
}
