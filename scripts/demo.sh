#!/usr/bin/env bash
# The main job: builds the module and runs the reference host's demo on a private database.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build/linux" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build/linux" -j "$(nproc)" --target duoyong_host
"$root/build/linux/duoyong_host" demo "$@"
