#pragma once

#include <QRect>

#include "board/board_layout.h"

// A place on the board as Qt takes it.
inline QRect toRect(const PixelRect& r) { return QRect(r.x, r.y, r.width, r.height); }
