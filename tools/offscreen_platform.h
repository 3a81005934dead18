#pragma once

#include <QtGlobal>

// The tool draws but shows nothing, so it needs no display: Qt draws offscreen and SDL plays
// to its dummy driver unless the environment asks for real ones. Call before the application
// object and the sound player exist, which read these.
inline void preferOffscreenPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
}
