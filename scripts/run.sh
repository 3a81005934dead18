#!/usr/bin/env bash
# Installs what is needed, builds, and starts the simulator on the bundled sample data.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
build_dir=${HAKOBE_BUILD_DIR:-build}
# Until the simulator's windows exist, show the bundled sample route as the board reads it.
exec "$build_dir/tools/hakobe-tool" fare dump sample/fare/123.hy3
