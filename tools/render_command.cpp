// hakobe-tool render: the real board and panel, offscreen, driven as an operator would drive
// them: a route and section typed on the keypad, リセット, then データ送り and データ戻し.
#include <cstdio>
#include <optional>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include "app/hakobe_system.h"
#include "board/widgets/form1.h"
#include "board/widgets/s_degit.h"
#include "control/widgets/frmctl.h"
#include "control/widgets/keypad_button.h"
#include "options/widgets/frm_option.h"
#include "options/widgets/mdl_ini_io.h"
#include "tools/command.h"
#include "tools/editor_render.h"
#include "tools/json.h"
#include "tools/offscreen_system.h"

namespace {

constexpr const char* kUsage =
    "render [--settings FILE] [--fare-dir D] [--tape-dir T] --route R --section S [--steps N] "
    "[--back M] [--late-night] [--board OUT.png] [--zoom N] [--led] [--panel OUT.png] | "
    "render --editor FILE.hy3 --png OUT.png [--board OUT.png] [--row N] [--late-night] "
    "[--zoom 1|2]";

struct RenderOptions {
    QString settings;
    // Optional so that a folder not given, which leaves the loaded setting alone, differs from one
    // given as an empty string, which replaces it.
    std::optional<QString> fareDir;
    std::optional<QString> tapeDir;
    QString route;
    QString section;
    int steps = 0;
    int back = 0;
    bool lateNight = false;
    QString boardPng;
    int zoom = 1;
    bool led = false;
    QString panelPng;
};

// Accepts ASCII digits alone, because typeOnKeypad turns each character into a button index by
// subtracting '0'. An empty text passes.
bool isDigits(const QString& text) {
    for (QChar ch : text) {
        if (ch < u'0' || ch > u'9') return false;
    }
    return true;
}

// Fills options from the words, or gives the problem to report.
QString parseOptions(const QStringList& args, RenderOptions& options) {
    // Whether the words were given is kept apart from their values, since an empty route or
    // section is accepted and could not be told from a missing one.
    bool haveRoute = false, haveSection = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& word = args[i];
        if (word == QLatin1String("--late-night")) {
            options.lateNight = true;
            continue;
        }
        if (word == QLatin1String("--led")) {
            options.led = true;
            continue;
        }
        if (!word.startsWith(QLatin1String("--"))) return QStringLiteral("unexpected ") + word;
        if (i + 1 >= args.size()) return word + QStringLiteral(" needs a value");
        // Steps over the value, so the loop's own increment lands on the next option. A repeated
        // option overwrites the earlier value.
        const QString value = args[++i];
        if (word == QLatin1String("--settings")) {
            options.settings = value;
        } else if (word == QLatin1String("--fare-dir")) {
            options.fareDir = value;
        } else if (word == QLatin1String("--tape-dir")) {
            options.tapeDir = value;
        } else if (word == QLatin1String("--route") || word == QLatin1String("--section")) {
            if (!isDigits(value)) return word + QStringLiteral(" takes the digits 0 to 9");
            (word == QLatin1String("--route") ? options.route : options.section) = value;
            (word == QLatin1String("--route") ? haveRoute : haveSection) = true;
        } else if (word == QLatin1String("--steps") || word == QLatin1String("--back")) {
            bool ok = false;
            const int count = value.toInt(&ok);
            if (!ok || count < 0 || count > 1000) {
                return word + QStringLiteral(" takes a count from 0 to 1000");
            }
            (word == QLatin1String("--steps") ? options.steps : options.back) = count;
        } else if (word == QLatin1String("--board")) {
            options.boardPng = value;
        } else if (word == QLatin1String("--zoom")) {
            bool ok = false;
            options.zoom = value.toInt(&ok);
            if (!ok || options.zoom < 1 || options.zoom > 4) {
                return QStringLiteral("--zoom takes 1, 2, 3 or 4");
            }
        } else if (word == QLatin1String("--panel")) {
            options.panelPng = value;
        } else {
            return QStringLiteral("unknown option ") + word;
        }
    }
    // Either source of fares is enough, but route and section are both required: "--fare-dir D
    // --route 12" alone is refused for want of a section.
    if ((!options.fareDir && options.settings.isEmpty()) || !haveRoute || !haveSection) {
        return QStringLiteral("--fare-dir or --settings, --route and --section are needed");
    }
    return {};
}

