#!/usr/bin/env bash
# Takes a PNG screenshot of a window of the Win32 toolkit under Wine, on a virtual display of its
# own (xwd | convert), into build/screenshots/NAME.png.
#   scripts/screenshot-win32-ui.sh
#       the themed sample window of the toolkit's test program (built into build/win32-ui):
#       build/screenshots/win32-ui-sample.png
#   scripts/screenshot-win32-ui.sh NAME PROGRAM.exe [ARGS...]
#       any Windows program that prints a line "shown" once its window is up, and keeps it up a
#       few seconds (the toolkit's test program does so with --show SECONDS)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
shots="$root/build/screenshots"

if [ $# -eq 0 ]; then
  build="$root/build/win32-ui"
  cmake -S "$root/tests/win32_ui" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-i686-mingw.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j "$(nproc)" >/dev/null
  set -- win32-ui-sample "$build/win32_ui_test.exe" --show 4
fi
[ $# -ge 2 ] || { echo "usage: $0 [NAME PROGRAM.exe [ARGS...]]" >&2; exit 2; }
name=$1
program=$2
shift 2
mkdir -p "$shots"

unset DISPLAY
# shellcheck source=scripts/wine-env.sh
source "$root/scripts/wine-env.sh"
out=$(mktemp)
pid=""
# Ends what this script started only: the prefix's wineserver may serve other runs.
cleanup() {
  if [ -n "$pid" ]; then wait "$pid" 2>/dev/null || true; fi
  rm -f "$out"
  if [ -n "${DUOYONG_XVFB_PID:-}" ]; then
    kill "$DUOYONG_XVFB_PID" 2>/dev/null || true
    wait "$DUOYONG_XVFB_PID" 2>/dev/null || true
  fi
}
trap cleanup EXIT
# No window manager runs on the virtual display: Wine places and frames the windows itself
# (a managed window waits for a manager that never answers).
wine reg add "HKCU\\Software\\Wine\\AppDefaults\\$(basename "$program")\\X11 Driver" \
  /v Managed /t REG_SZ /d N /f >/dev/null 2>&1

wine_run "$program" "$@" >"$out" 2>&1 &
pid=$!
for _ in $(seq 1 600); do
  grep -q '^shown' "$out" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if ! grep -q '^shown' "$out"; then
  cat "$out" >&2
  echo "screenshot: the window did not show" >&2
  exit 1
fi
sleep 1  # The window paints after it shows.
# The screen is black around the window: trimming leaves the window.
xwd -root -silent -display "$DISPLAY" | convert xwd:- -trim +repage "$shots/$name.png"
echo "$shots/$name.png"
