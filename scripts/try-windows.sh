#!/usr/bin/env bash
# Try the module's windows by hand: builds the Windows side (build/win32), starts the demo
# database on 127.0.0.1 and runs the Windows reference host (refhost/win32) under Wine on your
# display. Its window has a button per module window and per tree export; each opens on the demo
# data, and the box at the bottom shows what the export returned. Close the window to end.
#   scripts/try-windows.sh [--no-build] [--seconds N]
# --seconds N ends the host N seconds after its window has shown (unattended runs, as in CI).
# Without DISPLAY it says so and offers the screenshots (scripts/screenshots.sh) instead.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build="$root/build/win32"
server="$build/try-server"
no_build=0
seconds=0
while [ $# -gt 0 ]; do
  case "$1" in
    --no-build) no_build=1 ;;
    --seconds) seconds=${2:?--seconds needs a number}; shift ;;
    *) echo "usage: scripts/try-windows.sh [--no-build] [--seconds N]" >&2; exit 2 ;;
  esac
  shift
done

if [ -z "${DISPLAY:-}" ]; then
  echo "try-windows: no display (DISPLAY is not set), so the windows cannot be shown here."
  echo "Run it in a desktop session, or see the windows as screenshots: scripts/screenshots.sh"
  echo "writes them to docs/screenshots/ (the README shows them)."
  exit 0
fi

if [ "$no_build" = 0 ]; then
  DUOYONG_WIN32_BUILD_ONLY=1 "$root/scripts/test-win32.sh" >/dev/null
fi
host="$build/refhost/duoyong_try_host.exe"
[ -f "$host" ] || { echo "no $host: run without --no-build" >&2; exit 1; }

echo "-- demo database on 127.0.0.1"
# shellcheck source=scripts/tcp-database.sh
source "$root/scripts/tcp-database.sh"
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  "$root/scripts/db-server.sh" stop "$server" || true
}
trap cleanup EXIT
tcp_database_start "$server" dytry host_schema host_messages demo_data

# shellcheck source=scripts/wine-env.sh
source "$root/scripts/wine-env.sh"
# Unattended runs have no window manager: Wine then frames the window itself. On a desktop the
# window manager does.
managed=Y
[ "$seconds" = 0 ] || managed=N
wine reg add 'HKCU\Software\Wine\AppDefaults\duoyong_try_host.exe\X11 Driver' \
  /v Managed /t REG_SZ /d "$managed" /f >/dev/null 2>&1

echo "-- the reference host on $DISPLAY (close its window to end)"
args=()
[ "$seconds" = 0 ] || args=(--show "$seconds")
rc=0
env LC_ALL="$DUOYONG_WINE_LOCALE" wine "$host" "${args[@]}" &
pid=$!
wait "$pid" || rc=$?
pid=""
[ "$rc" = 0 ] || { echo "try-windows: the host ended with exit code $rc" >&2; exit "$rc"; }
echo "-- done"
