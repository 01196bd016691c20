#!/usr/bin/env bash
# Cross-builds the MariaDB client library (Connector/C, folder libmariadb of Debian's mariadb
# source package) as a 32-bit Windows DLL with mingw-w64 and Schannel for TLS, and installs it
# into build/win32-deps/mariadb-connector/{bin,lib,include}. Does nothing when the DLL exists.
# Needs the tools of scripts/install-win32-tools.sh.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
deps="$root/build/win32-deps"
prefix="$deps/mariadb-connector"
dll="$prefix/bin/libmariadb.dll"
patches="$root/scripts/patches"

if [ -f "$dll" ]; then
  echo "$dll"
  exit 0
fi

export DEBIAN_FRONTEND=noninteractive
log="$deps/build-libmariadb.log"
mkdir -p "$deps"
: >"$log"
run() {
  if ! "$@" >>"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "build-libmariadb-win32: failed: $* (full log: $log)" >&2
    exit 1
  fi
}

# 1. Debian source packages: a deb-src entry of ours with the URIs/Suites/Components of the
#    main suite's deb entry (deb822 *.sources or one-line sources.list; security suite left out).
src_list=/etc/apt/sources.list.d/duoyong-src.sources
has_source() { [ -n "$(apt-cache showsrc mariadb 2>/dev/null | sed -n 's/^Version: //p')" ]; }
if ! has_source; then
  if [ ! -f "$src_list" ]; then
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
    stanzas=""
    for f in /etc/apt/sources.list.d/*.sources; do
      if [ ! -f "$f" ] || [ "$f" = "$src_list" ]; then continue; fi
      entry=$(awk -v RS= -v code="$codename" '
        {
          types = suites = out = ""; enabled = 1
          n = split($0, l, "\n")
          for (i = 1; i <= n; i++) {
            if (l[i] ~ /^#/) continue
            if (l[i] ~ /^Types:/) { types = " " substr(l[i], 7) " "; l[i] = "Types: deb-src" }
            if (l[i] ~ /^Enabled:[ \t]*no/) enabled = 0
            if (l[i] ~ /^Suites:/) {
              m = split(substr(l[i], 8), w, /[ \t]+/); l[i] = "Suites:"
              for (j = 1; j <= m; j++) {
                if (w[j] == code) suites = 1
                if (w[j] != "" && w[j] !~ /-security$/) l[i] = l[i] " " w[j]
              }
            }
            out = out l[i] "\n"
          }
          if (enabled && suites && types ~ /[ \t]deb[ \t]/) printf "%s\n", out
        }' "$f")
      if [ -n "$entry" ]; then stanzas+="$entry"$'\n\n'; fi
    done
    if [ -z "$stanzas" ]; then
      for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        entry=$(awk -v code="$codename" '
          $1 == "deb" {
            opts = ""; i = 2
            if ($2 ~ /^\[/) {
              while (i < NF && $i !~ /\]$/) { opts = opts " " $i; i++ }
              opts = opts " " $i; i++
            }
            uri = $i; suite = $(i + 1); comps = ""
            if (suite != code && suite != code "-updates") next
            for (j = i + 2; j <= NF; j++) comps = comps (comps ? " " : "") $j
            printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n", uri, suite, comps
            if (match(opts, /signed-by=[^] ]+/))
              printf "Signed-By: %s\n", substr(opts, RSTART + 10, RLENGTH - 10)
            printf "\n"
          }' "$f")
        if [ -n "$entry" ]; then stanzas+="$entry"$'\n\n'; fi
      done
    fi
    if [ -z "$stanzas" ]; then
      echo "build-libmariadb-win32: no Debian 'deb' entry for $codename to mirror as deb-src" >&2
      exit 1
    fi
    printf '%s' "$stanzas" >"$src_list"
  fi
  run apt-get update -q
  if ! has_source; then
    echo "build-libmariadb-win32: apt lists no mariadb source package (see $src_list)" >&2
    exit 1
  fi
fi

# 2. The source: the newest mariadb version that the configured deb-src suites serve (the
#    security suite's newest may be missing, so older listed versions are tried too).
srcdir="$deps/src"
find_orig() {
  local f
  for f in "$srcdir"/mariadb_*.orig.tar.*; do
    case "$f" in *.asc) continue ;; esac
    if [ -f "$f" ]; then echo "$f"; return 0; fi
  done
  return 1
}
if ! orig=$(find_orig); then
  mapfile -t versions < <(apt-cache showsrc mariadb | sed -n 's/^Version: //p' | sort -urV)
  rm -rf "$srcdir.part"
  mkdir -p "$srcdir.part"
  for v in "${versions[@]}"; do
    if (cd "$srcdir.part" && apt-get source -q --download-only "mariadb=$v") >>"$log" 2>&1; then
      rm -rf "$srcdir"
      mv "$srcdir.part" "$srcdir"
      break
    fi
  done
  if ! orig=$(find_orig); then
    tail -n 30 "$log" >&2
    echo "build-libmariadb-win32: could not download the mariadb source (${versions[*]:-no version listed})" >&2
    exit 1
  fi
fi

# 3. Unpack only libmariadb from the upstream tarball, then apply our patches.
tree="$deps/libmariadb"
stamp="$(basename "$orig") $(cat "$patches"/libmariadb-*.patch 2>/dev/null | sha256sum)"
if [ "$(cat "$tree/.patched" 2>/dev/null || true)" != "$stamp" ]; then
  rm -rf "$tree" "$deps/unpack"
  mkdir -p "$deps/unpack"
  run tar --no-same-owner -xf "$orig" -C "$deps/unpack" --wildcards '*/libmariadb/*'
  mv "$deps/unpack"/*/libmariadb "$tree"
  rm -rf "$deps/unpack"
  for p in "$patches"/libmariadb-*.patch; do
    [ -f "$p" ] || continue
    run patch -d "$tree" -p1 --forward --no-backup-if-mismatch -i "$p"
  done
  printf '%s\n' "$stamp" >"$tree/.patched"
