#!/usr/bin/env bash
# Cross-compiles smoke.exe (LoadLibraryA check of libmariadb.dll) into build/win32-smoke/
# with the i686 mingw toolchain, puts libmariadb.dll beside it and prints the path of the exe.
# Run it: source scripts/wine-env.sh; wine_run build/win32-smoke/smoke.exe 127.0.0.1 PORT USER PASSWORD
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
out="$root/build/win32-smoke"

dll=$(bash "$root/scripts/build-libmariadb-win32.sh" | tail -n 1)

log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake -S "$here" -B "$out" -DCMAKE_BUILD_TYPE=Release \
         -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-i686-mingw.cmake" &&
       cmake --build "$out"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "win32-smoke: build failed" >&2
  exit 1
fi
cp -u "$dll" "$out/"
echo "$out/smoke.exe"
