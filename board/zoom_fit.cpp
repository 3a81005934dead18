/*
 * Compares the board's layout size times the zoom with the area, stepping down by one until it
 * fits.
 */
#include "board/zoom_fit.h"

#include "board/board_layout.h"

bool zoomFits(int zoom, QSize area) {
    return zoom <= 1 || (board_layout::kBoardWidth * zoom <= area.width() &&
                         board_layout::kBoardHeight * zoom <= area.height());
}

int fittingZoom(int zoom, QSize area) {
    while (zoom > 1 && !zoomFits(zoom, area)) --zoom;
    return zoom;
}
