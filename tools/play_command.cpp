/*
 * Plays one sound file on a chosen channel and prints the outcome as a JSON line. Once SndPlay
 * returns, the player is asked which sound is open on that channel, and both "played" and
 * "durationMs" follow from the answer.
 */
#include <QCoreApplication>

#include "sound/engines/sdl_sound_player.h"
#include "tools/command.h"
#include "tools/json.h"

namespace {

constexpr const char* kUsage = "play FILE [--channel S1] [--sync]";

int runPlay(const QStringList& args) {
    QString file;
    QString channel = QStringLiteral("S1");
    bool sync = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"--sync") {
            sync = true;
        } else if (args[i] == u"--channel") {
            // Moves on to the value and checks the bound before args[i] is read.
            if (++i >= args.size() || !soundChannelIndex(args[i])) {
                return usageError(kUsage, QStringLiteral("--channel takes S1, S2, S3 or S4"));
            }
            channel = args[i];
        } else if (file.isNull()) {
            file = args[i];
        } else {
            return usageError(kUsage, QStringLiteral("one file only"));
        }
    }
    if (file.isNull()) {
        return usageError(kUsage, QStringLiteral("no file given"));
    }

    // A synchronous play waits in an event loop.
    int argc = 1;
    char name[] = "hakobe-tool";
    char* argv[] = {name, nullptr};
    // Qt refers to argc and argv for as long as the application object lives, so they are declared
    // before it and outlast it.
    QCoreApplication app(argc, argv);

    SdlSoundPlayer player;
    player.SndPlay(file, channel, sync ? 1 : 0, 0);
    const std::optional<OpenSound> sound = player.openSound(channel);
    // A sound that is not open gives played false and length 0, still with the Processed exit
    // code.
    printJsonLine(Json::object({{"played", sound.has_value()},
                                {"device", soundDeviceName(soundDeviceFor(file))},
                                {"durationMs", sound ? sound->lengthMs : 0}}));
    return exitcode::Processed;
}

const CommandRegistration registration{"play", kUsage, runPlay};

}  // namespace
