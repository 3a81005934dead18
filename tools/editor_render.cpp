/*
 * Draws the route editor's window for one route file into a PNG without a display, optionally its
 * board alone into a second one, and prints one JSON line on what was shown. renderEditor reads
 * all its options first, so a wrong command line ends before any window is made. It then opens the
 * file in a RouteEditor, selects the stop asked for, lets events run for a while and grabs the
 * widgets. ToolEditorHost stands in for the user and collects the messages for the JSON line.
 */
#include "tools/editor_render.h"

#include <cstdio>

#include <QApplication>
#include <QElapsedTimer>

#include "board/widgets/form1.h"
#include "board/widgets/s_degit.h"
#include "editor/route_cells.h"
#include "editor/widgets/board_view.h"
#include "editor/widgets/route_editor.h"
#include "editor/widgets/stops_view.h"
#include "settings/plain_options.h"
#include "stopname/widgets/chimei_ctl_a.h"
#include "tools/command.h"
#include "tools/json.h"
#include "tools/offscreen_platform.h"

namespace {

constexpr const char* kUsage =
    "render --editor FILE.hy3 --png OUT.png [--board OUT.png] [--row N] [--late-night] "
    "[--zoom 1|2]";

// Nobody answers here: what the editor would tell is kept for the result, a question about
// unsaved changes never arises, and no file is chosen.
class ToolEditorHost final : public EditorHost {
  public:
    // Messages are kept in the order they came; the result line carries the first, or an empty
    // text when there was none.
    void tell(const QString& text, MessageIcon) override { told << text; }
    SaveAnswer askToSave(const QString&) override { return SaveAnswer::Cancel; }
    QString chooseFile(FileKind, bool, const QString&) override { return {}; }
    QStringList told;
};

// Turns the event loop for at least ms milliseconds, so that queued repaints and timers due in
// that time run; a plain sleep would hold them back. processEvents returns early when nothing is
// pending, so the loop goes by the clock.
void settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace

int renderEditor(const QStringList& args) {
    QString fare, png, boardPng;
    int row = 0, zoom = 1;
    bool lateNight = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& word = args[i];
        if (word == QLatin1String("--late-night")) {
            lateNight = true;
            continue;
        }
        if (i + 1 >= args.size())
            return usageError(kUsage, word + QStringLiteral(" needs a value"));
        const QString value = args[++i];
        bool ok = true;
        if (word == QLatin1String("--editor")) {
            fare = value;
        } else if (word == QLatin1String("--png")) {
            png = value;
        } else if (word == QLatin1String("--board")) {
            boardPng = value;
        } else if (word == QLatin1String("--row")) {
            // Stops count from 1 on the command line and from 0 here: --row 3 gives 2, while --row
            // 0 gives -1 and is refused.
            row = value.toInt(&ok) - 1;
            if (!ok || row < 0)
                return usageError(kUsage, QStringLiteral("--row counts stops from 1"));
        } else if (word == QLatin1String("--zoom")) {
            zoom = value.toInt(&ok);
            if (!ok || zoom < 1 || zoom > 2)
                return usageError(kUsage, QStringLiteral("--zoom takes 1 or 2"));
        } else {
            return usageError(kUsage, QStringLiteral("unknown option ") + word);
        }
    }
    if (fare.isEmpty() || png.isEmpty()) {
        return usageError(kUsage, QStringLiteral("--editor and --png are needed"));
    }

    // The window needs the window system, which offscreen draws without a display.
    preferOffscreenPlatform();
    // QApplication keeps hold of argc and argv, so both must live as long as it does.
    static int argc = 1;
    static char name[] = "hakobe-tool";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    dropOffscreenPlatformNotes();

    ToolEditorHost host;
    PlainOptions options;
    RouteEditor editor(host, options);
    editor.setRecentKept(false);
    editor.show();
    const bool opened = editor.openFile(fare);
    BoardView& board = editor.boardView();
    board.setZoom(zoom);
    board.setLateNight(lateNight);
    if (opened && editor.document().rowCount() > 0) {
        // A row past the end becomes the last one: --row 9 on a route of 5 stops selects index 4,
        // reported as 5.
        row = std::min(row, editor.document().rowCount() - 1);
        editor.stops().selectBlock({row, route_cells::columnOfCol(1), 1, 1});
    }
    settle(300);
    bool saved = editor.grab().save(png, "PNG");
    // The board alone, to set beside the simulator's board drawn by render --board.
    if (!boardPng.isEmpty()) saved &= board.board().grab().save(boardPng, "PNG");

    // The result line is printed even when a picture was not saved; that shows on stderr and in
    // the exit code.
    Json::Array cells;
    for (int i = 1; i <= 40; ++i) cells.emplace_back(board.board().Degit[i]->model().shownText());
    printJsonLine(Json::object({
        {"result", opened ? "shown" : "message"},
        {"message", host.told.value(0)},
        {"row", opened ? row + 1 : 0},
        {"rows", editor.document().rowCount()},
        {"cells", Json(std::move(cells))},
        {"chimei", board.chimei().Chimei()},
        {"problems", static_cast<int>(editor.document().check().problems.size())},
    }));
    if (!saved) {
        std::fputs("hakobe-tool: a picture could not be written\n", stderr);
        return exitcode::Unreadable;
    }
    return opened ? exitcode::Processed : exitcode::Unreadable;
}
