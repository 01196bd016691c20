#!/usr/bin/env bash
# The Windows side: installs the tools, cross-builds the MariaDB client library and the project
# (build/win32: duoyong.dll, the reference host libraries, the test host, the sample host),
# checks and prints the export table of duoyong.dll, starts the private database server on
# 127.0.0.1 as well, and runs the test host and the sample host under Wine.
# DUOYONG_WIN32_BUILD_ONLY=1 stops after the build and the export table (scripts/screenshots.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build="$root/build/win32"
server="$build/test-server"
jobs=$(nproc)

step() { echo "-- $*"; }

step "tools"
"$root/scripts/setup.sh"
"$root/scripts/install-win32-tools.sh"

step "MariaDB client library for Windows"
"$root/scripts/build-libmariadb-win32.sh" >/dev/null

step "build $build"
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-i686-mingw.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs"

step "export table of duoyong.dll"
dll="$build/duoyong.dll"
dump=$(i686-w64-mingw32-objdump -p "$dll")
# The name table, [ordinal - base] name, in the order of the one list of names.
# (GBK bytes: the text tools work on bytes.)
names=$(LC_ALL=C sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/^\t\[ *\([0-9]*\)\] /\1 /p' <<<"$dump")
expected=$(iconv -f UTF-8 -t GBK "$root/src/frame/export_names.txt" | LC_ALL=C awk '{print NR - 1, $0}')
echo "ordinal  name"
LC_ALL=C awk '{printf "%7d  %s\n", $1 + 1, $2}' <<<"$names" | iconv -f GBK -t UTF-8
fail=0
grep -q $'^Ordinal Base \t*1$' <<<"$dump" || { echo "ordinal base is not 1" >&2; fail=1; }
grep -q $'Export Address Table \t*00000013$' <<<"$dump" ||
  { echo "the export address table does not hold exactly 19 entries" >&2; fail=1; }
if [ "$names" != "$expected" ]; then
  echo "the exported names differ from src/frame/export_names.txt (ordinals 1..19 in order):" >&2
  diff <(iconv -f GBK -t UTF-8 <<<"$expected") <(iconv -f GBK -t UTF-8 <<<"$names") >&2 || true
  fail=1
fi
imports=$(sed -n 's/^\tDLL Name: //p' <<<"$dump")
echo "imports: $(tr '\n' ' ' <<<"$imports")"
if grep -viqE '^(kernel32|user32|msvcrt|advapi32|ws2_32|comctl32|gdi32)\.dll$' <<<"$imports"; then
  echo "duoyong.dll needs a DLL that is no system DLL" >&2
  fail=1
fi
[ "$fail" = 0 ] || exit 1
[ "${DUOYONG_WIN32_BUILD_ONLY:-}" != 1 ] || exit 0

step "test database server on 127.0.0.1"
# shellcheck source=scripts/tcp-database.sh
source "$root/scripts/tcp-database.sh"
cleanup() {
  if declare -F wine_env_stop >/dev/null; then wine_env_stop; fi
  "$root/scripts/db-server.sh" stop "$server" || true
}
trap cleanup EXIT
tcp_database_start "$server" dywin host_schema host_messages
echo "listening on 127.0.0.1:$DUOYONG_DB_PORT"

step "Wine"
# shellcheck source=scripts/wine-env.sh
source "$root/scripts/wine-env.sh"
# A program under Wine with a time limit, so that a window left open cannot stall the run.
wine_timed() {
  local rc=0
  timeout --kill-after=10 600 env LC_ALL="$DUOYONG_WINE_LOCALE" wine "$@" || rc=$?
  return "$rc"
}

step "test host"
rc=0
wine_timed "$build/tests/win32/duoyong_win32_tests.exe" || rc=$?
[ "$rc" = 0 ] || { echo "the Windows test host failed (exit code $rc)" >&2; exit 1; }

step "sample host (samples/c_host)"
rc=0
out=$(cd "$build" && wine_timed "$build/c_host.exe") || rc=$?
iconv -f GBK -t UTF-8 <<<"$out"
[ "$rc" = 0 ] || { echo "the sample host failed (exit code $rc)" >&2; exit 1; }
grep -q "模块编号：043" <(iconv -f GBK -t UTF-8 <<<"$out") ||
  { echo "the sample host printed no version text" >&2; exit 1; }
echo "-- Windows tests passed"
