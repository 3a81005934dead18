#!/usr/bin/env bash
# Configures and builds the project into build/ (or the folder given as $HAKOBE_BUILD_DIR):
# the targets named as arguments and what they need, or everything when none is named.
#
#   scripts/build.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${HAKOBE_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
if [ $# -gt 0 ]; then
  targets=(--target "$@")
fi
cmake --build "$build_dir" --parallel "$(nproc)" "${targets[@]}"
