#!/usr/bin/env bash
# Cross-builds the test program of the Win32 toolkit backend (tests/win32_ui) into build/win32-ui
# and runs it under Wine on a virtual display of its own. The exit code is the test result.
#   scripts/win32-ui-test.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build="$root/build/win32-ui"

cmake -S "$root/tests/win32_ui" -B "$build" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-i686-mingw.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"

# A display of its own, so that no other program's windows take the focus or the mouse.
unset DISPLAY
# shellcheck source=scripts/wine-env.sh
source "$root/scripts/wine-env.sh"
# Ends the display started here only: the prefix's wineserver may serve other runs.
stop_display() {
  if [ -n "${DUOYONG_XVFB_PID:-}" ]; then
    kill "$DUOYONG_XVFB_PID" 2>/dev/null || true
    wait "$DUOYONG_XVFB_PID" 2>/dev/null || true
  fi
}
trap stop_display EXIT
# No window manager runs on the virtual display: Wine places and frames the windows itself
# (a managed window waits for a manager that never answers).
wine reg add 'HKCU\Software\Wine\AppDefaults\win32_ui_test.exe\X11 Driver' \
  /v Managed /t REG_SZ /d N /f >/dev/null 2>&1

rc=0
wine_run "$build/win32_ui_test.exe" || rc=$?
exit "$rc"
