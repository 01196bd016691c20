#!/usr/bin/env bash
# Sourced helper for running 32-bit Windows programs under Wine:
#   source scripts/wine-env.sh; wine_run path/to/prog.exe args...; wine_env_stop
# Sets WINEPREFIX to build/wine-prefix (a 32-bit prefix, made once), starts Xvfb on a free
# display when DISPLAY is unset, maps the Windows GUI fonts to WenQuanYi Micro Hei so
# Chinese text shows, and lets Wine find its own fonts (fonts-wine: Marlett for the title bar). wine_run runs programs with a Chinese locale (ANSI code page 936, GBK),
# set by DUOYONG_WINE_LOCALE (default zh_CN.UTF-8; works without generated system locales).
# wine_env_stop ends the wineserver and the Xvfb this helper started.
set -euo pipefail

_wine_env_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX="$_wine_env_root/build/wine-prefix"
export WINEARCH=win32
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export DUOYONG_WINE_LOCALE="${DUOYONG_WINE_LOCALE:-zh_CN.UTF-8}"

# A virtual X display, when there is none.
if [ -z "${DISPLAY:-}" ]; then
  _wine_env_fd=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$_wine_env_fd" >/dev/null 2>&1 &
  DUOYONG_XVFB_PID=$!
  for _ in $(seq 1 100); do
    [ -s "$_wine_env_fd" ] && break
    kill -0 "$DUOYONG_XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$_wine_env_fd" ]; then
    rm -f "$_wine_env_fd"
    echo "wine-env: Xvfb did not start" >&2
    # shellcheck disable=SC2317 # exit is for when the file is run, not sourced
    return 1 2>/dev/null || exit 1
  fi
  DISPLAY=":$(tr -d '[:space:]' <"$_wine_env_fd")"
  export DISPLAY
  rm -f "$_wine_env_fd"
  export DUOYONG_XVFB_PID
fi

# Wine's own fonts, from Debian's fonts-wine: Marlett draws the title bar's close box (without it
# the box shows an "r"). This Wine does not look in that folder by itself.
_wine_env_fonts=/usr/share/wine/fonts
if [ ! -f "$_wine_env_fonts/marlett.ttf" ]; then
  echo "wine-env: no $_wine_env_fonts/marlett.ttf (fonts-wine: scripts/install-win32-tools.sh)" >&2
fi

# The prefix, its font substitutes and the folder of Wine's fonts, made once (a lock guards
# parallel callers). The stamp names what the prefix holds, so an older prefix is made again.
_wine_env_stamp="$WINEPREFIX/.duoyong-ready-wine-fonts"
if [ ! -f "$_wine_env_stamp" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -f "$_wine_env_stamp" ]; then
      rm -rf "$WINEPREFIX" # an unfinished or older prefix
      wineboot -i >/dev/null 2>&1
      key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
      for font in "MS Shell Dlg" "MS Shell Dlg 2" "SimSun" "Tahoma"; do
        wine reg add "$key" /v "$font" /t REG_SZ /d "WenQuanYi Micro Hei" /f >/dev/null 2>&1
      done
      wine reg add 'HKCU\Software\Wine\Fonts' /v Path /t REG_SZ \
        /d "Z:${_wine_env_fonts//\//\\}" /f >/dev/null 2>&1
      wineserver -w
      touch "$_wine_env_stamp"
    fi
  ) 9>"$WINEPREFIX.lock"
fi

# wine_run <exe> [args...]: runs a program under Wine and returns its exit code
# (under set -e call it as: wine_run prog.exe || rc=$?).
wine_run() {
  local rc=0
  env LC_ALL="$DUOYONG_WINE_LOCALE" wine "$@" || rc=$?
  return "$rc"
}

# wine_env_stop: ends the wineserver of the prefix and the Xvfb started above.
wine_env_stop() {
  wineserver -k >/dev/null 2>&1 || true
  if [ -n "${DUOYONG_XVFB_PID:-}" ]; then
    kill "$DUOYONG_XVFB_PID" 2>/dev/null || true
    wait "$DUOYONG_XVFB_PID" 2>/dev/null || true
    unset DUOYONG_XVFB_PID DISPLAY
  fi
}
