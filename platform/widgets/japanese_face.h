#pragma once

// Japanese text in the windows is drawn with IPA Gothic, which the program installs with it,
// while Latin letters keep the desktop's own face. Without a Japanese face among the
// application font's families, Qt asks fontconfig for a fallback face for each face and size
// that meets Japanese text, which costs start-up time and may pick any Japanese face there is.
void preferJapaneseFace();
