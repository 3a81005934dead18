#pragma once

#include <cstdint>

#include <QImage>

#include "board/degit_draw_settings.h"
#include "board/degit_model.h"

// Draws a cell anew on its surface: one unlit "8" per digit position from the left, then the
// shown text right-aligned over them in the lit colour. The surface keeps the picture. The
// pictures are drawn once per face, size, colours and text and copied from then on.
void DrawDegit(QImage& surface, const DegitModel& cell, const DegitValue& value,
               uint32_t unlitColor, uint32_t litColor, const DegitDrawSettings& settings);

// A surface for a cell of the given pixel size, at 96 dots per inch.
QImage makeDegitSurface(int width, int height, uint32_t backColor);
