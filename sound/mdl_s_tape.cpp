#include "sound/mdl_s_tape.h"

#include "platform/platform_ports.h"
#include "platform/problem_text.h"
#include "platform/runtime_error.h"
#include "reslib/os_info.h"
#include "sound/sound_ports.h"
#include "sound/tape_speech.h"

namespace {

QString readProblem(const TapeReadResult& read) {
    const QString reason =
        read.line > 0 ? QStringLiteral("%1行目: %2").arg(read.line).arg(read.error) : read.error;
    return problemText(QStringLiteral("放送データを読めません"), read.path, reason);
}

}  // namespace

mdlS_Tape::mdlS_Tape(SoundPlayer& player, const OptionSource& options, TapeGroupView& group,
                     ProblemReport& problems, QString userReadings)
    : player_(player),
      options_(options),
      group_(group),
      problems_(problems),
      userReadings_(std::move(userReadings)) {}

void mdlS_Tape::TapeInit(const VoiceFactory& createVoice) {
    if (GetOsInfo() != QStringLiteral("Windows Vista")) {
        TapeVoice = createVoice();
    }
    TapeEnabled_ = TapeVoice != nullptr;
    if (TapeVoice) {
        TapeVoice->SetReadings(readings_);
    }
    group_.setTapeGroupCaption(TapeEnabled_ ? QStringLiteral("音合使用可")
                                            : QStringLiteral("音合使用不可"));
    // The voice may come after a route's announcements were read, as the program makes it
    // once its audio module has loaded: the group then shows what that reading left, its
    // buttons enabled by a file read before and the group by the last reading.
    if (TapeEnabled_ && tapeLoaded_) group_.enableTapeButtons();
    group_.setTapeGroupEnabled(TapeEnabled_ && !lastLoadFailed_);
}

void mdlS_Tape::TapeLoad(const QString& folder, const QString& route) {
    // Bad lines are left out silently here, as announcement failures are; the tool lists them.
    readings_ = ReadingTable::combined(readReadingFile(userReadings_).entries,
                                       readReadingFile(readingFileIn(folder)).entries);
    if (TapeVoice) {
        TapeVoice->SetReadings(readings_);
    }
    const TapeReadResult read = readTapeFile(folder, route, state_);
    if (!read.ok) {
        // A route may well have no announcements: only a file that is there and cannot be read
        // is a problem.
        if (read.errorNumber != err::FileNotFound) problems_.reportProblem(readProblem(read));
        lastLoadFailed_ = true;
        group_.setTapeGroupEnabled(false);
        return;
    }
    lastLoadFailed_ = false;
    tapeLoaded_ = true;
    if (TapeEnabled_) {
        group_.setTapeGroupEnabled(true);
        group_.enableTapeButtons();
    }
    state_.TapePos = 0;
}

void mdlS_Tape::TapeNext() {
    state_.TapePos += 1;
    // Past the end the step is undone and nothing is repeated: with 5 sentences, 5 becomes 6, then
    // 5 again, in silence.
    if (state_.TapePos > state_.TapeCount) {
        state_.TapePos = state_.TapeCount;
        return;
    }
    const SoundInfo options = options_.SoundInfo();
    // SndTapeAlways puts one common file in place of the sound chosen by the sentence's flag.
    const std::optional<QString> sound = isSelected(options.SndTapeAlways)
                                             ? options.SndTapeFile
                                             : flagSound(options, state_.TapePos);
    if (sound) {
        // Must come before the speech: with a non-zero SndTapeSync the SDL player waits for the
        // sound, so the sentence follows it; with 0 the speech starts at once.
        player_.SndPlay(*sound, QStringLiteral("S3"), options.SndTapeSync, 0);
    }
    TapeSpeak(state_.TapePos);
}

void mdlS_Tape::TapeBack() {
    state_.TapePos -= 1;
    // Going back from the first sentence stays at 1 and plays nothing.
    if (state_.TapePos < 1) {
        state_.TapePos = 1;
        return;
    }
    // SndTapeAlways is not consulted here; only the flag's sound is played, on S2 where TapeNext
    // uses S3.
    const SoundInfo options = options_.SoundInfo();
    if (const std::optional<QString> sound = flagSound(options, state_.TapePos)) {
        player_.SndPlay(*sound, QStringLiteral("S2"), options.SndTapeSync, 0);
    }
    TapeSpeak(state_.TapePos);
}

void mdlS_Tape::TapeStop() {
    // The leading :: in the call reaches the free function; the bare name would find this method.
    if (TapeVoice) {
        ::TapeStop(*TapeVoice);
    }
}

void mdlS_Tape::TapeAdjust(QWidget* controlPanel) {
    if (TapeVoice) {
        ::TapeAdjust(*TapeVoice, controlPanel);
    }
}

// Hands over the owning pointer itself; the other methods test it before each use.
void mdlS_Tape::TapeRelease() { ::TapeRelease(TapeVoice); }

void mdlS_Tape::TapeTrySpeak(const QString& sentence) {
    if (TapeVoice) {
        ::TapeSpeak(*TapeVoice, sentence);
    }
}

// Without an entry the result is 0, which flagSound takes as no sound.
int16_t mdlS_Tape::GetTapeSndFlag(int32_t position) const {
    const TapeInfo* info = entry(position);
    return info ? info->SndFlag : 0;
}

int16_t mdlS_Tape::GetTapeStepFlag(int32_t position) const {
    const TapeInfo* info = entry(position);
    return info ? info->StepFlag : 0;
}

const TapeInfo* mdlS_Tape::entry(int32_t position) const { return state_.entry(position); }

// The sound of the flag 1 to 3; nothing when the flag chooses none.
std::optional<QString> mdlS_Tape::flagSound(const SoundInfo& sound, int32_t position) const {
    switch (GetTapeSndFlag(position)) {
        case 1:
            return sound.SndTapeFile1;
        case 2:
            return sound.SndTapeFile2;
        case 3:
            return sound.SndTapeFile3;
        default:
            return std::nullopt;
    }
}

void mdlS_Tape::TapeSpeak(int32_t position) {
    // The lookup may find no entry at this position, and then nothing is spoken.
    const TapeInfo* info = entry(position);
    if (TapeVoice && info) {
        ::TapeSpeak(*TapeVoice, info->Text);
    }
}
