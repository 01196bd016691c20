#!/usr/bin/env bash
# A private MariaDB server for tests and demos: its own data folder, a unix socket, and no network
# unless a TCP port is asked for.
#   db-server.sh start <dir>   initialise <dir> once, start the server, wait until it answers
#                              (DB_SERVER_TCP_PORT=<port>: also listen on 127.0.0.1:<port>)
#   db-server.sh stop <dir>    stop it (and wait)
#   db-server.sh socket <dir>  print the socket path
set -euo pipefail

cmd=${1:?usage: db-server.sh start|stop|socket <dir>}
dir=$(mkdir -p "${2:?missing data folder}" && cd "$2" && pwd)
sock="$dir/mysqld.sock"
pidfile="$dir/mysqld.pid"

# shellcheck source=scripts/mariadb-bin.sh
source "$(dirname "${BASH_SOURCE[0]}")/mariadb-bin.sh"

running() { [ -f "$pidfile" ] && kill -0 "$(cat "$pidfile")" 2>/dev/null; }

answers() {
  "$(find_bin mariadb-admin mysqladmin)" --no-defaults --socket="$sock" -uroot ping >/dev/null 2>&1
}

user_args=()
[ "$(id -u)" = 0 ] && user_args=(--user=root)

# The socket alone, unless a TCP port is asked for (programs that cannot reach the socket, such
# as Windows programs under Wine).
# DB_SERVER_SQL_MODE=<modes>: the server's sql_mode (for running the suite under strict modes).
mode_args=()
if [ -n "${DB_SERVER_SQL_MODE:-}" ]; then
  mode_args=(--sql-mode="$DB_SERVER_SQL_MODE")
fi

network_args=(--skip-networking)
if [ -n "${DB_SERVER_TCP_PORT:-}" ]; then
  network_args=(--bind-address=127.0.0.1 --port="$DB_SERVER_TCP_PORT")
fi

case "$cmd" in
  socket) echo "$sock" ;;
  start)
    if running && answers; then echo "$sock"; exit 0; fi
    if [ ! -d "$dir/data/mysql" ]; then
      "$(find_bin mariadb-install-db mysql_install_db)" --no-defaults --datadir="$dir/data" \
        --auth-root-authentication-method=normal --skip-test-db "${user_args[@]}" \
        >"$dir/install.log" 2>&1 || { cat "$dir/install.log" >&2; exit 1; }
    fi
    # A temporary folder of its own: a server starting deletes every #sql file of its tmpdir,
    # which in a shared /tmp are the on-disk temporary tables of the other servers' statements.
    mkdir -p "$dir/tmp"
    "$(find_bin mariadbd mysqld)" --no-defaults --datadir="$dir/data" --socket="$sock" \
      --pid-file="$pidfile" "${network_args[@]}" --log-error="$dir/error.log" --tmpdir="$dir/tmp" \
      --character-set-server=gbk --collation-server=gbk_chinese_ci \
      --innodb-buffer-pool-size=128M --innodb-log-file-size=48M --max-connections=200 \
      --skip-log-bin "${user_args[@]}" "${mode_args[@]}" >/dev/null 2>&1 &
    for _ in $(seq 1 300); do
      if answers; then echo "$sock"; exit 0; fi
      sleep 0.1
    done
    echo "db-server.sh: server did not start; see $dir/error.log" >&2
    tail -n 20 "$dir/error.log" >&2 || true
    exit 1
    ;;
  stop)
    if running; then
      pid=$(cat "$pidfile")
      kill "$pid"
      for _ in $(seq 1 300); do kill -0 "$pid" 2>/dev/null || exit 0; sleep 0.1; done
      kill -9 "$pid" 2>/dev/null || true
    fi
    ;;
  *) echo "usage: db-server.sh start|stop|socket <dir>" >&2; exit 2 ;;
esac
