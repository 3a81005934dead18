#pragma once

// Puts IPA Gothic after the desktop's own face in the application font. Latin letters and
// digits stay in the desktop's face; Japanese text, which that face lacks, goes straight to
// IPA Gothic instead of Qt asking fontconfig for each of its fallback faces in turn, once for
// every size and weight (a tenth of the windows' start-up). Where fontconfig chose IPA Gothic
// for Japanese anyway, as it does with the program's fonts installed, nothing looks different.
void preferJapaneseFace();
