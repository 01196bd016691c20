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
"$root/scripts/db-server.sh" stop "$server"
port_free() { ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
port=""
for _ in $(seq 1 20); do
  candidate=$((20000 + RANDOM % 40000))
  if port_free "$candidate"; then port=$candidate; break; fi
done
[ -n "$port" ] || { echo "no free TCP port found" >&2; exit 1; }
DB_SERVER_TCP_PORT=$port "$root/scripts/db-server.sh" start "$server" >/dev/null
trap '"$root/scripts/db-server.sh" stop "$server" || true' EXIT
password=$(od -An -N12 -tx1 /dev/urandom | tr -d ' \n')
database=dyshots
sql() { mariadb --no-defaults --socket="$("$root/scripts/db-server.sh" socket "$server")" -uroot "$@"; }
# Wine's connections arrive as coming from 'localhost', so the user exists for both.
sql <<SQL
DROP DATABASE IF EXISTS $database;
CREATE DATABASE $database CHARACTER SET gbk;
CREATE OR REPLACE USER 'dyshots'@'%' IDENTIFIED BY '$password';
CREATE OR REPLACE USER 'dyshots'@'localhost' IDENTIFIED BY '$password';
GRANT ALL ON $database.* TO 'dyshots'@'%';
GRANT ALL ON $database.* TO 'dyshots'@'localhost';
SQL
for part in host_schema host_messages demo_data; do
  sql --default-character-set=utf8mb4 "$database" <"$root/hostlibs/schema/$part.sql"
done
export DUOYONG_DB_HOST=127.0.0.1 DUOYONG_DB_PORT=$port DUOYONG_DB_USER=dyshots \
  DUOYONG_DB_PASSWORD=$password DUOYONG_DB_NAME=$database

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
)
mkdir -p "$root/docs/screenshots"
for name in "${shots[@]}"; do
  "$root/scripts/screenshot-win32-ui.sh" "$name" "$host" "$name" 3
  cp "$root/build/screenshots/$name.png" "$root/docs/screenshots/$name.png"
done
