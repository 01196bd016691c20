#!/usr/bin/env bash
# Sourced helper for running 32-bit Windows programs under Wine:
#   source scripts/wine-env.sh; wine_run path/to/prog.exe args...; wine_env_stop
# Sets WINEPREFIX to build/wine-prefix (a 32-bit prefix, made once), starts Xvfb on a free
# display when DISPLAY is unset, and maps the Windows GUI fonts to WenQuanYi Micro Hei so
# Chinese text shows. wine_run runs programs with a Chinese locale (ANSI code page 936, GBK),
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

# The prefix and its font substitutes, made once (a lock guards parallel callers).
if [ ! -f "$WINEPREFIX/.duoyong-ready" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/.duoyong-ready" ]; then
      rm -rf "$WINEPREFIX" # an unfinished prefix from an interrupted run
      wineboot -i >/dev/null 2>&1
      key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
      for font in "MS Shell Dlg" "MS Shell Dlg 2" "SimSun" "Tahoma"; do
        wine reg add "$key" /v "$font" /t REG_SZ /d "WenQuanYi Micro Hei" /f >/dev/null 2>&1
      done
      wineserver -w
      touch "$WINEPREFIX/.duoyong-ready"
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
