#!/usr/bin/env bash
# Screenshots of the module's seven windows on the demo data: builds build/win32 (through
# scripts/test-win32.sh, which stops after the build), starts a private database server on
# 127.0.0.1 with a fresh database of schema, messages and demo data, and photographs each window
# as tests/win32/screenshot_host.cpp opens it (scripts/screenshot-win32-ui.sh) into
# build/screenshots/, then copies the PNGs to docs/screenshots/.
#   scripts/screenshots.sh [--no-build]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build="$root/build/win32"
server="$build/screenshot-server"

if [ "${1:-}" != --no-build ]; then
  DUOYONG_WIN32_BUILD_ONLY=1 "$root/scripts/test-win32.sh"
fi

echo "-- database server on 127.0.0.1 with the demo data"
# shellcheck source=scripts/tcp-database.sh
source "$root/scripts/tcp-database.sh"
trap '"$root/scripts/db-server.sh" stop "$server" || true' EXIT
tcp_database_start "$server" dyshots host_schema host_messages demo_data

echo "-- screenshots"
host="$build/tests/win32/duoyong_screenshot_host.exe"
# The PNG names are the host's names of the windows; it ends a few seconds after one shows.
shots=(
  category-settings  # 窗口_类别设置
  category-edit      # 窗口_类别编辑
  category-delete    # 窗口_删除确认
  personnel-picker   # 窗口_添加人员
  department-picker  # 窗口_选择部门
  config-manager     # 窗口_配置项管理
  config-item-edit   # 窗口_配置项编辑
  category-edit-focus  # 窗口_类别编辑, Tab to 确定: the focus on a button
)
mkdir -p "$root/docs/screenshots"
for name in "${shots[@]}"; do
  "$root/scripts/screenshot-win32-ui.sh" "$name" "$host" "$name" 3
  cp "$root/build/screenshots/$name.png" "$root/docs/screenshots/$name.png"
done
# The main window of scripts/try-windows.sh, with the departments loaded by 外部接口_读类别到树
# (its sixth button).
"$root/scripts/screenshot-win32-ui.sh" try-windows "$root/build/win32/refhost/duoyong_try_host.exe" \
  --show 3 --press 5
cp "$root/build/screenshots/try-windows.png" "$root/docs/screenshots/try-windows.png"
