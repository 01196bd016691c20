#!/usr/bin/env bash
# Builds, tests and packs a release into dist/:
#   duoyong-<version>-win32.zip        duoyong.dll (stripped), duoyong.h, the .def and import
#                                      libraries, the sample host, the guide, the host kit
#   duoyong-<version>-linux-x86_64.tar.gz  the `cmake --install` tree of build/linux (stripped)
#   duoyong-<version>-win32-symbols.zip, duoyong-<version>-linux-x86_64-symbols.tar.gz
#                                      the debug information, apart (Linux: by build id)
#   libduoyong2_<version>_amd64.deb, libduoyong-dev_<version>_amd64.deb
#   SHA256SUMS                         of the six
# Both archives hold README.md, LICENSE, CHANGELOG.md and a SHA256SUMS of their files at the top.
# <version> is the module version of the version text (build/linux/release/version.txt).
#   scripts/release.sh [--tested]
# It reuses the builds of scripts/test.sh (build/linux, build/win32). Without --tested it runs
# their tests first (the Linux suite, the Windows test host); --tested says scripts/test.sh has
# just run them on these builds. Either way the stripped DLL that ships is tested under Wine, and
# the release is then used as a host programmer uses it: hosts of its own (scripts/release-check)
# built from the unpacked archives and from the installed Debian packages, on a database loaded
# from the shipped SQL.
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
started=$(date +%s)
check="$root/scripts/release-check"

step() { echo "-- $* (at $(($(date +%s) - started)) s)"; }
fail() { echo "release: $*" >&2; exit 1; }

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
built=$(date +%s)

version=$(cat "$root/build/linux/release/version.txt")
win_version=$(cat "$root/build/win32/release/version.txt")
[ "$version" = "$win_version" ] || fail "build/linux is of version $version, build/win32 of $win_version"
echo "version $version"
major=${version%%.*}
dist="$root/dist"
stage="$root/build/release"
rm -rf "$stage"
mkdir -p "$stage" "$dist"
rm -f "$dist"/duoyong-*.zip "$dist"/duoyong-*.tar.gz "$dist"/libduoyong*.deb "$dist/SHA256SUMS"
# Files and archives carry the time of the last commit: packing the same builds again gives the
# same archives.
epoch=$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)
guide="$root/docs/host-guide.md"
readme="$root/docs/archive-readme.md"

# sums DIR: SHA256SUMS of every file below DIR, by relative path.
sums() {
  (cd "$1" && find . -type f ! -name SHA256SUMS | LC_ALL=C sort | sed 's|^\./||' |
    xargs -d '\n' sha256sum >SHA256SUMS)
}
# documented TEXT: the guide, the archives' README and the project's README all state TEXT.
documented() {
  local doc
  for doc in "$guide" "$readme" "$root/README.md"; do
    grep -qF -- "$1" "$doc" || fail "${doc#"$root/"} does not say \"$1\""
  done
}
# top DIR: what every archive holds at its top.
top() {
  cp "$readme" "$1/README.md"
  cp "$root/LICENSE" "$root/CHANGELOG.md" "$1/"
}

