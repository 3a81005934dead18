#!/usr/bin/env bash
# Installs what is needed, builds, and starts the simulator on the bundled sample data.
# On the first run the simulator gets a settings file beside it that points its fare data
# and announcement folders at sample/ and puts the control panel to the right of the board;
# a settings file already there is left as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
build_dir=${HAKOBE_BUILD_DIR:-build}
settings="$build_dir/app/hakobe.in4"
json_text() { printf '%s' "$1" | sed 's/\\/\\\\/g; s/"/\\"/g'; }
if [ ! -e "$settings" ]; then
  json=$(mktemp)
  printf '{"OptionInfo":{"DataDirInfo":{"FareDataDir":"%s","TapeDataDir":"%s"}},%s}\n' \
    "$(json_text "$PWD/sample/fare")" "$(json_text "$PWD/sample/tape")" \
    '"CtrlDataInfo":{"CtlLeft":9600,"CtlTop":0}' >"$json"
  "$build_dir/tools/hakobe-tool" settings write "$json" "$settings"
  rm -f "$json"
fi
exec "$build_dir/app/hakobe"
