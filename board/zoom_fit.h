#pragma once

#include <QSize>

// Which enlargements of the board a screen can show. The board has no frame, so it fits when
// its own size times the zoom fits the screen's available area (desktop bars left out).

// Whether the board at `zoom` fits an area of that size. ×1 always counts: the board is never
// shown smaller than itself.
bool zoomFits(int zoom, QSize area);

// The largest zoom from 1 up to `zoom` that fits.
int fittingZoom(int zoom, QSize area);