# gbk_names HEADER PATTERN: the bytes of each string macro of HEADER whose name matches PATTERN,
# one a line (continued lines joined, adjacent literals concatenated).
gbk_names() {
  local e
  LC_ALL=C awk -v p="^#define $2 " '
    /\\$/ { line = line substr($0, 1, length($0) - 1); next }
    { line = line $0; if (line ~ p) { out = ""; rest = line
        while (match(rest, /"[^"]*"/)) { out = out substr(rest, RSTART + 1, RLENGTH - 2); rest = substr(rest, RSTART + RLENGTH) }
        print out }
      line = "" }' "$1" | while read -r e; do printf '%b\n' "$e"; done
}

# The host kit: the reference schema and its data, and the interfaces of the host libraries.
host_kit() {  # folder, with_defs (1: the .def of each library as well)
  mkdir -p "$1/schema" "$1/include"
  cp "$root/hostlibs/schema/host_schema.sql" "$root/hostlibs/schema/host_messages.sql" \
    "$root/hostlibs/schema/demo_data.sql" "$1/schema/"
  cp "$root/samples/host_kit/"*.h "$1/include/"
  [ "$2" = 1 ] || return 0
  mkdir -p "$1/def"
  local lib
  for lib in dll_Korlan dll_Brisem pellow dll_Tinsa; do
    {
      printf '; %s.dll as duoyong.dll calls it: the GBK names, each bound to a function of the\n' "$lib"
      printf '; host'"'"'s own as "name" = "its_function" @ordinal (see include/%s.h).\n' "$lib"
      printf 'LIBRARY %s\nEXPORTS\n' "$lib"
      iconv -f UTF-8 -t GBK "$root/hostlibs/$(tr '[:upper:]' '[:lower:]' <<<"${lib#dll_}")/functions.txt"
    } | LC_ALL=C awk '/^(;|LIBRARY|EXPORTS)/ { print; next } { printf "  \"%s\" @%d\n", $0, ++n }' \
      >"$1/def/$lib.def"
  done
}

# The host kit's headers name each library's functions exactly as the reference libraries export
# them (hostlibs/*/functions.txt), which are the names the module looks up.
step "the host kit's headers against the host libraries' function lists"
for lib in dll_Korlan dll_Brisem pellow dll_Tinsa; do
  folder=$(tr '[:upper:]' '[:lower:]' <<<"${lib#dll_}")
  names=$(gbk_names "$root/samples/host_kit/$lib.h" '[A-Z_]*_NAME_[A-Z_]*' | iconv -f GBK -t UTF-8 |
    LC_ALL=C sort)
  listed=$(LC_ALL=C sort "$root/hostlibs/$folder/functions.txt")
  [ "$names" = "$listed" ] || {
    diff <(echo "$listed") <(echo "$names") >&2 || true
    fail "samples/host_kit/$lib.h does not name the functions of hostlibs/$folder/functions.txt"
  }
done

step "Windows package"
win_name="duoyong-$version-win32"
win="$stage/$win_name"
winsym="$stage/$win_name-symbols"
mkdir -p "$win/include" "$win/lib" "$win/samples/c_host" "$win/docs" "$winsym"
objcopy=i686-w64-mingw32-objcopy
# The debug information goes into a file of its own, shipped apart; the DLL keeps its name and
# checksum in .gnu_debuglink, so that a debugger given the symbols' folder resolves crash
# addresses.
$objcopy --only-keep-debug "$root/build/win32/duoyong.dll" \
  "$winsym/duoyong.dll.debug"
(cd "$winsym" && $objcopy --strip-all --add-gnu-debuglink=duoyong.dll.debug \
  "$root/build/win32/duoyong.dll" "$win/duoyong.dll")
dll_bytes=$(stat -c %s "$win/duoyong.dll")
echo "duoyong.dll: $dll_bytes bytes ($(awk -v b="$dll_bytes" 'BEGIN { printf "%.2f", b / 1048576 }') MB, at most 2 MB)"
[ "$dll_bytes" -le "$max_dll_bytes" ] || fail "duoyong.dll is larger than 2 MB"
top "$win"
cp "$root/include/duoyong.h" "$win/include/"
cp "$root/build/win32/import/duoyong.def" "$root/build/win32/import/duoyong.lib" \
  "$root/build/win32/import/libduoyong.dll.a" "$win/lib/"
cp "$root/samples/c_host/main.c" "$win/samples/c_host/"
cp "$guide" "$win/docs/"
host_kit "$win/host-kit" 1
cp "$root/LICENSE" "$winsym/"

step "the shipped duoyong.dll"
i686-w64-mingw32-objdump -s -j .gnu_debuglink "$win/duoyong.dll" | grep -q 'duoyong.dll.debu' ||
  fail "duoyong.dll does not name duoyong.dll.debug in .gnu_debuglink"
# A crash address is the image base plus the address relative to it; the debug file resolves
# that sum, here for the address of export 19.
dump=$(i686-w64-mingw32-objdump -p "$win/duoyong.dll")
base=$(sed -n 's/^ImageBase[[:space:]]*\([0-9a-f]*\)$/\1/p' <<<"$dump")
rva=$(LC_ALL=C sed -n 's/^\t\[ *18\] +base\[ *19\] \([0-9a-f]*\) Export RVA$/\1/p' <<<"$dump")
[ -n "$rva" ] || fail "no address of export 19 in duoyong.dll"
where=$(i686-w64-mingw32-addr2line -e "$winsym/duoyong.dll.debug" "$(printf '0x%x' $((0x$base + 0x$rva)))")
echo "export 19 at 0x$base + 0x$rva: $where"
case "$where" in
  /usr/src/duoyong/src/*.cpp:[0-9]*) ;;
  *) fail "duoyong.dll.debug does not resolve the addresses of duoyong.dll to /usr/src/duoyong/src/..." ;;
esac
# The lowest Windows: the PE header's operating-system version, as the docs state it.
os_version="$(sed -n 's/^MajorOSystemVersion[[:space:]]*//p' <<<"$dump").$(sed -n 's/^MinorOSystemVersion[[:space:]]*//p' <<<"$dump")"
echo "duoyong.dll: PE header operating system version $os_version"
documented "operating system version $os_version"

# The database of this run: the Windows test host's, over TCP, and the Linux hosts' below.
server="$root/build/release-server"
# shellcheck source=scripts/tcp-database.sh
source "$root/scripts/tcp-database.sh"
wine_started=0
cleanup() {
  if [ "$wine_started" = 1 ] && declare -F wine_env_stop >/dev/null; then wine_env_stop; fi
  "$root/scripts/db-server.sh" stop "$server" >/dev/null 2>&1 || true
}
trap cleanup EXIT
tcp_database_start "$server" dyrelease host_schema host_messages
socket=$("$root/scripts/db-server.sh" socket "$server")
# shellcheck source=scripts/wine-env.sh
source "$root/scripts/wine-env.sh"
wine_started=1
wine_run() {  # folder, program: runs it there under Wine with a hang guard
  (cd "$1" && timeout --kill-after=10 600 env LC_ALL="$DUOYONG_WINE_LOCALE" wine "$2")
}

# The Windows test host on the stripped DLL with the host libraries of build/win32: all but the
# scripted windows, which the whole test host has just worked on the same code in build/win32
# (stripping takes symbols and debug sections only; loading, the export table, the resources and
# the exports without windows are checked here again).
wcheck="$stage/win32-check"
mkdir -p "$wcheck"
cp "$root/build/win32/"*.dll "$wcheck/"
cp -r "$root/build/win32/theme" "$wcheck/"
cp "$win/duoyong.dll" "$wcheck/duoyong.dll"
rc=0
timeout --kill-after=10 600 env LC_ALL="$DUOYONG_WINE_LOCALE" \
  wine "$root/build/win32/tests/win32/duoyong_win32_tests.exe" \
  --gtest_filter='-WithHostLibraries.*Windows*:WithHostLibraries.PersonnelAndDepartmentPickers' \
  "$(winepath -w "$wcheck")" \
  >"$stage/win32-check.log" 2>&1 || rc=$?
tail -n 1 "$stage/win32-check.log"
if [ "$rc" != 0 ]; then
  cat "$stage/win32-check.log" >&2
  fail "the Windows test host failed on the stripped duoyong.dll (exit code $rc)"
fi

step "Linux package"
linux_name="duoyong-$version-linux-x86_64"
linux="$stage/$linux_name"
linsym="$stage/$linux_name-symbols"
cmake --install "$root/build/linux" --prefix "$linux" >/dev/null
top "$linux"
host_kit "$linux/share/duoyong/host-kit" 0
mkdir -p "$linsym"
cp "$root/LICENSE" "$linsym/"
# Debug information by build id (lib/debug/.build-id/xx/rest.debug), as gdb and the other tools
# look it up below a debug-file directory; the libraries are stripped of it.
for lib in libduoyong libwinshim; do
  file="$linux/lib/$lib.so.$version"
  id=$(readelf -n "$file" | sed -n 's/^[[:space:]]*Build ID: \([0-9a-f]*\)$/\1/p')
  [ -n "$id" ] || fail "$lib.so has no build id"
  debug="$linsym/lib/debug/.build-id/${id:0:2}/${id:2}.debug"
  mkdir -p "$(dirname "$debug")"
  objcopy --only-keep-debug --compress-debug-sections "$file" "$debug"
  objcopy --strip-debug --strip-unneeded --remove-section=.comment "$file"
  soname=$(readelf -d "$file" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
  echo "lib/$lib.so.$version: SONAME $soname, build id $id"
  [ "$soname" = "$lib.so.$major" ] && [ -e "$linux/lib/$soname" ] || fail "$lib has no SONAME link"
done
# The exports of libduoyong resolve to their source through the debug file of its build id.
file="$linux/lib/libduoyong.so.$version"
id=$(readelf -n "$file" | sed -n 's/^[[:space:]]*Build ID: \([0-9a-f]*\)$/\1/p')
version_name=$(gbk_names "$root/include/duoyong.h" DUOYONG_NAME_VERSION_TEXT)
address=$(LC_ALL=C nm -D --defined-only "$file" | LC_ALL=C awk -v n="$version_name" '$3 == n { print $1 }')
[ -n "$address" ] || fail "libduoyong.so does not export the version text"
where=$(addr2line -e "$linsym/lib/debug/.build-id/${id:0:2}/${id:2}.debug" "0x$address")
echo "export 18 at 0x$address: $where"
case "$where" in
  /usr/src/duoyong/src/*.cpp:[0-9]*) ;;
  *) fail "the .debug file of libduoyong.so does not resolve its addresses to /usr/src/duoyong/src/..." ;;
esac
# libwinshim's interface is its C functions alone.
others=$(nm -D --defined-only "$linux/lib/libwinshim.so.$version" | awk '$3 !~ /^winshim_/' | wc -l)
[ "$others" = 0 ] || fail "libwinshim.so exports $others symbols other than winshim_*"
# The lowest Linux: the newest symbol versions the libraries need, as the docs state them.
needs=$(objdump -T "$linux/lib/libduoyong.so.$version" "$linux/lib/libwinshim.so.$version")
glibc=$(grep -oE '\(GLIBC_[0-9.]+\)' <<<"$needs" | tr -d '()' | sort -uV | tail -1)
glibcxx=$(grep -oE '\(GLIBCXX_[0-9.]+\)' <<<"$needs" | tr -d '()' | sort -uV | tail -1)
client=$(readelf -d "$linux/lib/libduoyong.so.$version" | sed -n 's/.*(NEEDED).*\[\(libmariadb[^]]*\)\]/\1/p')
echo "the Linux libraries need $glibc, $glibcxx and $client"
documented "$glibc"
documented "$glibcxx"
documented "$client"

step "Debian packages"
debs="$stage/deb"
runtime="$debs/libduoyong$major"
dev="$debs/libduoyong-dev"
mkdir -p "$runtime/DEBIAN" "$runtime/usr/lib" "$runtime/usr/share/doc/libduoyong$major" \
  "$dev/DEBIAN" "$dev/usr/lib" "$dev/usr/share/doc/libduoyong-dev" "$dev/usr/share/duoyong" \
  "$debs/source/debian"
for lib in libduoyong libwinshim; do
  cp -P "$linux/lib/$lib.so.$version" "$linux/lib/$lib.so.$major" "$runtime/usr/lib/"
  cp -P "$linux/lib/$lib.so" "$dev/usr/lib/"
done
cp -r "$linux/include" "$dev/usr/"
cp -r "$linux/lib/pkgconfig" "$linux/lib/cmake" "$dev/usr/lib/"
cp -r "$linux/share/duoyong/samples" "$linux/share/duoyong/host-kit" "$dev/usr/share/duoyong/"
cp "$root/LICENSE" "$runtime/usr/share/doc/libduoyong$major/copyright"
cp "$root/LICENSE" "$dev/usr/share/doc/libduoyong-dev/copyright"
cp "$guide" "$root/CHANGELOG.md" "$dev/usr/share/doc/libduoyong-dev/"
# The packages' dependencies on the C and C++ runtimes and the client library, from the
# libraries' own needs; both libraries belong to the runtime package itself.
printf 'libduoyong %s libduoyong%s (>= %s)\nlibwinshim %s libduoyong%s (>= %s)\n' \
  "$major" "$major" "$version" "$major" "$major" "$version" >"$runtime/DEBIAN/shlibs"
cp "$runtime/DEBIAN/shlibs" "$debs/source/debian/shlibs.local"
printf 'Source: duoyong\n\nPackage: libduoyong%s\nArchitecture: amd64\n' "$major" \
  >"$debs/source/debian/control"
depends=$(cd "$debs/source" && dpkg-shlibdeps -O -xlibduoyong"$major" \
  "$runtime/usr/lib/libduoyong.so.$version" "$runtime/usr/lib/libwinshim.so.$version" 2>&1 |
  sed -n 's/^shlibs:Depends=//p')
case "$depends" in
  *libmariadb3*) ;;
  *) fail "no dependency on the client library from dpkg-shlibdeps: $depends" ;;
esac
echo 'activate-noawait ldconfig' >"$runtime/DEBIAN/triggers"
maintainer="$(sed -n 's/^DUOYONG_VENDOR_NAME:STRING=//p' "$root/build/linux/CMakeCache.txt") <maintainers@duoyong.invalid>"
control() {  # package folder, name, section, depends, description lines...
  local folder=$1 name=$2 section=$3 deps=$4
  shift 4
  {
    echo "Package: $name"
    echo "Source: duoyong"
    echo "Version: $version"
    echo "Architecture: amd64"
    echo "Maintainer: $maintainer"
    echo "Installed-Size: $(du -sk --exclude=DEBIAN "$folder" | cut -f1)"
    echo "Depends: $deps"
    echo "Section: $section"
    echo "Priority: optional"
    echo "Description: $1"
    shift
    local line
    for line in "$@"; do echo " $line"; done
  } >"$folder/DEBIAN/control"
}
control "$runtime" "libduoyong$major" libs "$depends" \
  "module 043 (categories, pickers, configuration items) of the business-management host" \
  "libduoyong.so.$major, the module with its 19 exports, and libwinshim.so.$major, the window and" \
  "connection services its hosts use on Linux."
control "$dev" libduoyong-dev libdevel "libduoyong$major (= $version), libmariadb-dev" \
  "module 043 of the business-management host, development files" \
  "duoyong.h and winshim.h, the pkg-config files duoyong.pc and winshim.pc, the CMake package" \
  "duoyong (find_package(duoyong $major)), the host guide, a sample host and the host kit."
runtime_deb="libduoyong${major}_${version}_amd64.deb"
dev_deb="libduoyong-dev_${version}_amd64.deb"
find "$runtime" "$dev" -exec touch -h -d "@$epoch" {} +
SOURCE_DATE_EPOCH=$epoch dpkg-deb --root-owner-group -Zxz -z6 --build "$runtime" "$dist/$runtime_deb" >/dev/null
SOURCE_DATE_EPOCH=$epoch dpkg-deb --root-owner-group -Zxz -z6 --build "$dev" "$dist/$dev_deb" >/dev/null
echo "$runtime_deb: Depends: $depends"

step "archives in dist/"
sums "$win"
sums "$linux"
find "$win" "$winsym" "$linux" "$linsym" -exec touch -h -d "@$epoch" {} +
for name in "$win_name" "$win_name-symbols"; do
  (cd "$stage" && find "$name" | LC_ALL=C sort | zip -q -X -D -@ "$dist/$name.zip")
done
for name in "$linux_name" "$linux_name-symbols"; do
  tar -C "$stage" --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$epoch" \
    -cf - "$name" | gzip -n -9 >"$dist/$name.tar.gz"
done
shipped=("$win_name.zip" "$linux_name.tar.gz" "$win_name-symbols.zip" "$linux_name-symbols.tar.gz"
         "$runtime_deb" "$dev_deb")
(cd "$dist" && sha256sum "${shipped[@]}" >SHA256SUMS)
(cd "$dist" && ls -l "${shipped[@]}") | awk '{print $5, $9}'

step "the archives as a host programmer uses them"
unpacked="$stage/unpacked"
mkdir -p "$unpacked/debs"
(cd "$unpacked" && for f in "$dist"/*.zip; do unzip -q "$f"; done &&
  for f in "$dist"/*.tar.gz; do tar -xzf "$f"; done)
for f in "$dist"/*.deb; do dpkg-deb -x "$f" "$unpacked/debs/$(basename "$f" .deb)"; done
(cd "$unpacked/$win_name" && sha256sum --quiet -c SHA256SUMS)
(cd "$unpacked/$linux_name" && sha256sum --quiet -c SHA256SUMS)
[ -z "$(find "$unpacked/$win_name" "$unpacked/$linux_name" -name '*.debug')" ] ||
  fail "a main archive holds debug information"
# No folder of the build machine in any shipped file, debug information included.
leaks=$(find "$unpacked" -type f -print0 | xargs -0 -I{} sh -c 'strings -a "$1" | grep -qF -- "$2" && echo "$1"' _ {} "$root" || true)
[ -z "$leaks" ] || fail "build paths ($root) in: $leaks"
echo "no build path in the $(find "$unpacked" -type f | wc -l) shipped files"

# Windows: the guide's import-library recipes, run as written on the shipped .def, and hosts of
# this check linked with what they make (mingw, and an MSVC-style host by lld-link), beside the
# sample. They run under Wine next to the DLL.
uwin="$unpacked/$win_name"
made="$stage/import-recipe"
mkdir -p "$made"
cp "$uwin/lib/duoyong.def" "$made/"
recipes=$(LC_ALL=C grep -E '^(i686-w64-mingw32-dlltool|llvm-dlltool) ' "$guide")
[ "$(wc -l <<<"$recipes")" = 2 ] || fail "the guide gives no import-library recipe for both linkers"
(cd "$made" && while read -r line; do eval "$line"; done <<<"$recipes")
[ -f "$made/libduoyong.dll.a" ] && [ -f "$made/duoyong.lib" ] ||
  fail "the guide's recipes do not make libduoyong.dll.a and duoyong.lib"
cflags=(-std=c99 -Wall -Wextra -Wpedantic -Werror -I"$uwin/include")
i686-w64-mingw32-gcc "${cflags[@]}" "$check/win_host.c" -L"$made" -lduoyong -o "$uwin/win_host.exe"
i686-w64-mingw32-gcc "${cflags[@]}" -DDUOYONG_IMPORT_LIBRARY "$uwin/samples/c_host/main.c" \
  -L"$uwin/lib" -lduoyong -o "$uwin/c_host.exe"
printf 'LIBRARY kernel32.dll\nEXPORTS\nGetStdHandle@4\nWriteFile@20\nExitProcess@4\n' >"$made/kernel32.def"
llvm-dlltool -m i386 -k -d "$made/kernel32.def" -l "$made/kernel32.lib"
clang --target=i686-pc-windows-msvc -ffreestanding -fno-builtin "${cflags[@]}" -c \
  "$check/msvc_host.c" -o "$made/msvc_host.obj"
version_name=$(gbk_names "$uwin/include/duoyong.h" DUOYONG_NAME_VERSION_TEXT)
lld-link /nologo /entry:start /subsystem:console /nodefaultlib /out:"$uwin/msvc_host.exe" \
  "$made/msvc_host.obj" "$made/duoyong.lib" "$made/kernel32.lib" \
  "/alternatename:__imp__duoyong_version@0=__imp__${version_name}@0"
for program in win_host.exe msvc_host.exe c_host.exe; do
  rc=0
  out=$(wine_run "$uwin" "$program") || rc=$?
  [ "$rc" = 0 ] || { echo "$out" | iconv -f GBK -t UTF-8 >&2; fail "$program failed (exit code $rc)"; }
  echo "$out" | iconv -f GBK -t UTF-8 | tail -n 1
done
wine_env_stop
wine_started=0

# Linux: the database of the shipped SQL, and a host of this check built with pkg-config alone
# from a copy of the tarball moved away from where it was unpacked.
mariadb --no-defaults --socket="$socket" -uroot <<SQL
DROP DATABASE IF EXISTS dyhost;
CREATE DATABASE dyhost CHARACTER SET gbk;
GRANT ALL ON dyhost.* TO '$DUOYONG_DB_USER'@'%';
GRANT ALL ON dyhost.* TO '$DUOYONG_DB_USER'@'localhost';
SQL
for part in host_schema host_messages demo_data; do
  mariadb --no-defaults --socket="$socket" -uroot --default-character-set=utf8mb4 dyhost \
    <"$unpacked/$linux_name/share/duoyong/host-kit/schema/$part.sql"
done
# The guide's example of a tree, loaded and after one expansion, is what the host prints.
expected="$stage/tree-example.txt"
for block in loaded expanded; do
  echo "$block"
  awk -v m="<!-- tree example: $block -->" '$0 == m { on = 1; next } on && /^```/ { if (++f == 2) exit; next } on && f == 1' "$guide"
done >"$expected"
[ "$(wc -l <"$expected")" -gt 4 ] || fail "the guide has no tree example to check"
linux_host() {  # prefix (of duoyong.pc), output program
  local libdir
  libdir=$(PKG_CONFIG_PATH="$1/lib/pkgconfig" pkg-config --variable=libdir duoyong)
  # shellcheck disable=SC2046 # pkg-config prints several words
  cc -std=c99 -Wall -Wextra -Wpedantic -Werror "$check/linux_host.c" -o "$2" \
    $(PKG_CONFIG_PATH="$1/lib/pkgconfig" pkg-config --cflags --libs duoyong) -Wl,-rpath,"$libdir"
}
run_linux_host() {  # program: runs it on the database, compares its tree with the guide's
  local out err="$stage/linux-host.err" rc=0
  out=$("$1" "$DUOYONG_DB_HOST" "$DUOYONG_DB_PORT" "$DUOYONG_DB_USER" "$DUOYONG_DB_PASSWORD" dyhost \
    2>"$err" | iconv -f GBK -t UTF-8) || rc=$?
  [ "$rc" = 0 ] || { cat "$err" >&2; fail "$1 failed (exit code $rc)"; }
  diff <(echo "$out") "$expected" >&2 || fail "the tree of $1 is not the guide's example"
  # Without the host libraries the tree loads all the same; what it missed, dll_Brisem for its
  # traces, is reported once.
  [ "$(grep -c 'host library' "$err")" = 1 ] && grep -q 'host library dll_Brisem not loaded' "$err" ||
    { cat "$err" >&2; fail "$1 did not report the missing dll_Brisem once"; }
}
moved="$stage/moved/elsewhere"
mkdir -p "$(dirname "$moved")"
mv "$unpacked/$linux_name" "$moved"
linux_host "$moved" "$stage/linux-host-pc"
run_linux_host "$stage/linux-host-pc"
# The guide's table of host libraries by export: the libraries each export needs on the sample
# data, as the module reports them in a process without any (the host's probes), are ones its
# row names.
table=$(awk '/^\| Export \| dll_Brisem \| dll_Korlan \| pellow \| dll_Tinsa \|$/ { on = 1; next }
             on && /^\|---/ { next } on && /^\|/ { print; next } on { exit }' "$guide")
[ -n "$table" ] || fail "the guide has no table of host libraries by export"
probed=0
for probe in 1 2 3 4 7 8 9 10 11 12 13 14 16 18 19 109 114 116; do
  number=$((probe % 100))
  row=$(awk -F' *\\| *' -v n="$number" '{ split($2, e, ", "); for (i in e) if (e[i] ~ ("^" n " ")) print }' <<<"$table")
  [ -n "$row" ] || fail "export $number has no row in the guide's table of host libraries"
  rc=0
  "$stage/linux-host-pc" "$DUOYONG_DB_HOST" "$DUOYONG_DB_PORT" "$DUOYONG_DB_USER" \
    "$DUOYONG_DB_PASSWORD" dyhost "$probe" >/dev/null 2>"$stage/libraries.err" || rc=$?
  [ "$rc" = 0 ] || { cat "$stage/libraries.err" >&2; fail "the probe of export $number failed"; }
  for lib in $(sed -n 's/^duoyong: host library \([A-Za-z_]*\) not loaded.*/\1/p' "$stage/libraries.err"); do
    column=$(case $lib in dll_Brisem) echo 3 ;; dll_Korlan) echo 4 ;; pellow) echo 5 ;; dll_Tinsa) echo 6 ;; esac)
    cell=$(awk -F' *\\| *' -v c="$column" '{ print $c }' <<<"$row")
    [ -n "$column" ] && [ "$cell" != "—" ] ||
      fail "export $number loads $lib, which the guide's table of host libraries does not give it"
    probed=$((probed + 1))
  done
