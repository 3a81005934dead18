#!/usr/bin/env bash
# Writes a settings file for the bundled samples: sample/settings.json with its data folders,
# sounds and ticket plug-in, given there relative to sample/, made absolute under this
# checkout's sample/ folder, then written by hakobe-tool (keys the JSON leaves out take their
# defaults).
#
#   scripts/write-sample-settings.sh OUT.in4
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 OUT.in4" >&2
  exit 2
fi
out=$(realpath -m -- "$1")
cd "$(dirname "$0")/.."
build_dir=${HAKOBE_BUILD_DIR:-build}
json_text() { printf '%s' "$1" | sed 's/\\/\\\\/g; s/"/\\"/g'; }
prefix=$(json_text "$PWD/sample/")
# The keys that hold a file or folder; their values in the template are one to a line.
keys='FareDataDir|TapeDataDir|SndRouteSet|SndReset|SndStepFile[123]?|SndTapeFile[123]?'
keys+='|SeiriPlgPath|PanelOffFile|PanelOn1File|PanelOn2File'
# A value that is not empty and does not start at the root is relative to sample/.
relative="^([[:space:]]*\"($keys)\"[[:space:]]*:[[:space:]]*\")([^\"/][^\"]*)(\".*)$"
json=$(mktemp)
trap 'rm -f "$json"' EXIT
while IFS= read -r line || [ -n "$line" ]; do
  if [[ $line =~ $relative ]]; then
    line="${BASH_REMATCH[1]}$prefix${BASH_REMATCH[3]}${BASH_REMATCH[4]}"
  fi
  printf '%s\n' "$line"
done <sample/settings.json >"$json"
"$build_dir/tools/hakobe-tool" settings write "$json" "$out"