fi

# 4. Configure, build and install. Plugins needed for password logins are built in; no
#    plugin DLLs, no curl, GSSAPI, dialog or unit tests.
bld="$deps/libmariadb-build"
run cmake -S "$tree" -B "$bld" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-i686-mingw.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DINSTALL_BINDIR=bin -DINSTALL_LIBDIR=lib -DINSTALL_INCLUDEDIR=include \
  -DINSTALL_PLUGINDIR=lib/plugin \
  -DWITH_SSL=SCHANNEL -DWITH_CURL=OFF -DWITH_UNIT_TESTS=OFF -DWITH_EXTERNAL_ZLIB=OFF \
  -DWITH_ICONV=OFF -DWITH_MSI=OFF -DWITH_SIGNCODE=OFF \
  -DCLIENT_PLUGIN_DIALOG=OFF -DCLIENT_PLUGIN_AUTH_GSSAPI_CLIENT=OFF \
  -DCLIENT_PLUGIN_REMOTE_IO=OFF -DCLIENT_PLUGIN_ZSTD=OFF \
  -DCLIENT_PLUGIN_CLIENT_ED25519=STATIC -DCLIENT_PLUGIN_CACHING_SHA2_PASSWORD=STATIC \
  -DCLIENT_PLUGIN_SHA256_PASSWORD=STATIC -DCLIENT_PLUGIN_MYSQL_CLEAR_PASSWORD=STATIC \
  -DCLIENT_PLUGIN_PVIO_SHMEM=STATIC -DCLIENT_PLUGIN_PVIO_NPIPE=STATIC
run cmake --build "$bld" -j "$(nproc)"
run cmake --install "$bld"

# 5. Layout bin/ lib/ include/. The DLL exports undecorated names (like libmysql.dll), but the
#    headers declare the API __stdcall, so callers reference _name@N: make the import library
#    with dlltool from decorated names (-k drops the @N from the names it imports).
mkdir -p "$prefix/bin"
mv -f "$prefix/lib/libmariadb.dll" "$bld/libmariadb.dll.built"
rm -f "$prefix/lib/liblibmariadb.dll.a"
i686-w64-mingw32-nm -g --defined-only "$prefix/lib/libmariadbclient.a" 2>/dev/null \
  | awk '$2 ~ /^[TDBR]$/ {print $2, $3}' | sort -u >"$bld/client-symbols.txt"
{
  echo "LIBRARY libmariadb.dll"
  echo "EXPORTS"
  sed -n '/^EXPORTS/,$p' "$bld/libmariadb/mariadbclient.def" | tail -n +2 | awk 'NF {print $1}' \
    | while read -r name; do
        sym=$(awk -v n="_$name" '$2 == n || index($2, n "@") == 1 {print $1, $2; exit}' \
          "$bld/client-symbols.txt")
        case "$sym" in
          T\ *) echo "  ${sym#T _}" ;;
          ?\ *) echo "  $name DATA" ;;
          *) echo "  $name" ;;
        esac
      done
} >"$bld/libmariadb-import.def"
run i686-w64-mingw32-dlltool -k -d "$bld/libmariadb-import.def" -D libmariadb.dll \
  -l "$prefix/lib/libmariadb.dll.a"
mv -f "$bld/libmariadb.dll.built" "$dll"
echo "$dll"
