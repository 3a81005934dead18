#pragma once

#include <QImage>

// The board's own panel picture, 631 × 284 pixels: a white panel in a light-grey rounded
// frame, the dark stop-name window with まで under it, 整理券 over the first column, 運 and
// 賃 down the left column, and 40 grey cells of three unlit digits where the fare cells stand.
// The program shows it as drawn at build time (builtinPanelPicture).
QImage drawBuiltinPanel();

// The picture's resolution whatever the screen's: 96 dots an inch.
constexpr int kBuiltinPanelDotsPerMeter = 3780;
