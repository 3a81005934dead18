/*
 * Prints the forty label captions of one numbering style, and the face of the first label, as a
 * JSON line. The options are read in either order, applySeirikenNumStyle fills a
 * SeiriLabelCaptions, and the result is copied out.
 */
#include <QStringList>

#include "board/seiri_labels.h"
#include "tools/command.h"
#include "tools/json.h"

namespace {

constexpr char kUsage[] = "labels --style S [--zeropad]";

int runLabels(const QStringList& args) {
    int16_t style = 0;
    // Kept apart from the value because 0 is itself accepted as a style.
    bool hasStyle = false;
    bool zeroPad = false;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == u"--zeropad") {
            zeroPad = true;
        } else if (args[i] == u"--style" && i + 1 < args.size()) {
            bool ok = false;
            const int value = args[++i].toInt(&ok);
            // Refuses what an int16_t cannot hold: 40000 would otherwise turn into -25536 in the
            // cast below.
            if (!ok || value < -32768 || value > 32767) {
                return usageError(kUsage, QStringLiteral("--style: not a number: %1").arg(args[i]));
            }
            style = static_cast<int16_t>(value);
            hasStyle = true;
        } else {
            return usageError(kUsage, QStringLiteral("unexpected %1").arg(args[i]));
        }
    }
    if (!hasStyle) {
        return usageError(kUsage, QStringLiteral("--style is needed"));
    }

    SeiriLabelCaptions labels;
    applySeirikenNumStyle(labels, style, zeroPad ? 1 : 0);
    Json::Array captions;
    for (int k = 1; k <= 40; ++k) {
        captions.emplace_back(labels.captions[k]);
    }
    printJsonLine(Json::object({{"label1Face", labels.firstFace}, {"labels", captions}}));
    return exitcode::Processed;
}

const CommandRegistration registration{"labels", kUsage, runLabels};

}  // namespace
