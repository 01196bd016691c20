#!/usr/bin/env bash
# How often two hosts on two nodes of a Galera cluster get the same document number: starts the
# test cluster (scripts/db-cluster.sh), runs bench/cluster/cluster_numbers and stops the cluster.
#   scripts/cluster-numbers.sh [rounds]    (default 1000 rounds per line of the table)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
dir="$root/build/linux"
if [ ! -f "$dir/CMakeCache.txt" ] || grep -q '^DUOYONG_BENCH:BOOL=OFF' "$dir/CMakeCache.txt"; then
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUOYONG_BENCH=ON >/dev/null
fi
cmake --build "$dir" -j "$(nproc)" --target cluster_numbers >/dev/null
cluster="$dir/numbers-cluster"
"$root/scripts/db-cluster.sh" start "$cluster" >/dev/null
trap '"$root/scripts/db-cluster.sh" stop "$cluster" || true' EXIT
DUOYONG_TEST_CLUSTER_DIR="$cluster" "$dir/cluster_numbers" "${1:-1000}"
