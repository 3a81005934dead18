#pragma once

#include <QString>

// The General MIDI sound font MIDI files are rendered with: $SDL_SOUNDFONTS when set, else
// the first .sf2/.sf3 of the system's sound-font folders (Debian's default-GM.sf2 link first).
// Empty when none is installed.
QString findGeneralMidiSoundFont();
