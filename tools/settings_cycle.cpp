#include "tools/settings_cycle.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

#include "control/widgets/frmctl.h"
#include "options/widgets/frm_option.h"
#include "options/widgets/mdl_ini_io.h"
#include "tools/command.h"
#include "tools/json.h"
#include "tools/offscreen_system.h"

namespace {

constexpr const char* kUsage = "settings cycle IN.in4 OUT.in4 [--ok] [--pages DIR]";

struct CycleOptions {
    QString in;
    QString out;
    bool ok = false;
    QString pagesDir;
};

// Gives the problem to report, or an empty string once options is filled. Options and file names
// may be mixed; the first file name is IN, the second OUT.
QString parseOptions(const QStringList& args, CycleOptions& options) {
    QStringList files;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& word = args[i];
        if (word == QLatin1String("--ok")) {
            options.ok = true;
        } else if (word == QLatin1String("--pages")) {
            if (i + 1 >= args.size()) return QStringLiteral("--pages needs a folder");
            options.pagesDir = args[++i];
        } else if (word.startsWith(QLatin1String("--"))) {
            return QStringLiteral("unknown option ") + word;
        } else {
            files.append(word);
        }
    }
    if (files.size() != 2) return QStringLiteral("settings cycle: expected IN.in4 OUT.in4");
    options.in = files[0];
    options.out = files[1];
    return {};
}

// page0.png to page5.png, each page brought to the front as its button does; the page shown
// before is brought back.
bool savePages(frmOption& dialog, const QString& folder) {
    int front = 0;
    for (std::size_t i = 0; i < dialog.Option1.size(); ++i) {
        if (dialog.Option1[i]->isChecked()) front = int(i);
    }
    bool saved = true;
    for (std::size_t i = 0; i < dialog.Option1.size(); ++i) {
        dialog.Option1[i]->click();
        // &= does not short-circuit, so one failed page leaves the rest still drawn, and the
        // result stays false.
        saved &=
            dialog.grab().save(QDir(folder).filePath(QStringLiteral("page%1.png").arg(i)), "PNG");
    }
    dialog.Option1[static_cast<std::size_t>(front)]->click();
    return saved;
}

}  // namespace

int runSettingsCycle(const QStringList& args) {
    CycleOptions options;
    if (const QString problem = parseOptions(args, options); !problem.isEmpty()) {
        return usageError(kUsage, problem);
    }
    if (!options.pagesDir.isEmpty() && !QDir().mkpath(options.pagesDir)) {
        std::fprintf(stderr, "hakobe-tool: %s: the folder cannot be made\n",
                     options.pagesDir.toLocal8Bit().constData());
        return exitcode::Unreadable;
    }

    OffscreenSystem offscreen(options.in);
    HakobeSystem& system = offscreen.system();
    // As the program does; the question that a simulator using IN raises is answered
    // with its first button, read-only, so the exit then writes nothing.
    if (!system.claimSettingsFile()) {
        printJsonLine(
            Json::object({{"loaded", false},
                          {"messages", Json::strings(offscreen.messageTexts())},
                          {"bytes", static_cast<int64_t>(QFileInfo(options.out).size())}}));
        return exitcode::Processed;
    }
    const bool loaded = system.Form_Load();
    frmOption& dialog = system.options();

    bool pagesSaved = true;
    if (options.ok) {
        // The dialog is modal: it is drawn and confirmed from inside its own event loop.
        QTimer::singleShot(0, &dialog, [&] {
            if (!options.pagesDir.isEmpty()) pagesSaved = savePages(dialog, options.pagesDir);
            dialog.Command4->click();
        });
        system.panel().Command4->click();
    } else if (!options.pagesDir.isEmpty()) {
        pagesSaved = savePages(dialog, options.pagesDir);
    }

    // The exit writes OUT in IN's place, asking what the program asks before it writes over
    // IN; IN stays as it was.
    system.settingsFile().setPath(options.out);
    system.panel().close();

    printJsonLine(Json::object({
        {"loaded", loaded},
        {"messages", Json::strings(offscreen.messageTexts())},
        {"bytes", static_cast<int64_t>(QFileInfo(options.out).size())},
    }));
    if (!pagesSaved) {
        std::fputs("hakobe-tool: a page picture could not be written\n", stderr);
        return exitcode::Unreadable;
    }
    return exitcode::Processed;
}
