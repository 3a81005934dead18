#pragma once

#include <QString>

// The labels' faces ("ソラミ数字平体", "ＭＳ Ｐゴシック") are not installed here; this maps
// them to installed Japanese faces while the labels keep the names they were given.
void installLabelFaceSubstitutes();

// The one family a label set in face is drawn in: the face itself where it is installed, else
// the first installed face it maps to (after installLabelFaceSubstitutes), else face. Drawn in
// one installed family, a label spares Qt a search of fontconfig's fallback faces for the
// missing face and for the face it maps to, a few tenths of a millisecond each at start-up.
QString drawnLabelFamily(const QString& face);