done
echo "the guide's table of host libraries holds the $probed libraries 15 exports loaded in 18 calls"
cmake -S "$moved/share/duoyong/samples/linux_host" -B "$stage/linux-host-cmake" \
  -DCMAKE_PREFIX_PATH="$moved" >/dev/null
cmake --build "$stage/linux-host-cmake" >/dev/null
"$stage/linux-host-cmake/linux_host" >/dev/null
echo "the Linux hosts run from a moved copy: built with pkg-config alone, and with find_package"

# The Debian packages installed by dpkg into a root of their own, whose package database starts
# as this machine's, so that their dependencies are checked as on this machine; a host built
# against the installed -dev package runs, and removing them leaves nothing.
droot="$stage/deb-root"
mkdir -p "$droot/fs" "$droot/admin/info" "$droot/admin/updates" "$droot/admin/triggers"
cp /var/lib/dpkg/status "$droot/admin/status"
: >"$droot/admin/available"
dpkg_root() {
  dpkg --instdir="$droot/fs" --admindir="$droot/admin" --log=/dev/null --force-script-chrootless \
    --force-not-root "$@"
}
# (The copied database has no file lists; dpkg says so for each package, which is no fault.)
dpkg_root -i "$dist/$runtime_deb" "$dist/$dev_deb" >"$stage/dpkg.log" 2>&1 ||
  { grep -v 'files list file for package' "$stage/dpkg.log" >&2; fail "dpkg could not install the packages"; }
linux_host "$droot/fs/usr" "$stage/linux-host-deb"
run_linux_host "$stage/linux-host-deb"
dpkg_root --purge "libduoyong-dev" "libduoyong$major" >"$stage/dpkg.log" 2>&1 ||
  { grep -v 'files list file for package' "$stage/dpkg.log" >&2; fail "dpkg could not remove the packages"; }
left=$(find "$droot/fs" -type f | wc -l)
[ "$left" = 0 ] || fail "removing the packages left $left files"
status=$(dpkg-query --admindir="$droot/admin" -W -f='${db:Status-Abbrev}' "libduoyong$major" 2>/dev/null || true)
case "$status" in
  "" | "un "* | "pn "*) ;;
  *) fail "libduoyong$major is still known to dpkg after its removal ($status)" ;;
esac
echo "the Debian packages install, give a host that runs, and remove cleanly"

cleanup
trap - EXIT
now=$(date +%s)
echo "-- release $version written to dist/ (packing and checks: $((now - built)) s; with the builds: $((now - started)) s)"
