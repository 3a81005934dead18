#pragma once

#include <QImage>

// The program's icon: a small fare board, its stop-name strip lit in amber beside two rows of
// seven-segment fares, drawn at any square size from the same shapes.
QImage drawBoardIcon(int size);
