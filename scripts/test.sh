#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test; then builds the project again with
# AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ (or $HAKOBE_ASAN_BUILD_DIR)
# and runs every test once more there. Tests need no display and no sound device: Qt draws
# offscreen and SDL plays to its dummy driver. HAKOBE_SANITIZE=0 leaves the second run out.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
build_dir=${HAKOBE_BUILD_DIR:-build}
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"

if [ "${HAKOBE_SANITIZE:-1}" = 0 ]; then
  exit 0
fi
asan_dir=${HAKOBE_ASAN_BUILD_DIR:-build-asan}
sanitizers="-fsanitize=address,undefined -fno-omit-frame-pointer"
cmake -S . -B "$asan_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$sanitizers" -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" -DHAKOBE_HARDENING=OFF >/dev/null
cmake --build "$asan_dir" --parallel "$(nproc)"
# Any finding ends the test that made it. Leaks are findings too: the suite has none, Qt's,
# fontconfig's and espeak-ng's included; only the program's run on an X server (gui_run) leaves
# out one, the D-Bus library's own, named in tests/app/lsan.supp.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir "$asan_dir" --output-on-failure --parallel "$(nproc)"
