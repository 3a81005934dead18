// Draws the built-in panel picture when the program is built and writes its pixels to the
// file named: row after row, 32 bits a pixel in the machine's byte order, as the image holds
// them in memory.
#include <cstdio>

#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>

#include "board/board_layout.h"
#include "board/builtin_panel.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.rgb32\n", argv[0]);
        return 2;
    }
    // The faces are there without a display; the build has none to offer.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QImage panel = drawBuiltinPanel();
    if (panel.format() != QImage::Format_RGB32 || panel.width() != board_layout::kBoardWidth ||
        panel.height() != board_layout::kBoardHeight || panel.bytesPerLine() != panel.width() * 4) {
        std::fprintf(stderr, "%s: the picture is not %d x %d RGB32 pixels\n", argv[0],
                     board_layout::kBoardWidth, board_layout::kBoardHeight);
        return 1;
    }
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(panel.constBits()), panel.sizeInBytes()) !=
            panel.sizeInBytes() ||
        !file.commit()) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], argv[1],
                     qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
