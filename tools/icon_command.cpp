#include <cstdio>

#include <QFile>
#include <QGuiApplication>

#include "board/board_icon.h"
#include "editor/editor_icon.h"
#include "tools/command.h"
#include "tools/offscreen_platform.h"

// icon [--editor] SIZE OUT.png|OUT.svg: the program's icon, or the route editor's, drawn at
// SIZE × SIZE pixels; a file ending in .svg gets the scalable picture of the same shapes,
// SIZE × SIZE pixels large and with the lines of that size.

namespace {

constexpr const char* kUsage = "icon [--editor] SIZE OUT.png|OUT.svg";

bool writeSvg(const QString& path, const QByteArray& svg) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(svg) == svg.size();
}

int runIcon(const QStringList& words) {
    QStringList args = words;
    const bool editor = args.removeAll(QStringLiteral("--editor")) > 0;
    bool ok = false;
    const int size = args.value(0).toInt(&ok);
    if (args.size() != 2 || !ok || size < 16 || size > 1024) {
        return usageError(kUsage,
                          QStringLiteral("icon: expected a size from 16 to 1024 and a file"));
    }
    if (args[1].endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        const std::vector<IconShape> shapes = editor ? editorIconShapes(size) : boardIconShapes();
        if (!writeSvg(args[1], iconShapesSvg(shapes, size))) {
            std::fprintf(stderr, "hakobe-tool: %s: the picture cannot be written\n",
                         args[1].toLocal8Bit().constData());
            return exitcode::Unreadable;
        }
        return exitcode::Processed;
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
