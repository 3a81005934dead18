#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <QString>

#include "settings/settings_ports.h"
#include "sound/reading_table.h"
#include "sound/sound_ports.h"
#include "sound/tape_file.h"

class ProblemReport;
class QWidget;
class SoundPlayer;
class TapeGroupView;

// The spoken stop announcements of the route in use, walked through like the announcement
// tape of a bus: 送り speaks the next sentence, 戻し the one before, each after its
// pre-announcement sound.
class mdlS_Tape {
  public:
    using VoiceFactory = std::function<std::unique_ptr<SpeechEngine>()>;

    // The sound options are read at each announcement, so the source must stay valid. The
    // user's own readings are read from userReadings at each route setting.
    mdlS_Tape(SoundPlayer& player, const OptionSource& options, TapeGroupView& group,
              ProblemReport& problems, QString userReadings = userReadingFilePath());

    // Creates the speech engine; without one the group stays disabled as "音合使用不可" for
    // the whole run. May come after TapeLoad: the group then ends as if it had come before.
    void TapeInit(const VoiceFactory& createVoice);
    // Reads <folder><route>tp.csv. Any failure disables the group without a box; but for a
    // route without a file, the file's name and the reason go to the problem report. The
    // folder's yomi.csv and the user's are read too, whatever becomes of the announcements, and
    // the sentences are read with them from then on.
    void TapeLoad(const QString& folder, const QString& route);
    void TapeNext();
    void TapeBack();
    void TapeStop();
    void TapeAdjust(QWidget* controlPanel);
    void TapeRelease();
    // Speaks a sentence outside the announcements, as one of them would be: for trying a
    // reading. Nothing without a voice.
    void TapeTrySpeak(const QString& sentence);

    int32_t GetTapePos() const { return state_.TapePos; }
    int32_t GetTapeCount() const { return state_.TapeCount; }
    // 0 for a position outside 1..TapeCount.
    int16_t GetTapeSndFlag(int32_t position) const;
    int16_t GetTapeStepFlag(int32_t position) const;
    bool TapeEnabled() const { return TapeEnabled_; }
    // An announcement sentence is being spoken.
    bool Speaking() const { return TapeVoice && TapeVoice->isSpeaking(); }

  private:
    const TapeInfo* entry(int32_t position) const;
    std::optional<QString> flagSound(const SoundInfo& sound, int32_t position) const;
    void TapeSpeak(int32_t position);

    SoundPlayer& player_;
    const OptionSource& options_;
    TapeGroupView& group_;
    ProblemReport& problems_;
    TapeState state_;
    bool TapeEnabled_ = false;
    bool tapeLoaded_ = false;
    bool lastLoadFailed_ = false;
    QString userReadings_;
    ReadingTable readings_;
    std::unique_ptr<SpeechEngine> TapeVoice;
};
