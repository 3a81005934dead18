#!/usr/bin/env bash
# Installs what is needed, builds, and starts the simulator on the bundled sample data.
# On the first run the simulator gets a settings file beside it, written from
# sample/settings.json by scripts/write-sample-settings.sh: the sample routes and announcements,
# the sample sounds and the barcode ticket plug-in. A settings file already there is left as
# it is.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
# Only what the simulator starts with: the program, the audio module it loads and the tool that
# writes the first settings file. The tests and benchmarks are built by scripts/test.sh.
./scripts/build.sh hakobe hakobe_audio hakobe-tool
build_dir=${HAKOBE_BUILD_DIR:-build}
settings="$build_dir/app/hakobe.in4"
if [ ! -e "$settings" ]; then
  ./scripts/write-sample-settings.sh "$settings"
fi
exec "$build_dir/app/hakobe"
