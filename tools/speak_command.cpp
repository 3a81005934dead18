/*
 * Finds the reading of a text, synthesizes it, writes the sound to a WAV file if asked and prints
 * a JSON line about the result. The arguments are checked before an engine is created, so a usage
 * error costs no loading. After that each step needs the one before it, and the first that fails
 * ends the command with a message on stderr and no JSON line.
 */
#include <cstdio>

#include "sound/engines/espeak_synthesizer.h"
#include "sound/engines/kana_reader.h"
#include "sound/reading_table.h"
#include "sound/speech_settings.h"
#include "sound/wav_file.h"
#include "tools/command.h"
#include "tools/json.h"
#include "tools/reading_file_json.h"

namespace {

constexpr const char* kUsage = "speak TEXT [--readings FILE] [--wav OUT.wav]";

// Returns the exit code, so that a caller can report and leave in one statement.
int fail(const QString& reason) {
    std::fprintf(stderr, "hakobe-tool: %s\n", reason.toLocal8Bit().constData());
    return exitcode::Unreadable;
}

int runSpeak(const QStringList& args) {
    QString text;
    QString wavPath;
    // The user's own table unless another is given; the tool knows no announcement folder.
    QString readingsPath = userReadingFilePath();
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"--readings") {
            // Steps onto the value inside the test, so the loop does not take the file name for
            // the text. An option given twice keeps its last value.
            if (++i >= args.size()) {
                return usageError(kUsage, QStringLiteral("--readings takes a file name"));
            }
            readingsPath = args[i];
        } else if (args[i] == u"--wav") {
            if (++i >= args.size()) {
                return usageError(kUsage, QStringLiteral("--wav takes a file name"));
            }
            wavPath = args[i];
        } else if (text.isNull()) {
            // isNull means that no text was taken yet, which an empty text given on purpose is
            // not. Words are not checked for leading dashes, so the text may begin with them.
            text = args[i];
        } else {
            return usageError(kUsage, QStringLiteral("one text only; quote it"));
        }
    }
    if (text.isNull()) {
        return usageError(kUsage, QStringLiteral("no text given"));
    }

    QString failure;
    const std::unique_ptr<KanaReader> reader = KanaReader::create(&failure);
    if (!reader) {
        return fail(failure);
    }
    const std::unique_ptr<EspeakSynthesizer> synthesizer = EspeakSynthesizer::create(&failure);
    if (!synthesizer) {
        return fail(failure);
    }
    const ReadingFile readings = readReadingFile(readingsPath);
    // The second table is empty because there is no announcement folder to take one from.
    const QString reading = reader->readingOf(text, ReadingTable::combined(readings.entries, {}));
    const std::optional<std::vector<int16_t>> samples =
        synthesizer->synthesize(reading, loadSpeechSettings(defaultSpeechSettingsPath()));
    if (!samples) {
        return fail(QStringLiteral("音声を合成できません"));
    }
    // Without --wav nothing is written, but the synthesis has still been tried and its sample
    // count is reported.
    if (!wavPath.isEmpty() && !writeWavFile(wavPath, *samples, synthesizer->sampleRate(), 1)) {
        return fail(QStringLiteral("%1 に書き込めません").arg(wavPath));
    }
    // Comes last, so the line also tells a calling script that a WAV file it asked for was
    // written.
    printJsonLine(Json::object({{"reading", reading},
                                {"sampleRate", synthesizer->sampleRate()},
                                {"samples", static_cast<int64_t>(samples->size())},
                                {"readingsFile", readingsPath},
                                {"readingsSkipped", skippedReadingLinesJson(readings)}}));
    return exitcode::Processed;
}

const CommandRegistration registration{"speak", kUsage, runSpeak};

}  // namespace
