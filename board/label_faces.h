#pragma once

// The labels' faces ("ソラミ数字平体", "ＭＳ Ｐゴシック") are not installed here; this maps
// them to installed Japanese faces while the labels keep the names they were given.
void installLabelFaceSubstitutes();
