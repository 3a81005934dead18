/*
 * Runs the stop display for one record with no window, sound or real board, and returns what it
 * sent. boardStop loads the record into a FareTable and gives RouteControl small ports of its own:
 * one writes fares and the name into the result, one supplies the late-night setting, one passes
 * the options through, and one ignores sound and messages. DispData then drives them, so the
 * display rules are not repeated here.
 */
#include "editor/board_stop.h"

#include "control/control_ports.h"
#include "control/fare_table.h"
#include "control/route_control.h"
#include "platform/cp932.h"
#include "platform/platform_ports.h"
#include "platform/runtime_error.h"
#include "settings/settings_ports.h"
#include "sound/mdl_s_tape.h"
#include "sound/sound_ports.h"

namespace {

// The board as the stop display fills it.
class CapturingBoard final : public BoardPort {
  public:
    explicit CapturingBoard(BoardStop& stop) : stop_(stop) {}
    void setFareValue(int cell, const DegitValue& value) override {
        // Cells count from 1 and the array from 0, so cell 40 goes to cells[39]; a number outside
        // 1 to 40 is dropped, as it would index outside the array.
        if (cell >= 1 && cell <= 40) stop_.cells[static_cast<size_t>(cell - 1)] = value;
    }
    void resetFare(int, bool) override {}
    void setChimei(const QString& text) override { stop_.chimei = text; }
    void redrawChimei() override {}
    void stopClock() override {}
    void resumeClock() override {}

  private:
    BoardStop& stop_;
};

// Gives empty inputs and company index -1; the late-night flag is the one answer that depends on
// the request.
class LateNightPanel final : public PanelPort {
  public:
    explicit LateNightPanel(bool lateNight) : lateNight_(lateNight) {}
    QString routeInput(int) const override { return {}; }
    QString sectionInput(int) const override { return {}; }
    void showRouteInput(int, const QString&, const QString&) override {}
    bool lateNight() const override { return lateNight_; }
    void enableStepping() override {}
    void lockInput() override {}
    void unlockInput(bool) override {}
    void clearPreview() override {}
    void showPreview(const QImage&) override {}
    int16_t companyIndex() const override { return -1; }

  private:
    bool lateNight_;
};

// The options as they are, but with the ticket preview off: drawing a ticket would run a
// plug-in for a picture nobody sees here.
class WithoutPreview final : public OptionSource {
  public:
    explicit WithoutPreview(const OptionSource& options) : options_(options) {}
    ::DataDirInfo DataDirInfo() const override { return options_.DataDirInfo(); }
    ::PanelInfo PanelInfo() const override { return options_.PanelInfo(); }
    ::DegitOptInfo DegitOptInfo() const override { return options_.DegitOptInfo(); }
    ::ChimeiOptInfo ChimeiOptInfo() const override { return options_.ChimeiOptInfo(); }
    ::SoundInfo SoundInfo() const override { return options_.SoundInfo(); }
    ::SeiriPrevInfo SeiriPrevInfo() const override {
        ::SeiriPrevInfo info = options_.SeiriPrevInfo();
        info.UseSeiriPrev = 0;
        return info;
    }

  private:
    const OptionSource& options_;
};

// One object can fill all these roles because it keeps no state. Messages are answered Ok at once,
// so none waits for a person.
class Silence final : public SoundPlayer,
                      public TapeGroupView,
                      public UiPump,
                      public MessageHost,
                      public ProblemReport {
  public:
    void SndPlay(const QString&, const QString&, int16_t, int16_t) override {}
    void SndCloseAll() override {}
    void setProblemReport(ProblemReport*) override {}
    void reportProblem(const QString&) override {}
    void clearProblems() override {}
    bool anyPlaying() const override { return false; }
    void setTapeGroupEnabled(bool) override {}
    void setTapeGroupCaption(const QString&) override {}
    void enableTapeButtons() override {}
    void letEventsRun() override {}
    void block(int) override {}
    MessageAnswer show(const QString&, const QString&, MessageIcon, MessageButtons) override {
        return MessageAnswer::Ok;
    }
};

}  // namespace

BoardStop boardStop(const std::vector<FareRecord>& records, const BoardStopRequest& request,
                    const OptionSource& options) {
    BoardStop stop;
    // Route setting sets every cell to 0 before the first stop is shown.
    stop.cells.fill(int16_t{0});

    FareTable table;
    // at() throws std::out_of_range for a row outside the records, and a negative row becomes a
    // huge index and throws too. This comes before the try, so it reaches the caller and not
    // stop.error.
    const FareRecord& record = records.at(static_cast<size_t>(request.row));
    const int n = request.row + 1;
    table.SetFareData(n, 1, cp932::decode(record.name));
    table.SetFareData(n, 2, record.SeiriNum);
    // The table counts from 1: record 0 goes to row 1, with its name in column 1, its ticket
    // number in column 2 and Col(1) in column 3.
    for (int k = 1; k <= FareRow::ColCount; ++k) table.SetFareData(n, k + 2, record.Cols[k - 1]);
    table.StartSection = request.startSection;
    table.RouteText = request.routeText;

    CapturingBoard board(stop);
    LateNightPanel panel(request.lateNight);
    const WithoutPreview shownOptions(options);
    Silence silence;
    mdlS_Tape tape(silence, shownOptions, silence, silence);
    RouteControl control(
        {table, shownOptions, board, panel, silence, tape, silence, silence, silence});
    // The board writes straight into stop, so whatever was set before a RuntimeError stays in the
    // result beside the error text.
    try {
        control.DispData(static_cast<int16_t>(n));
    } catch (const RuntimeError& error) {
        stop.error = error.description();
    }
    return stop;
}
