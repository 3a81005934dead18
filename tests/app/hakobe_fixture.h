#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "app/hakobe_system.h"
#include "board/degit_value.h"
#include "control/control_ports.h"
#include "options/widgets/frm_option.h"
#include "tests/support/recording_message_host.h"
#include "tests/support/recording_sound_player.h"
#include "tests/support/recording_speech_engine.h"
#include "tests/support/recording_ui_pump.h"

class QAbstractButton;
class QListWidget;

// Passes every request on to the recorder; closing all channels first lets the test look at
// the system, so that the order of the exit can be checked.
class ObservedSoundPlayer final : public SoundPlayer {
  public:
    explicit ObservedSoundPlayer(RecordingSoundPlayer& recorder) : recorder_(recorder) {}
    void SndPlay(const QString& fileName, const QString& channel, int16_t sync,
                 int16_t waitMs) override {
        recorder_.SndPlay(fileName, channel, sync, waitMs);
    }
    void SndCloseAll() override {
        if (beforeCloseAll) beforeCloseAll();
        recorder_.SndCloseAll();
    }
    void setProblemReport(ProblemReport* problems) override {
        recorder_.setProblemReport(problems);
    }
    bool anyPlaying() const override { return recorder_.anyPlaying(); }

    std::function<void()> beforeCloseAll;

  private:
    RecordingSoundPlayer& recorder_;
};

// Fare of stop e for ticket k in the routes the tests write unless they give their own.
inline int16_t plainFare(int e, int k) { return static_cast<int16_t>(e * 100 + k); }
// Stop e is named 停<e> and issues ticket e + 10, so that position and ticket differ.
inline QString stopName(int e) { return QStringLiteral("停%1").arg(e); }
inline int16_t stopTicket(int e) { return static_cast<int16_t>(e + 10); }

// The whole simulator started over recording fakes, with its fare and announcement folders in
// a temporary folder and every sound option naming a file of its own.
class HakobeFixture {
  public:
    using Fares = std::function<int16_t(int e, int k)>;

    // Without speech the voice factory creates no engine; a settings path is read at start,
    // and the options of a file that was read are left as they are. With voiceLater the voice
    // is made only at makeVoice, as the program makes it once its audio module has loaded.
    // beforeStart runs once the system is made, before its start-up sequence.
    explicit HakobeFixture(bool withSpeech = true, const QString& settingsPath = {},
                           bool voiceLater = false,
                           const std::function<void(HakobeFixture&)>& beforeStart = {});
    void makeVoice();
    ~HakobeFixture();

    HakobeSystem& system() { return *system_; }
    frmCtl& panel() { return system_->panel(); }
    Form1& board() { return system_->board(); }
    // The options as the dialog's controls hold them, and a change made through them.
    OptionInfo options() const { return system_->options().GetOptionInfo(); }
    void editOptions(const std::function<void(OptionInfo&)>& edit);
    FareTable& fares() { return system_->fares(); }

    // <route>.hy3 of `records` stops named by stopName, fares by `fares`; `count` overrides
    // the record count written in front when given.
    void writeRoute(int route, int records, const Fares& fares = plainFare,
                    std::optional<int> count = {});
    // <route>tp.csv, each line ended by CR LF, in code page 932.
    void writeTape(int route, const QStringList& lines);
    QString farePath(const QString& name) const;

    // Keypad page: 系統 and the digits, 区間 and the digits, then its リセット.
    void setRoute(const QString& route, const QString& section);
    void typeOnKeypad(int targetKey, const QString& digits);
    void click(QAbstractButton* button);
    void selectDigit(QListWidget* list, int digit);

    // Cell i's value and its lit characters.
    const DegitValue& value(int cell);
    QString shown(int cell);
    // All 40 values, to compare a board before and after.
    QList<DegitValue> values();

    RecordingSoundPlayer sound;
    ObservedSoundPlayer observedSound{sound};
    RecordingMessageHost messages;
    RecordingUiPump pump;
    // Owned by the announcements while it lives.
    std::function<void()> voiceReady;
    RecordingSpeechEngine* voice = nullptr;
    bool voiceReleased = false;
    int quitCalls = 0;
    // Whether the engine had been let go of when the program was told to end.
    bool voiceReleasedAtQuit = false;

  private:
    QTemporaryDir dir_;
    std::unique_ptr<HakobeSystem> system_;
};

// A value as the checks print it: n:<number> for a number, t:<text> for a text.
QString describe(const DegitValue& value);
