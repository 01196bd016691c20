#!/usr/bin/env bash
# Builds everything and runs every test: the Linux suite (also with the server in strict SQL
# modes, with and without NO_BACKSLASH_ESCAPES, and on node 1 of a Galera cluster), the same
# suite under AddressSanitizer and UndefinedBehaviorSanitizer, the same under valgrind's
# memcheck, the Windows build under Wine and the Win32 window toolkit under Wine, the release
# (scripts/release.sh), then a bounded run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)

"$root/scripts/setup.sh"

run_suite() {  # build dir, extra cmake args...
  local dir=$1
  shift
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  local rc=0
  (cd "$dir" && ctest -j "$jobs" --output-on-failure --timeout 600) || rc=$?
  "$root/scripts/db-server.sh" stop "$dir/test-server" || true
  return $rc
}

rerun_suite() {  # build dir; the server restarts with DB_SERVER_SQL_MODE from the environment
  local dir=$1 rc=0
  "$root/scripts/db-server.sh" stop "$dir/test-server" || true
  (cd "$dir" && ctest -j "$jobs" --output-on-failure --timeout 600) || rc=$?
  "$root/scripts/db-server.sh" stop "$dir/test-server" || true
  return $rc
}

echo "== Linux suite"
run_suite "$root/build/linux"

strict=ONLY_FULL_GROUP_BY,STRICT_ALL_TABLES,NO_ZERO_DATE,NO_ENGINE_SUBSTITUTION
echo "== Linux suite, server in sql_mode $strict"
DB_SERVER_SQL_MODE=$strict rerun_suite "$root/build/linux"
echo "== Linux suite, server in sql_mode $strict,NO_BACKSLASH_ESCAPES"
DB_SERVER_SQL_MODE=$strict,NO_BACKSLASH_ESCAPES rerun_suite "$root/build/linux"

echo "== Linux suite on node 1 of a three-node Galera cluster, with writes from node 2 in conflict"
cluster_suite() {  # build dir; the cluster of its test-cluster folder runs for this suite only
  local dir=$1 rc=0
  "$root/scripts/db-cluster.sh" start "$dir/test-cluster" >/dev/null
  (cd "$dir" && DUOYONG_TEST_CLUSTER_DIR="$dir/test-cluster" \
    ctest -j "$jobs" --output-on-failure --timeout 600) || rc=$?
  "$root/scripts/db-cluster.sh" stop "$dir/test-cluster" || true
  "$root/scripts/db-server.sh" stop "$dir/test-server" || true
  return $rc
}
cluster_suite "$root/build/linux"

echo "== Linux suite under AddressSanitizer and UndefinedBehaviorSanitizer"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite "$root/build/asan" -DDUOYONG_SANITIZE=ON -DDUOYONG_BENCH=OFF

echo "== Linux suite under valgrind memcheck (any invalid access or definite leak fails a test)"
run_suite "$root/build/valgrind" -DDUOYONG_BENCH=OFF \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=valgrind;--quiet;--error-exitcode=99;--leak-check=full;--errors-for-leak-kinds=definite;--show-leak-kinds=definite;--suppressions=$root/tests/valgrind.supp"

echo "== Windows build under Wine"
"$root/scripts/test-win32.sh"
echo "== Windows window toolkit under Wine"
"$root/scripts/win32-ui-test.sh"
echo "== Release: both archives in dist/, the stripped DLL tested, the samples built against them"
"$root/scripts/release.sh" --tested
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
echo "== Benchmarks: ratios against the committed figures"
"$root/scripts/bench.sh"
echo "== Fuzzing: quoting round trips against the server, and the splitting of text arguments"
FUZZ_SECONDS=${FUZZ_SECONDS:-60} "$root/scripts/fuzz.sh"
echo "== all tests passed"
