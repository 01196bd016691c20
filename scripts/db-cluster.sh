#!/usr/bin/env bash
# A private three-node MariaDB Galera cluster on 127.0.0.1 for tests: each node has its own
# folder DIR/nodeN (data, socket mysqld.sock, error.log) and its own ports for SQL, group
# communication, incremental state transfer (IST) and snapshot state transfer (SST, by rsync).
# Nothing is installed as a service; run as root, the nodes run as the `mysql` user, which then
# owns their folders.
#   db-cluster.sh start <dir>    initialise once, start the three nodes, wait until each has three
#                                members and is ready; prints node 1's socket
#                                (DB_CLUSTER_BASE_PORT=<port>: first of the twelve ports;
#                                otherwise a free range is picked at each start and kept
#                                while the cluster runs)
#   db-cluster.sh stop <dir>     stop the nodes cleanly, node 1 last (it bootstraps the next start)
#   db-cluster.sh socket <dir> N print node N's socket path
#   db-cluster.sh port <dir> N   print node N's SQL port
set -euo pipefail

cmd=${1:?usage: db-cluster.sh start|stop|socket|port <dir> [node]}
dir=$(mkdir -p "${2:?missing cluster folder}" && cd "$2" && pwd)
nodes=(1 2 3)
provider=/usr/lib/galera/libgalera_smm.so

# As root the nodes run as `mysql` (the rsync SST needs a user that owns the folders); otherwise
# as the user running the script, who owns them anyway.
user_args=()
[ "$(id -u)" = 0 ] && user_args=(--user=mysql)

install_missing() {
  local packages=(mariadb-server mariadb-client galera-4 rsync iproute2 lsof) missing=() p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=""
  [ "$(id -u)" = 0 ] || sudo="sudo"
  echo "db-cluster: installing ${missing[*]}" >&2
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
}

# shellcheck source=scripts/mariadb-bin.sh
source "$(dirname "${BASH_SOURCE[0]}")/mariadb-bin.sh"

node_dir() { echo "$dir/node$1"; }
sock() { echo "$(node_dir "$1")/mysqld.sock"; }
pidfile() { echo "$(node_dir "$1")/mysqld.pid"; }

# Node N's ports: base + 4(N-1) + 0 SQL, 1 group communication, 2 IST, 3 SST.
port_of() { echo $((base + 4 * ($1 - 1) + $2)); }

