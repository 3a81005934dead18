#pragma once

#include <QImage>

// The route editor's icon: the board's icon with a sheet of the stops table over its lower
// right corner, so that the two programs stand apart in a menu yet look related.
QImage drawEditorIcon(int size);
