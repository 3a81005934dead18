#!/usr/bin/env bash
# The real program on an X server of its own (Xvfb), driven by tests/app/gui_driver.cpp: a
# route typed on the keypad keys and set, three steps, the options dialog opened and confirmed,
# the board's zoom changed in its context menu, and the end confirmed. Fails when the program
# crashes, a sanitizer reports, a step is not reached or the program does not end in time.
#
#   gui_run.sh BUILD_FOLDER PLUGIN_FOLDER
set -euo pipefail
build=$(realpath "$1") plugins=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
readonly skip=77 bound_s=180

if ! command -v Xvfb >/dev/null; then
  echo "skipped: Xvfb is not installed (scripts/install-deps.sh installs it)"
  exit $skip
fi

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  if [ -s "$work/display" ]; then break; fi
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1
  fi
  sleep 0.1
done
if [ ! -s "$work/display" ]; then echo "Xvfb did not take connections within 10 s"; exit 1; fi
display=:$(head -n 1 "$work/display")

HAKOBE_BUILD_DIR=$build "$here/../../scripts/write-sample-settings.sh" "$work/hakobe.in4" \
  >/dev/null
# Older than anything the run writes.
touch -d 2000-01-01 "$work/hakobe.in4"

status=0
# The voice's settings and the view settings stay in the test's own folder.
HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work \
  DISPLAY=$display QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
  QT_PLUGIN_PATH=$plugins QT_QPA_GENERIC_PLUGINS=hakobe-gui-driver \
  LSAN_OPTIONS=suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS} \
  timeout --kill-after=10 $bound_s "$build/app/hakobe" --settings "$work/hakobe.in4" \
  >"$work/out.log" 2>&1 || status=$?
cat "$work/out.log"

if [ $status -eq 124 ] || [ $status -eq 137 ]; then
  echo "FAIL: the program did not end within $bound_s s"; exit 1
fi
if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$work/out.log"; then
  echo "FAIL: a sanitizer reported"; exit 1
fi
if [ $status -ne 0 ]; then echo "FAIL: the program ended with status $status"; exit 1; fi
if ! grep -q 'gui driver: the question whether to end' "$work/out.log"; then
  echo "FAIL: the program ended before the driver's last step"; exit 1
fi
# The confirmed end writes the settings file, and the zoom went to the view settings.
if [ "$(stat -c %Y "$work/hakobe.in4")" -lt 1000000000 ]; then
  echo "FAIL: the settings file was not written at the end"; exit 1
fi
if ! grep -qx 'zoom=2' "$work/hakobe.view.ini"; then
  echo "FAIL: the board's zoom was not kept as 2:"; cat "$work/hakobe.view.ini" || true; exit 1
fi
echo "the run ended as confirmed"
