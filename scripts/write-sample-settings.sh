#!/usr/bin/env bash
# Writes a settings file for the bundled samples: sample/settings.json with its data folders,
# sounds and ticket plug-in, given there relative to sample/, made absolute under this
# checkout's sample/ folder (hakobe-tool settings sample does the same with the installed
# samples; keys the JSON leaves out take their defaults).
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
"$build_dir/tools/hakobe-tool" settings sample "$out" --samples "$PWD/sample"
