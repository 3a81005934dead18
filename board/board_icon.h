#pragma once

#include <vector>

#include <QImage>

#include "board/icon_shapes.h"

// The program's icon: a small fare board, its stop-name strip lit in amber beside two rows of
// seven-segment fares, drawn at any square size from the same shapes.
std::vector<IconShape> boardIconShapes();
QImage drawBoardIcon(int size);
