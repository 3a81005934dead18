#pragma once

#include <vector>

#include <QImage>

#include "board/icon_shapes.h"

// The route editor's icon: the board's icon with a sheet of the stops table over its lower
// right corner, so that the two programs stand apart in a menu yet look related. Its lines
// stay at least a pixel wide, so the shapes depend on the size in pixels they are made for.
std::vector<IconShape> editorIconShapes(int size);
QImage drawEditorIcon(int size);
