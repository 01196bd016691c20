#!/usr/bin/env bash
# Installs the tools of the Windows side with apt-get: the i686 mingw cross compiler, 32-bit Wine,
# Xvfb and screenshot tools, a Chinese font, Wine's own fonts (fonts-wine, set up by wine-env.sh),
# what building the MariaDB client library needs, what a release packs with (zip, and
# llvm-dlltool for the MSVC import library), and GoogleTest's sources for the Windows test
# programs.
# Wine comes without its recommended packages; the few 32-bit libraries it uses here (TLS for
# Schannel, X rendering) are named. Installed packages are skipped; a second run does nothing.
set -euo pipefail

export DEBIAN_FRONTEND=noninteractive

pkgs=(
  g++-mingw-w64-i686 binutils-mingw-w64-i686 mingw-w64-tools
  wine wine32:i386
  libgnutls30:i386 libxrender1:i386 libxrandr2:i386 libxcursor1:i386 libxi6:i386
  libxinerama1:i386 libxcomposite1:i386 libxfixes3:i386 fonts-wine
  xvfb xauth x11-apps x11-utils fonts-wqy-microhei imagemagick
  cmake make dpkg-dev xz-utils patch file googletest
  zip unzip llvm
)

is_installed() {
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null || true)" = installed ]
}

missing=()
for p in "${pkgs[@]}"; do
  is_installed "$p" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

log=$(mktemp)
trap 'rm -f "$log"' EXIT
run() {
  if ! "$@" >>"$log" 2>&1; then
    cat "$log" >&2
    echo "install-win32-tools: failed: $*" >&2
    exit 1
  fi
}

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  run dpkg --add-architecture i386
fi
run apt-get update -q
run apt-get install -y -q --no-install-recommends "${missing[@]}"
