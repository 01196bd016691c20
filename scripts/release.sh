#!/usr/bin/env bash
# Builds, tests and packs a release into dist/:
#   duoyong-<version>-win32.zip           duoyong.dll (stripped) with duoyong.dll.debug beside it,
#                                         duoyong.h, duoyong.def, duoyong.lib, libduoyong.dll.a,
#                                         the sample host's source, the host guide, SHA256SUMS
#   duoyong-<version>-linux-x86_64.tar.gz the `cmake --install` tree of build/linux (stripped)
#   SHA256SUMS                            of the two archives
# <version> is the module version of the version text (build/linux/release/version.txt).
#   scripts/release.sh [--tested]
# It reuses the builds of scripts/test.sh (build/linux, build/win32). Without --tested it runs
# their tests first (the Linux suite, the Windows test host); --tested says scripts/test.sh has
# just run them on these builds. Either way the stripped DLL that ships is tested under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)
tested=0
case "${1:-}" in
  --tested) tested=1 ;;
  "") ;;
  *) echo "usage: scripts/release.sh [--tested]" >&2; exit 2 ;;
esac
max_dll_bytes=$((2 * 1024 * 1024))

step() { echo "-- $*"; }

step "Linux build (build/linux)"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build/linux" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build/linux" -j "$jobs"
if [ "$tested" = 0 ]; then
  step "Linux suite"
  rc=0
  (cd "$root/build/linux" && ctest -j "$jobs" --output-on-failure --timeout 600) || rc=$?
  "$root/scripts/db-server.sh" stop "$root/build/linux/test-server" || true
  [ "$rc" = 0 ] || exit "$rc"
  step "Windows build and tests (build/win32)"
  "$root/scripts/test-win32.sh"
else
  step "Windows build (build/win32)"
  DUOYONG_WIN32_BUILD_ONLY=1 "$root/scripts/test-win32.sh"
fi

version=$(cat "$root/build/linux/release/version.txt")
win_version=$(cat "$root/build/win32/release/version.txt")
[ "$version" = "$win_version" ] ||
  { echo "build/linux is of version $version, build/win32 of $win_version" >&2; exit 1; }
echo "version $version"
dist="$root/dist"
stage="$root/build/release"
rm -rf "$stage"
mkdir -p "$stage" "$dist"
# Files and archives carry the time of the last commit: packing the same builds again gives the
# same archives.
epoch=$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)

# sums DIR: SHA256SUMS of every file below DIR, by relative path.
sums() {
  (cd "$1" && find . -type f ! -name SHA256SUMS | LC_ALL=C sort | sed 's|^\./||' |
    xargs -d '\n' sha256sum >SHA256SUMS)
}

step "Windows package"
win_name="duoyong-$version-win32"
win="$stage/$win_name"
mkdir -p "$win/include" "$win/lib" "$win/samples/c_host" "$win/docs"
objcopy=i686-w64-mingw32-objcopy
# The debug information goes into a file of its own; the DLL keeps its name and checksum in
# .gnu_debuglink, so that a debugger pointed at the folder resolves crash addresses.
$objcopy --only-keep-debug "$root/build/win32/duoyong.dll" "$win/duoyong.dll.debug"
(cd "$win" && $objcopy --strip-all --add-gnu-debuglink=duoyong.dll.debug \
  "$root/build/win32/duoyong.dll" duoyong.dll)
dll_bytes=$(stat -c %s "$win/duoyong.dll")
echo "duoyong.dll: $dll_bytes bytes ($(awk -v b="$dll_bytes" 'BEGIN { printf "%.2f", b / 1048576 }') MB, at most 2 MB)"
[ "$dll_bytes" -le "$max_dll_bytes" ] || { echo "duoyong.dll is larger than 2 MB" >&2; exit 1; }
cp "$root/include/duoyong.h" "$win/include/"
cp "$root/build/win32/import/duoyong.def" "$root/build/win32/import/duoyong.lib" \
  "$root/build/win32/import/libduoyong.dll.a" "$win/lib/"
cp "$root/samples/c_host/main.c" "$win/samples/c_host/"
cp "$root/docs/host-guide.md" "$win/docs/"

step "the shipped duoyong.dll"
i686-w64-mingw32-objdump -s -j .gnu_debuglink "$win/duoyong.dll" | grep -q 'duoyong.dll.debu' ||
  { echo "duoyong.dll does not name duoyong.dll.debug in .gnu_debuglink" >&2; exit 1; }
# The debug file resolves an export's address to its source, as it will for a crash address.
dump=$(i686-w64-mingw32-objdump -p "$win/duoyong.dll")
base=$(sed -n 's/^ImageBase[[:space:]]*\([0-9a-f]*\)$/\1/p' <<<"$dump")
rva=$(LC_ALL=C sed -n 's/^\t\[ *18\] +base\[ *19\] \([0-9a-f]*\) Export RVA$/\1/p' <<<"$dump")
[ -n "$rva" ] || { echo "no address of export 19 in duoyong.dll" >&2; exit 1; }
where=$(i686-w64-mingw32-addr2line -e "$win/duoyong.dll.debug" "$(printf '0x%x' $((0x$base + 0x$rva)))")
echo "export 19 at 0x$rva: $where"
case "$where" in
  *.cpp:[0-9]*) ;;
  *) echo "duoyong.dll.debug does not resolve the addresses of duoyong.dll" >&2; exit 1 ;;
