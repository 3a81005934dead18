#pragma once

#include <QImage>

// The built-in panel picture (drawBuiltinPanel) as it was drawn when the program was built.
// The image reads the program's own copy of the pixels; drawing into it makes a copy first.
QImage builtinPanelPicture();
