#!/usr/bin/env bash
# Builds everything and runs every test: the Linux suite (also with the server in strict SQL
# modes, with and without NO_BACKSLASH_ESCAPES, and on node 1 of a Galera cluster), the same
# suite under AddressSanitizer and UndefinedBehaviorSanitizer, the same under valgrind's
# memcheck, the Windows build under Wine and the Win32 window toolkit under Wine, the release
# (scripts/release.sh), then a bounded run of each fuzz target.
# The deep cases (minutes each at full depth) run at full depth in the plain Linux suite only; the
# other suites run them at the depth they take under valgrind (DUOYONG_TEST_DEPTH=reduced).
# The plain suite runs each case in a process of its own; the others run each test program in a
# few processes, each taking its share of the cases in turn (ctest's configuration Shards).
# Each suite ends with its ten slowest tests ("slowest:"), each step with its time, and the run
# with its whole wall time ("test.sh: N s", the last line).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)
started=$(date +%s)
# At the end, also after a failure: the work beside the suites finished (its logs are in
# build/test-logs), then the whole wall time as the last line.
trap 'wait; echo "test.sh: $(($(date +%s) - started)) s"' EXIT

step_started=$started
step() {
  local now
  now=$(date +%s)
  [ "$step_started" = "$started" ] || echo "   (that step: $((now - step_started)) s)"
  step_started=$now
  echo "== $* (at $((now - started)) s)"
}

"$root/scripts/setup.sh"

# The ten slowest tests in a suite's output: ctest's result lines, or GoogleTest's own.
slowest() {  # log
  echo "slowest:"
  {
    sed -nE 's/\r$//; s/^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: ([^ ]+) .* ([0-9]+\.[0-9]+) sec$/\2 \1/p' "$1"
    sed -nE 's/\r$//; s/^\[ +OK +\] ([^ ]+) \(([0-9]+) ms\)$/\2 \1/p' "$1" |
      awk '{ printf "%.2f %s\n", $1 / 1000, $2 }'
  } | sort -rn | awk 'NR <= 10 { printf "%10.2f s  %s\n", $1, $2 }'
  # (awk reads to the end: a reader that stops early would end sort with SIGPIPE, and pipefail
  # would take that for a failed suite.)
}

# Runs the build folder's suite (its server restarted with DB_SERVER_SQL_MODE from the
# environment), then prints its slowest tests. With "shards", each test program runs in a few
# processes that take its cases one after another (the suites beside the plain one: a process
# under valgrind or the sanitizers costs more to start than most cases take), else each case in a
# process of its own.
ctest_suite() {  # build dir [shards]
  local dir=$1 rc=0 how=()
  [ "${2:-}" = shards ] && how=(-C Shards -L shard)
  "$root/scripts/db-server.sh" stop "$dir/test-server" || true
  (cd "$dir" && ctest "${how[@]}" -j "$jobs" --output-on-failure --timeout 600) 2>&1 |
    tee "$dir/suite.log" || rc=$?
  "$root/scripts/db-server.sh" stop "$dir/test-server" || true
  slowest "$dir/suite.log"
  return $rc
}

