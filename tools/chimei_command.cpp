// hakobe-tool chimei: how a stop name is cut, placed and printed on the 16-dot display, and
// the dot strip as drawn.
#include <cstdio>
#include <optional>

#include <QApplication>
#include <QStringList>

#include "platform/color_value.h"
#include "platform/cp932.h"
#include "stopname/chimei_layout.h"
#include "stopname/dot_font.h"
#include "stopname/dot_glyph.h"
#include "stopname/widgets/chimei_ctl_a.h"
#include "stopname/zoomed_strip.h"
#include "tools/command.h"
#include "tools/json.h"
#include "tools/offscreen_platform.h"

namespace {

constexpr const char* kUsage =
    "chimei TEXT [--mode M] [--fontmode F] [--bold] [--png OUT.png] [--zoom N] [--led]";

struct ChimeiOptions {
    QString text;
    // Both modes start from the control's own defaults, so the description and the picture agree
    // with them when no flag is given.
    int16_t mode = ChimeiCtl_A::kDefaultMode;
    int16_t fontMode = ChimeiCtl_A::kDefaultFontMode;
    bool bold = false;
    QString pngPath;
    int zoom = 1;      // the picture enlarged, as a board shown 1 to 4 times its size has it
    bool led = false;  // lit dots as round LEDs, from zoom 2 on
};

// toShort also fails outside -32768 to 32767, so "40000" gives no value, just as "abc" does.
std::optional<int16_t> parseInt16(const QString& word) {
    bool ok = false;
    const short value = word.toShort(&ok);
    return ok ? std::optional<int16_t>(value) : std::nullopt;
}

// Fills options from the words, or gives the problem to report.
QString parseOptions(const QStringList& args, ChimeiOptions& options) {
    // A flag rather than a test of the text, so that an empty TEXT argument still counts as given.
    bool haveText = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& word = args[i];
        if (word == QLatin1String("--bold")) {
            options.bold = true;
        } else if (word == QLatin1String("--led")) {
            options.led = true;
        } else if (word == QLatin1String("--zoom")) {
            // A missing word and one that is not a number both end up as no value and share the
            // message below.
            const std::optional<int16_t> value =
                i + 1 < args.size() ? parseInt16(args[i + 1]) : std::nullopt;
            if (!value || *value < 1 || *value > 4) {
                return QStringLiteral("--zoom takes 1, 2, 3 or 4");
            }
            options.zoom = *value;
            // Steps over the number, which would otherwise be read as TEXT on the next round.
            ++i;
        } else if (word == QLatin1String("--mode") || word == QLatin1String("--fontmode")) {
            // Both flags take the same kind of number and share this branch; the flag's name then
            // selects which member is assigned.
            const std::optional<int16_t> value =
                i + 1 < args.size() ? parseInt16(args[i + 1]) : std::nullopt;
            if (!value) {
                return word + QStringLiteral(" needs a 16-bit integer");
            }
            (word == QLatin1String("--mode") ? options.mode : options.fontMode) = *value;
            ++i;
        } else if (word == QLatin1String("--png")) {
            if (i + 1 >= args.size()) {
                return QStringLiteral("--png needs a file name");
            }
            // The next word is taken as the file name even when it starts with two dashes.
            options.pngPath = args[++i];
        } else if (word.startsWith(QLatin1String("--"))) {
            // Tested after the known options and before TEXT, so a mistyped option is reported
            // instead of being laid out as a stop name.
            return QStringLiteral("unknown option ") + word;
        } else if (haveText) {
            return QStringLiteral("only one TEXT may be given");
        } else {
            options.text = word;
            haveText = true;
        }
    }
    // An empty result means success, which is what runChimei tests for.
    return haveText ? QString() : QStringLiteral("TEXT is missing");
}

// Works from the layout functions alone, without the control: layoutChimei cuts the name into
// pieces for the mode, and planGlyph then decides for each piece what is drawn and in which face.
// Bold matters only for the choice of the face file. The pieces hold CP932 bytes, hence the
// decoding before they go into the JSON.
Json describe(const ChimeiOptions& options) {
    const chimei::ChimeiLayout layout = chimei::layoutChimei(options.text, options.mode);
    Json::Array pieces;
    for (const chimei::ChimeiPiece& piece : layout.pieces) {
        const chimei::GlyphPlan plan = chimei::planGlyph(piece.bytes, options.fontMode);
        pieces.push_back(Json::object({
            {"text", cp932::decode(piece.bytes)},
            {"x", chimei::kCellX},
            {"y", piece.y},
            {"drawnAs", cp932::decode(plan.drawnAs)},
            {"transposed", plan.transposed},
            {"face", chimei::faceKey(plan.face)},
            {"faceFile", chimei::faceFileKey(plan, options.bold)},
        }));
    }
    return Json::object({
        {"bytes", layout.byteCount},
        {"cells", layout.cells},
        {"stripHeight", layout.stripHeight},
        {"pieces", Json(std::move(pieces))},
    });
}

// The options are checked before the application object exists, so a wrong command line ends
// without starting the window system. The JSON line comes before the picture and is therefore
// printed even when the PNG cannot be written.
int runChimei(const QStringList& args) {
    ChimeiOptions options;
    if (const QString problem = parseOptions(args, options); !problem.isEmpty()) {
        return usageError(kUsage, problem);
    }

    // Fonts and the control need the window system.
    preferOffscreenPlatform();
    // QApplication keeps references to argc and argv for as long as it lives, so they are static.
    // The name is a writable array because argv takes char pointers, and the list ends with a null
    // as argv must.
    static int argc = 1;
    static char name[] = "hakobe-tool";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);

    printJsonLine(describe(options));

    if (!options.pngPath.isEmpty()) {
        ChimeiCtl_A control;
        control.SetMode(options.mode);
        control.SetFontMode(options.fontMode);
        control.SetFontBold(options.bold);
        control.SetChimei(options.text);
        // At zoom 1 the strip is saved exactly as the control gives it, so --led has no effect
        // there. Larger zooms also pass on the control's back colour, converted to RGB.
        const QImage picture =
            options.zoom == 1 ? control.StripImage()
                              : chimei::zoomedStrip(control.StripImage(), options.zoom, options.led,
                                                    rgbFromColorValue(control.BackColor()));
        // The format is named outright, so the file is a PNG whatever its extension.
        if (!picture.save(options.pngPath, "PNG")) {
            std::fprintf(stderr, "hakobe-tool: cannot write %s\n",
                         options.pngPath.toLocal8Bit().constData());
            // The shared exit codes have none for output, so a picture that cannot be written also
            // ends with 1.
            return exitcode::Unreadable;
        }
    }
    return exitcode::Processed;
}

const CommandRegistration registration{"chimei", kUsage, runChimei};

}  // namespace
