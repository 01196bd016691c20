#!/usr/bin/env bash
# The main job: builds the module and runs the reference host's demo on a private database.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build/linux" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build/linux" -j "$(nproc)" --target duoyong_host
# The demo starts its private server; stop it afterwards (single commands of the reference host
# start it again and find the demo database there).
trap '"$root/scripts/db-server.sh" stop "$root/build/linux/demo-server"' EXIT
"$root/build/linux/duoyong_host" demo "$@"
