#!/usr/bin/env bash
# Draws the README's pictures with the current build: the board and the panel on sample route
# 123 at 市役所前 with the ticket preview open, the board at ×2 with LED dots, and the route
# editor on the same route.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${HAKOBE_BUILD_DIR:-build}
tool="$build_dir/tools/hakobe-tool"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
./scripts/write-sample-settings.sh "$work/sample.in4"
# The fold-out open, so that the panel shows the ticket.
"$tool" settings dump "$work/sample.in4" |
  sed 's/"SeiriPrevOpen":0/"SeiriPrevOpen":1/' >"$work/open.json"
"$tool" settings write "$work/open.json" "$work/open.in4"
"$tool" render --settings "$work/open.in4" --route 123 --section 2 --steps 1 \
  --board docs/screenshot-board.png --panel docs/screenshot-panel.png >/dev/null
"$tool" render --settings "$work/open.in4" --route 123 --section 1 --steps 6 \
  --board docs/board-x2.png --zoom 2 --led >/dev/null
# The route editor on sample route 123 with 県庁前（北口）, whose name scrolls, on the board.
"$tool" render --editor sample/fare/123.hy3 --row 4 --png docs/screenshot-editor.png >/dev/null