build() {  # build dir, extra cmake args...
  local dir=$1
  shift
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

# Work that needs none of the Linux suites runs beside them, each with its output in a log of its
# own, printed (with its time) where the run waits for it: the Windows side (its own build, server
# and Wine prefix), the sanitizer build and the fuzzing (its own build and server).
logs="$root/build/test-logs"
mkdir -p "$logs"
declare -A pids=()
beside() {  # name, command...
  local name=$1
  shift
  (
    trap - EXIT
    begun=$(date +%s)
    rc=0
    "$@" || rc=$?
    echo "   ($name: $(($(date +%s) - begun)) s, exit $rc)"
    exit $rc
  ) >"$logs/$name.log" 2>&1 &
  pids[$name]=$!
}
wait_for() {  # name
  local rc=0
  wait "${pids[$1]}" || rc=$?
  cat "$logs/$1.log"
  return $rc
}

windows_side() {
  local rc=0
  echo "== Windows build under Wine"
  "$root/scripts/test-win32.sh" 2>&1 | tee "$logs/win32-suite.log" || rc=$?
  slowest "$logs/win32-suite.log"
  echo "== Windows window toolkit under Wine"
  "$root/scripts/win32-ui-test.sh" 2>&1 | tee "$logs/win32-ui-suite.log" || rc=$?
  slowest "$logs/win32-ui-suite.log"
  [ $rc = 0 ] || return $rc
  # The release takes build/linux as it stands after the Linux build, and build/win32.
  echo "== Release: both archives in dist/, the stripped DLL tested, the samples built against them"
  "$root/scripts/release.sh" --tested || return $?
  echo "== try-windows: the reference host on a virtual display for a few seconds, ending cleanly"
  (
    unset DISPLAY
    # shellcheck source=scripts/wine-env.sh
    source "$root/scripts/wine-env.sh"
    trap 'kill "$DUOYONG_XVFB_PID" 2>/dev/null || true' EXIT
    out=$("$root/scripts/try-windows.sh" --no-build --seconds 3)
    echo "$out"
    grep -q '^shown' <<<"$out"
  )
}

step "Linux build"
build "$root/build/linux"
beside windows windows_side
beside asan-build build "$root/build/asan" -DDUOYONG_SANITIZE=ON -DDUOYONG_BENCH=OFF
beside fuzz env FUZZ_SECONDS="${FUZZ_SECONDS:-60}" "$root/scripts/fuzz.sh"

step "Linux suite"
ctest_suite "$root/build/linux"

export DUOYONG_TEST_DEPTH=reduced
strict=ONLY_FULL_GROUP_BY,STRICT_ALL_TABLES,NO_ZERO_DATE,NO_ENGINE_SUBSTITUTION
step "Linux suite, server in sql_mode $strict"
DB_SERVER_SQL_MODE=$strict ctest_suite "$root/build/linux" shards
step "Linux suite, server in sql_mode $strict,NO_BACKSLASH_ESCAPES"
DB_SERVER_SQL_MODE=$strict,NO_BACKSLASH_ESCAPES ctest_suite "$root/build/linux" shards

step "Linux suite on node 1 of a three-node Galera cluster, with writes from node 2 in conflict"
cluster_suite() {  # build dir; the cluster of its test-cluster folder runs for this suite only
  local dir=$1 rc=0
  "$root/scripts/db-cluster.sh" start "$dir/test-cluster" >/dev/null
  DUOYONG_TEST_CLUSTER_DIR="$dir/test-cluster" ctest_suite "$dir" shards || rc=$?
  "$root/scripts/db-cluster.sh" stop "$dir/test-cluster" || true
  return $rc
}
cluster_suite "$root/build/linux"

# The plain build's programs under memcheck, through tests/run-test.sh: any invalid access or
# definite leak fails a test.
step "Linux suite under valgrind memcheck (any invalid access or definite leak fails a test)"
DUOYONG_TEST_UNDER="valgrind --quiet --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite --show-leak-kinds=definite --suppressions=$root/tests/valgrind.supp" \
  ctest_suite "$root/build/linux" shards

step "Linux build with AddressSanitizer and UndefinedBehaviorSanitizer (beside the suites)"
wait_for asan-build >/dev/null || { cat "$logs/asan-build.log"; exit 1; }
tail -n 1 "$logs/asan-build.log"
step "Linux suite under AddressSanitizer and UndefinedBehaviorSanitizer"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest_suite "$root/build/asan" shards
unset DUOYONG_TEST_DEPTH

step "Windows build under Wine, Windows window toolkit under Wine, release, try-windows (beside the Linux suites)"
wait_for windows
step "Benchmarks: ratios against the committed figures"
"$root/scripts/bench.sh"
step "Fuzzing: quoting round trips against the server, and the splitting of text arguments (beside the suites)"
wait_for fuzz
step "all tests passed"
