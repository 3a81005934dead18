#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QString>

#include "sound/reading_table.h"
#include "sound/speech_settings.h"

class ProblemReport;
class QWidget;

// The outside world of sound and announcements: the player of the user's sound files, the
// speech component, and the control panel's announcement group. The running program hands in
// the real players and the panel; the tests hand in recording fakes from tests/support/.

// The one way the rest of the system plays a sound. Control code holds a reference to this so
// that its tests can hand in a recording fake instead of the real player.
class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;

    // Plays fileName from its start on the channel. sync != 0 returns only when the sound has
    // ended and then waits waitMs more; otherwise it returns at once. Failures tell the caller
    // nothing: an empty or missing file leaves the channel as it was, any other failure leaves
    // it closed. Each but the empty name (no sound chosen) is told to the problem report.
    virtual void SndPlay(const QString& fileName, const QString& channel, int16_t sync,
                         int16_t waitMs) = 0;

    // Where the sounds that cannot be played are told from now on, with the channel, the file
    // and why; nullptr: nowhere. The report must stay until it is replaced.
    virtual void setProblemReport(ProblemReport* problems) = 0;

    // Ends and closes every channel; called when the program closes.
    virtual void SndCloseAll() = 0;

    // Whether a sound is sounding on any channel now.
    virtual bool anyPlaying() const = 0;
};

// Shows the voice's adjustment dialog over owner and gives the confirmed settings, or none when
// the dialog was cancelled. The dialog is a window, so the engine is handed it from outside.
using SpeechAdjuster = std::function<std::optional<SpeechSettings>(
    QWidget* owner, const QString& title, const SpeechSettings& current)>;

// The speech component the announcements use: speak a sentence, stop, report, adjust.
// Announcement code holds it through this interface so its tests can use a recording fake.
class SpeechEngine {
  public:
    virtual ~SpeechEngine() = default;

    // Starts speaking the sentence and returns at once; ends any sentence still playing.
    virtual void SpeakText(const QString& text) = 0;

    // Ends the speech in progress at once; nothing happens when none is.
    virtual void StopSpeech() = 0;

    // -1 (True) when the last sentence could not be spoken, 0 otherwise.
    virtual int32_t SpeechStatus() const = 0;

    // The engine's own modal adjustment dialog over owner.
    virtual void ShowAdjustDialog(QWidget* owner, const QString& title) = 0;

    // The user's readings (yomi.csv) that the sentences given from now on are read with.
    virtual void SetReadings(ReadingTable readings) = 0;

    // From SpeakText until the last of the sentence has been heard, or StopSpeech.
    virtual bool isSpeaking() const = 0;
};

// The control panel's announcement group as the announcement module switches it.
class TapeGroupView {
  public:
    virtual ~TapeGroupView() = default;
    virtual void setTapeGroupEnabled(bool enabled) = 0;
    virtual void setTapeGroupCaption(const QString& caption) = 0;
    // 送り, 戻し, ■ and 調整.
    virtual void enableTapeButtons() = 0;
};
