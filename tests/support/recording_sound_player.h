#pragma once

#include <cstdint>
#include <vector>

#include <QString>
#include <QStringList>

#include "platform/platform_ports.h"
#include "sound/sound_ports.h"

// A sound player that only remembers what it was asked to play, for tests of the code that
// plays sounds (route setting, stepping, announcements). The files named unplayable it reports
// as a real player reports a sound it cannot play, as "unplayable <channel> <file>".
struct SoundRequest {
    QString fileName;
    QString channel;
    int16_t sync = 0;
    int16_t waitMs = 0;

    bool operator==(const SoundRequest&) const = default;
};

class RecordingSoundPlayer final : public SoundPlayer {
  public:
    void SndPlay(const QString& fileName, const QString& channel, int16_t sync,
                 int16_t waitMs) override {
        plays.push_back(SoundRequest{fileName, channel, sync, waitMs});
        if (journal) *journal << QStringLiteral("SndPlay %1 %2").arg(channel, fileName);
        if (problems && unplayable.contains(fileName)) {
            problems->reportProblem(QStringLiteral("unplayable %1 %2").arg(channel, fileName));
        }
    }
    void SndCloseAll() override { ++closeAllCount; }
    void setProblemReport(ProblemReport* report) override { problems = report; }
    bool anyPlaying() const override { return playing; }

    std::vector<SoundRequest> plays;
    int closeAllCount = 0;
    // What anyPlaying answers: a test says when its sounds end.
    bool playing = false;
    // When set, every play is written here too ("SndPlay <channel> <file>"), to see its order
    // among other fakes' calls.
    QStringList* journal = nullptr;
    ProblemReport* problems = nullptr;
    QStringList unplayable;
};
