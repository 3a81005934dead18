#pragma once

#include <QFont>
#include <QString>

#include "stopname/bitmap_face.h"
#include "stopname/dot_glyph.h"

namespace chimei {

// The outline font a cell is printed in when the bitmap faces lack one of its characters:
// 16 pixels (12 points at 96 dpi), never smoothed, hinted the same way on every machine so that
// the sampled dots do not depend on desktop settings. Bold widens the strokes.
QFont dotFont(GlyphFace face, bool bold);

// "gothic" or "mincho", as the tool reports it.
QString faceKey(GlyphFace face);

// The file a planned piece's dots come from, as the tool reports it: the bitmap face's file
// name, "outline" when the piece is printed in the outline font, "" when nothing is printed.
QString faceFileKey(const GlyphPlan& plan, bool bold,
                    const BitmapFaces& faces = BitmapFaces::installed());

}  // namespace chimei
