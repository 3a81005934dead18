#include <cstdio>

#include <QGuiApplication>

#include "board/board_icon.h"
#include "editor/editor_icon.h"
#include "tools/command.h"
#include "tools/offscreen_platform.h"

// icon [--editor] SIZE OUT.png: the program's icon, or the route editor's, drawn at
// SIZE × SIZE pixels.

namespace {

constexpr const char* kUsage = "icon [--editor] SIZE OUT.png";

int runIcon(const QStringList& words) {
    QStringList args = words;
    const bool editor = args.removeAll(QStringLiteral("--editor")) > 0;
    bool ok = false;
    const int size = args.value(0).toInt(&ok);
    if (args.size() != 2 || !ok || size < 16 || size > 1024) {
        return usageError(kUsage,
                          QStringLiteral("icon: expected a size from 16 to 1024 and a file"));
    }
    preferOffscreenPlatform();
    int argc = 1;
    char name[] = "hakobe-tool";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    const QImage icon = editor ? drawEditorIcon(size) : drawBoardIcon(size);
    if (!icon.save(args[1], "PNG")) {
        std::fprintf(stderr, "hakobe-tool: %s: the picture cannot be written\n",
                     args[1].toLocal8Bit().constData());
        return exitcode::Unreadable;
    }
    return exitcode::Processed;
}

const CommandRegistration registration{"icon", kUsage, runIcon};

}  // namespace
