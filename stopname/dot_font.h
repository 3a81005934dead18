#pragma once

#include <QFont>
#include <QString>

#include "stopname/dot_glyph.h"

namespace chimei {

// The font a cell is printed in: 16 pixels (12 points at 96 dpi), never smoothed, hinted the
// same way on every machine so that the sampled dots do not depend on desktop settings.
QFont dotFont(GlyphFace face, bool bold);

// "gothic" or "mincho", as the tool reports it.
QString faceKey(GlyphFace face);

}  // namespace chimei