port_free() { ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

load_ports() {
  if [ -f "$dir/ports" ]; then
    base=$(cat "$dir/ports")
    return
  fi
  local candidate k ok
  for _ in $(seq 1 20); do
    candidate=${DB_CLUSTER_BASE_PORT:-$((20000 + RANDOM % 40000))}
    ok=1
    for k in $(seq 0 11); do port_free $((candidate + k)) || { ok=0; break; }; done
    if [ $ok = 1 ]; then base=$candidate; echo "$base" >"$dir/ports"; return; fi
    [ -n "${DB_CLUSTER_BASE_PORT:-}" ] && break
  done
  echo "db-cluster.sh: no free range of twelve TCP ports found" >&2
  exit 1
}

running() { [ -f "$(pidfile "$1")" ] && kill -0 "$(cat "$(pidfile "$1")")" 2>/dev/null; }

# A status variable of node N, empty when it does not answer.
status_of() {
  "$(find_bin mariadb mysql)" --no-defaults --socket="$(sock "$1")" -uroot -N -B \
    -e "show status like '$2'" 2>/dev/null | awk '{print $2}'
}

ready() { [ "$(status_of "$1" wsrep_ready)" = ON ]; }

cluster_up() {
  local n
  for n in "${nodes[@]}"; do
    running "$n" && ready "$n" || return 1
    [ "$(status_of "$n" wsrep_cluster_size)" = 3 ] || return 1
  done
}

start_node() {  # node, extra arguments...
  local n=$1
  shift
  local d
  d=$(node_dir "$n")
  local members="" m
  for m in "${nodes[@]}"; do members+="${members:+,}127.0.0.1:$(port_of "$m" 1)"; done
  "$(find_bin mariadbd mysqld)" --no-defaults "${user_args[@]}" --datadir="$d/data" \
    --socket="$(sock "$n")" --pid-file="$(pidfile "$n")" --log-error="$d/error.log" \
    --tmpdir="$d/tmp" \
    --bind-address=127.0.0.1 --port="$(port_of "$n" 0)" \
    --character-set-server=gbk --collation-server=gbk_chinese_ci \
    --innodb-buffer-pool-size=64M --innodb-log-file-size=48M --max-connections=200 \
    --binlog-format=ROW --default-storage-engine=InnoDB --innodb-autoinc-lock-mode=2 \
    --wsrep-on=ON --wsrep-provider="$provider" --wsrep-cluster-name=duoyong_test \
    --wsrep-cluster-address="gcomm://$members" --wsrep-node-name="node$n" \
    --wsrep-node-address="127.0.0.1:$(port_of "$n" 1)" \
    --wsrep-node-incoming-address="127.0.0.1:$(port_of "$n" 0)" \
    --wsrep-provider-options="gmcast.listen_addr=tcp://127.0.0.1:$(port_of "$n" 1);ist.recv_addr=127.0.0.1:$(port_of "$n" 2);gcache.size=64M;evs.suspect_timeout=PT5S;evs.inactive_timeout=PT10S" \
    --wsrep-sst-method=rsync --wsrep-sst-receive-address="127.0.0.1:$(port_of "$n" 3)" \
    --wsrep-slave-threads=2 "$@" >/dev/null 2>&1 8>&- &
}

wait_for() {  # seconds, what, test command...
  local seconds=$1 what=$2
  shift 2
  for _ in $(seq 1 $((seconds * 5))); do
    if "$@"; then return 0; fi
    sleep 0.2
  done
  echo "db-cluster.sh: $what did not happen; see $dir/node*/error.log" >&2
  local n
  for n in "${nodes[@]}"; do tail -n 15 "$(node_dir "$n")/error.log" >&2 2>/dev/null || true; done
  exit 1
}

stop_node() {
  local n=$1
  running "$n" || return 0
  local pid
  pid=$(cat "$(pidfile "$n")")
  kill "$pid"
  for _ in $(seq 1 600); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
}

case "$cmd" in
  socket) sock "${3:?missing node number}" ;;
  port)
    load_ports
    port_of "${3:?missing node number}" 0
    ;;
  start)
    if cluster_up; then sock 1; exit 0; fi
    install_missing
    # One run at a time chooses ports and starts nodes on them (as scripts/tcp-database.sh does;
    # runs of other clones take the same lock): a range found free is still free when the nodes
    # bind it. Ports of an earlier start are not kept: another run may hold them now.
    # (A node does not inherit the lock's descriptor, 8, which would hold the lock while it runs.)
    exec 8>"${TMPDIR:-/tmp}/duoyong-tcp-ports.lock"
    flock -w 120 8 || echo "db-cluster.sh: the port lock stayed busy; choosing without it" >&2
    if ! running 1 && ! running 2 && ! running 3; then rm -f "$dir/ports"; fi
    load_ports
    # Each node has a temporary folder of its own: a node starting deletes every #sql file in its
    # tmpdir (see db-server.sh).
    for n in "${nodes[@]}"; do mkdir -p "$(node_dir "$n")/data" "$(node_dir "$n")/tmp"; done
    if [ ${#user_args[@]} -gt 0 ]; then
      chown -R mysql:mysql "$dir"
      runuser -u mysql -- test -w "$dir/node1/data" || {
        echo "db-cluster.sh: the mysql user cannot reach $dir (a parent folder keeps it out)" >&2
        exit 1
      }
    fi
    if [ ! -d "$(node_dir 1)/data/mysql" ]; then
      "$(find_bin mariadb-install-db mysql_install_db)" --no-defaults \
        --datadir="$(node_dir 1)/data" "${user_args[@]}" --auth-root-authentication-method=normal \
        --skip-test-db >"$dir/install.log" 2>&1 || { cat "$dir/install.log" >&2; exit 1; }
    fi
    # Node 1 starts the cluster (it stops last, so its state is the newest); the others join it
    # and take their state from it, by IST when they have one, else by SST.
    if ! running 1; then
      grastate="$(node_dir 1)/data/grastate.dat"
      [ -f "$grastate" ] && sed -i 's/^safe_to_bootstrap: 0/safe_to_bootstrap: 1/' "$grastate"
      start_node 1 --wsrep-new-cluster
    fi
    wait_for 60 "node 1 ready" ready 1
    for n in 2 3; do running "$n" || start_node "$n"; done
    wait_for 240 "three synced members" cluster_up
    exec 8>&-
    sock 1
    ;;
  stop)
    for n in 3 2 1; do stop_node "$n"; done
    ;;
  *) echo "usage: db-cluster.sh start|stop|socket|port <dir> [node]" >&2; exit 2 ;;
esac
