/*
 * Either test alone selects regular, spaced digits, so (2, 4) gives {1, false}; this platform's
 * (2, 10) gives {0, true}.
 */
#include "board/degit_draw_settings.h"

DegitDrawSettings degitDrawSettingsFor(int platformId, int majorVersion) {
    if (platformId == 1 || majorVersion == 4) {
        return {1, false};
    }
    return {0, true};
}

DegitDrawSettings degitDrawSettingsForThisPlatform() {
    constexpr int kNtPlatform = 2;
    constexpr int kLaterMajorVersion = 10;
    return degitDrawSettingsFor(kNtPlatform, kLaterMajorVersion);
}