esac
# The Windows test host on the stripped DLL with the host libraries of build/win32.
check="$stage/win32-check"
mkdir -p "$check"
cp "$root/build/win32/"*.dll "$check/"
cp -r "$root/build/win32/theme" "$check/"
cp "$win/duoyong.dll" "$check/duoyong.dll"
server="$root/build/win32/release-server"
# shellcheck source=scripts/tcp-database.sh
source "$root/scripts/tcp-database.sh"
cleanup() {
  if declare -F wine_env_stop >/dev/null; then wine_env_stop; fi
  "$root/scripts/db-server.sh" stop "$server" || true
}
trap cleanup EXIT
tcp_database_start "$server" dyrelease host_schema host_messages
# shellcheck source=scripts/wine-env.sh
source "$root/scripts/wine-env.sh"
rc=0
timeout --kill-after=10 600 env LC_ALL="$DUOYONG_WINE_LOCALE" \
  wine "$root/build/win32/tests/win32/duoyong_win32_tests.exe" "$(winepath -w "$check")" \
  >"$stage/win32-check.log" 2>&1 || rc=$?
tail -n 1 "$stage/win32-check.log"
if [ "$rc" != 0 ]; then
  cat "$stage/win32-check.log" >&2
  echo "the Windows test host failed on the stripped duoyong.dll (exit code $rc)" >&2
  exit 1
fi
cleanup
trap - EXIT

step "Linux package"
linux_name="duoyong-$version-linux-x86_64"
linux="$stage/$linux_name"
cmake --install "$root/build/linux" --prefix "$linux" --strip >/dev/null
for lib in libduoyong libwinshim; do
  soname=$(readelf -d "$linux/lib/$lib.so.$version" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
  echo "lib/$lib.so.$version: SONAME $soname"
  [ -n "$soname" ] && [ -e "$linux/lib/$soname" ] || { echo "$lib has no SONAME link" >&2; exit 1; }
done

step "archives in dist/"
sums "$win"
find "$win" "$linux" -exec touch -h -d "@$epoch" {} +
rm -f "$dist/$win_name.zip" "$dist/$linux_name.tar.gz"
(cd "$stage" && find "$win_name" | LC_ALL=C sort | zip -q -X -D -@ "$dist/$win_name.zip")
tar -C "$stage" --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$epoch" \
  -cf - "$linux_name" | gzip -n -9 >"$dist/$linux_name.tar.gz"
(cd "$dist" && sha256sum "$win_name.zip" "$linux_name.tar.gz" >SHA256SUMS)
ls -l "$dist/$win_name.zip" "$dist/$linux_name.tar.gz" | awk '{print $5, $9}'

step "the archives as a host programmer uses them"
unpacked="$stage/unpacked"
mkdir -p "$unpacked"
(cd "$unpacked" && unzip -q "$dist/$win_name.zip" && tar -xzf "$dist/$linux_name.tar.gz")
(cd "$unpacked/$win_name" && sha256sum --quiet -c SHA256SUMS)
# samples/c_host against the zip's header and mingw import library, run under Wine beside the DLL.
uwin="$unpacked/$win_name"
i686-w64-mingw32-gcc -Wall -Wextra -Werror -DDUOYONG_IMPORT_LIBRARY -I"$uwin/include" \
  "$uwin/samples/c_host/main.c" -L"$uwin/lib" -lduoyong -o "$uwin/c_host.exe"
source "$root/scripts/wine-env.sh"
trap wine_env_stop EXIT
rc=0
out=$(cd "$uwin" && timeout --kill-after=10 120 env LC_ALL="$DUOYONG_WINE_LOCALE" wine c_host.exe) ||
  rc=$?
iconv -f GBK -t UTF-8 <<<"$out" | sed -n '1p;$p'
[ "$rc" = 0 ] && grep -q "模块编号：043" <(iconv -f GBK -t UTF-8 <<<"$out") ||
  { echo "samples/c_host failed against the zip (exit code $rc)" >&2; exit 1; }
wine_env_stop
trap - EXIT
# The Linux host, built outside the source tree against the tarball: with find_package and with
# pkg-config.
ulinux="$unpacked/$linux_name"
sample="$ulinux/share/duoyong/samples/linux_host"
cmake -S "$sample" -B "$unpacked/linux-host" -DCMAKE_PREFIX_PATH="$ulinux" >/dev/null
cmake --build "$unpacked/linux-host" >/dev/null
"$unpacked/linux-host/linux_host" | iconv -f GBK -t UTF-8 | tail -n 2
export PKG_CONFIG_PATH="$ulinux/lib/pkgconfig"
module="$(pkg-config --variable=moduledir duoyong)/$(pkg-config --variable=module duoyong)"
# shellcheck disable=SC2046 # pkg-config prints several words
cc -Wall -Wextra -Werror "$sample/main.c" -DDUOYONG_MODULE="\"$module\"" \
  $(pkg-config --cflags --libs duoyong) -ldl -o "$unpacked/linux-host-pc"
LD_LIBRARY_PATH="$(pkg-config --variable=libdir winshim)" "$unpacked/linux-host-pc" >/dev/null
echo "the Linux host runs, built with find_package(duoyong) and with pkg-config"
echo "-- release $version written to dist/"
