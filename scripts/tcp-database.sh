#!/usr/bin/env bash
# Sourced helper for the Windows programs under Wine, which reach the database over TCP:
#   source scripts/tcp-database.sh; tcp_database_start SERVER_DIR DATABASE PART...
# (Re)starts the private server of SERVER_DIR on a free port of 127.0.0.1, creates DATABASE (gbk)
# with a user of the same name whose password is made for this run, loads each
# hostlibs/schema/PART.sql into it and exports DUOYONG_DB_HOST, DUOYONG_DB_PORT, DUOYONG_DB_USER,
# DUOYONG_DB_PASSWORD and DUOYONG_DB_NAME, the settings the Windows test programs read. The
# caller stops the server (scripts/db-server.sh stop SERVER_DIR).

_tcp_database_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

tcp_database_start() {
  local server=$1 database=$2
  shift 2
  local db_server="$_tcp_database_root/scripts/db-server.sh"
  "$db_server" stop "$server"
  # One run at a time chooses a port and starts its server on it (runs of other clones at the
  # same time take the same lock), so a port found free is still free when the server binds it.
  local lock
  exec {lock}>"${TMPDIR:-/tmp}/duoyong-tcp-ports.lock"
  # A lock held far longer than a start takes (by a run of an older script) is not waited out.
  flock -w 120 "$lock" || echo "tcp-database: the port lock stayed busy; choosing without it" >&2
  local port="" candidate
  for _ in $(seq 1 20); do
    candidate=$((20000 + RANDOM % 40000))
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$candidate") 2>/dev/null; then
      port=$candidate
      break
    fi
  done
  [ -n "$port" ] || { echo "no free TCP port found" >&2; exec {lock}>&-; return 1; }
  # The server does not inherit the lock's descriptor, which would hold the lock while it runs.
  DB_SERVER_TCP_PORT=$port "$db_server" start "$server" >/dev/null {lock}>&- ||
    { exec {lock}>&-; return 1; }
  exec {lock}>&-
  # The password reaches the Windows programs through their environment only.
  local password socket
  password=$(od -An -N12 -tx1 /dev/urandom | tr -d ' \n')
  socket=$("$db_server" socket "$server")
  # Wine's connections arrive as coming from 'localhost', so the user exists for both.
  mariadb --no-defaults --socket="$socket" -uroot <<SQL
DROP DATABASE IF EXISTS $database;
CREATE DATABASE $database CHARACTER SET gbk;
CREATE OR REPLACE USER '$database'@'%' IDENTIFIED BY '$password';
CREATE OR REPLACE USER '$database'@'localhost' IDENTIFIED BY '$password';
GRANT ALL ON $database.* TO '$database'@'%';
GRANT ALL ON $database.* TO '$database'@'localhost';
SQL
  local part
  for part in "$@"; do
    mariadb --no-defaults --socket="$socket" -uroot --default-character-set=utf8mb4 "$database" \
      <"$_tcp_database_root/hostlibs/schema/$part.sql"
  done
  export DUOYONG_DB_HOST=127.0.0.1 DUOYONG_DB_PORT=$port DUOYONG_DB_USER=$database \
    DUOYONG_DB_PASSWORD=$password DUOYONG_DB_NAME=$database
}
