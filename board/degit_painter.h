#pragma once

#include <cstdint>

#include <QImage>

#include "board/degit_draw_settings.h"
#include "board/degit_model.h"

// Draws a cell anew on its surface: one unlit "8" per digit position from the left, then the
// shown text right-aligned over them in the lit colour. The surface keeps the picture. The
// pictures are drawn once per face, size, colours and text and shared from then on (a
// surface written on afterwards detaches from the kept picture).
void DrawDegit(QImage& surface, const DegitModel& cell, const DegitValue& value,
               uint32_t unlitColor, uint32_t litColor, const DegitDrawSettings& settings);

// The rows of a cell of this size that its unlit digits cover, the whole width: where a shown
// text lights its segments. Empty when the unlit digits do not show against the background.
QRect degitInkRows(const DegitModel& cell, QSize size, uint32_t unlitColor,
                   const DegitDrawSettings& settings);

// A surface for a cell of the given pixel size, at 96 dots per inch.
QImage makeDegitSurface(int width, int height, uint32_t backColor);
