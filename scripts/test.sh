#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test. Tests need no display and no sound
# device: Qt draws offscreen and SDL plays to its dummy driver.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
build_dir=${HAKOBE_BUILD_DIR:-build}
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"