// Presses the key that chooses the field, then one key for each digit: for route "12" the caller
// passes 10, and buttons 10, 1 and 2 are clicked in turn. The digits must have passed isDigits, or
// the index would leave the digit keys.
void typeOnKeypad(frmCtl& panel, int targetKey, const QString& digits) {
    panel.CommandButton1[targetKey]->click();
    for (QChar ch : digits) {
        panel.CommandButton1[ch.unicode() - '0']->click();
    }
}

// Lets the windows paint what the last press changed, the stop name included.
void settle(int ms) {
    // Runs for the whole time even when no event is waiting, so that timers falling due within it
    // are served too. The 20 ms limits one round of event handling, so the clock is looked at
    // between rounds.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

int runRender(const QStringList& args) {
    // The editor form has its own words and parser; parseOptions would refuse --editor as unknown.
    if (args.contains(QLatin1String("--editor"))) return renderEditor(args);
    RenderOptions options;
    if (const QString problem = parseOptions(args, options); !problem.isEmpty()) {
        return usageError(kUsage, problem);
    }
    OffscreenSystem offscreen(options.settings);
    HakobeSystem& system = offscreen.system();
    system.Form_Load();
    // The settings file is only read: nothing is saved from here.
    system.settingsFile().setPath({});
    // The picture shows the board as asked, whatever size the user last chose for it; the
    // choice kept for the next start stays as it is.
    system.board().setZoom(options.zoom);
    system.board().setLedDots(options.led);
    // Set after the load, so that folders given on the command line take the place of those from
    // the settings.
    if (options.fareDir) system.options().Text2[0]->setText(*options.fareDir);
    if (options.tapeDir) system.options().Text2[1]->setText(*options.tapeDir);
    // Marks where the boxes of the route setting begin: if loading showed one box, this is 1 and
    // messageTexts(1) later leaves that box out.
    const qsizetype routeMessages = offscreen.messages().shown.size();

    frmCtl& panel = system.panel();
    // Set before リセット is pressed, so the route setting already finds the late-night choice in
    // place.
    panel.Check2->setChecked(options.lateNight);
    typeOnKeypad(panel, 10, options.route);
    typeOnKeypad(panel, 11, options.section);
    panel.Command1[1]->click();
    // All forward presses come before the backward ones, whatever the order of the words. "--steps
    // 5 --back 2" therefore visits five stops ahead, if the route has them, and then returns two.
    for (int i = 0; i < options.steps; ++i) panel.Command2[1]->click();
    for (int i = 0; i < options.back; ++i) panel.Command2[0]->click();
    // The pictures below are grabbed from the widgets, so pending changes get time to arrive
    // first.
    settle(300);

    bool saved = true;
    // The &= keeps an earlier failure, and since each grab has its own condition, the panel is
    // still written when the board could not be.
    if (!options.boardPng.isEmpty()) saved &= system.board().grab().save(options.boardPng, "PNG");
    if (!options.panelPng.isEmpty()) saved &= panel.grab().save(options.panelPng, "PNG");

    // The cells are read from their models as text, not from the picture, so they are reported
    // even without --board. The board's cells and labels are indexed from 1 to 40.
    Json::Array cells;
    for (int i = 1; i <= 40; ++i) {
        cells.emplace_back(system.board().Degit[i]->model().shownText());
    }
    Json::Array labels;
    bool labelsVisible = true;
    for (int i = 1; i <= 40; ++i) {
        labels.emplace_back(system.board().lblSeiriNum[i]->text());
        // One hidden label makes the result false. isHidden() tells whether the label itself was
        // hidden, not whether its window is on a screen.
        labelsVisible &= !system.board().lblSeiriNum[i]->isHidden();
    }
    // The result is the route setting's: a box shown while the settings were read does not
    // make it a message.
    const QStringList routeBoxes = offscreen.messageTexts(routeMessages);
    printJsonLine(Json::object({
        {"result", routeBoxes.isEmpty() ? "shown" : "message"},
        {"message", routeBoxes.value(0)},
        {"DataPos", static_cast<int>(system.fares().DataPos)},
        {"cells", Json(std::move(cells))},
        {"chimei", system.shownChimei()},
        {"labels", Json(std::move(labels))},
        {"labelsVisible", labelsVisible},
        {"messages", Json::strings(offscreen.messageTexts())},
        // The last problem met without a box, as the panel's status line shows it.
        {"status", panel.statusText()},
    }));
    // Checked after the JSON line is printed, so a failed picture still leaves the result readable
    // and shows in the exit code.
    if (!saved) {
        std::fputs("hakobe-tool: a picture could not be written\n", stderr);
        return exitcode::Unreadable;
    }
    return exitcode::Processed;
}

const CommandRegistration registration{"render", kUsage, runRender};

}  // namespace
