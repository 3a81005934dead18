#include "board/builtin_picture/builtin_panel_picture.h"

#include "board/board_layout.h"
#include "board/builtin_panel.h"

// The pixels the drawing program wrote at build time, in the read-only data, aligned for the
// picture's 32-bit pixels.
asm(".pushsection .rodata\n"
    ".balign 64\n"
    ".globl hakobe_builtin_panel_pixels\n"
    ".hidden hakobe_builtin_panel_pixels\n"
    "hakobe_builtin_panel_pixels:\n"
    ".incbin \"" HAKOBE_BUILTIN_PANEL_PIXELS
    "\"\n"
    ".popsection\n");

extern "C" const uchar hakobe_builtin_panel_pixels[];

QImage builtinPanelPicture() {
    QImage picture(hakobe_builtin_panel_pixels, board_layout::kBoardWidth,
                   board_layout::kBoardHeight, board_layout::kBoardWidth * 4, QImage::Format_RGB32);
    picture.setDotsPerMeterX(kBuiltinPanelDotsPerMeter);
    picture.setDotsPerMeterY(kBuiltinPanelDotsPerMeter);
    return picture;
}
