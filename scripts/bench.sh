#!/usr/bin/env bash
# Runs each benchmark program of bench/ once, briefly, against a private server and prints every
# operation's module/baseline ratio next to the committed figure of bench/figures.txt.
#   scripts/bench.sh            compare with the committed figures
#   scripts/bench.sh --update   rewrite bench/figures.txt from this run
# A slower ratio is printed, never failed: the machine running it may be busy. The script fails
# when a benchmark program fails or an operation of the committed figures was not measured.
# BENCH_MIN_TIME (seconds per repetition, default 0.05) and BENCH_REPETITIONS (default 3) bound
# the run; the ratios are those of the medians.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
dir="$root/build/linux"
figures="$root/bench/figures.txt"
programs=(bench_category orders_bench)
min_time=${BENCH_MIN_TIME:-0.05}
repetitions=${BENCH_REPETITIONS:-3}
started=$(date +%s)

update=0
case "${1:-}" in
  "") ;;
  --update) update=1 ;;
  *)
    echo "usage: scripts/bench.sh [--update]" >&2
    exit 2
    ;;
esac

# The Linux build folder when it is configured (with the benchmarks switched on), else a new one.
if [ ! -f "$dir/CMakeCache.txt" ] || grep -q '^DUOYONG_BENCH:BOOL=OFF' "$dir/CMakeCache.txt"; then
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUOYONG_BENCH=ON >/dev/null
fi
cmake --build "$dir" -j "$(nproc)" --target "${programs[@]}" >/dev/null

# The benchmark fixtures connect through the test support, which takes the server folder from
# DUOYONG_TEST_SERVER_DIR; a folder of its own keeps the suite's server out of the figures.
server="$dir/bench-server"
"$root/scripts/db-server.sh" start "$server" >/dev/null
trap '"$root/scripts/db-server.sh" stop "$server" >/dev/null || true' EXIT
export DUOYONG_TEST_SERVER_DIR="$server"

measured="$dir/bench-ratios.txt"
: >"$measured"
failed=0
for p in "${programs[@]}"; do
  log="$dir/bench-$p.log"
  rc=0
  "$dir/$p" --benchmark_min_time="$min_time" --benchmark_repetitions="$repetitions" \
    --benchmark_report_aggregates_only=true --benchmark_enable_random_interleaving=true \
    >"$log" 2>&1 || rc=$?
  if [ "$rc" != 0 ]; then
    echo "bench.sh: $p failed (exit $rc); log: $log" >&2
    tail -20 "$log" >&2
    failed=1
    continue
  fi
  # The closing table of the ratio reporter: a header ending in "baseline ratio", then one line
  # per operation: name, module time, baseline time, ratio.
  awk '$NF == "ratio" && $(NF - 1) == "baseline" { table = 1; next }
       table && NF == 4 && $4 ~ /^[0-9.]+$/ { print $1, $4 }' "$log" >>"$measured"
done
[ "$failed" = 0 ] || exit 1

if [ "$update" = 1 ]; then
  {
    echo "# Module/baseline ratio of each benchmarked operation (real time per call, median of"
    echo "# $repetitions repetitions of at least ${min_time}s), written by scripts/bench.sh --update."
    sort "$measured"
  } >"$figures"
  echo "bench.sh: wrote $(wc -l <"$measured") figures to bench/figures.txt"
fi

if [ ! -f "$figures" ]; then
  echo "bench.sh: no committed figures in bench/figures.txt; run scripts/bench.sh --update" >&2
  exit 1
fi

# Committed and measured side by side: every committed operation must have been measured; one
# measured but not committed yet is shown as new.
awk -v measured="$measured" '
  BEGIN { while ((getline line < measured) > 0) { split(line, f, " "); now[f[1]] = f[2] } }
  /^#/ || NF < 2 { next }
  { committed[$1] = $2; order[++n] = $1 }
  END {
    printf "%-24s %10s %10s %9s\n", "operation", "ratio now", "committed", "change"
    missing = 0
    for (i = 1; i <= n; ++i) {
      name = order[i]
      if (!(name in now)) {
        printf "%-24s %10s %10.3f %9s\n", name, "missing", committed[name], "-"
        missing = 1
        continue
      }
      change = committed[name] > 0 ? sprintf("%+.1f%%", (now[name] / committed[name] - 1) * 100) : "-"
      printf "%-24s %10.3f %10.3f %9s\n", name, now[name], committed[name], change
    }
    for (name in now) {
      if (!(name in committed)) printf "%-24s %10.3f %10s %9s\n", name, now[name], "-", "new"
    }
    exit missing
  }' "$figures" || {
  echo "bench.sh: an operation of bench/figures.txt was not measured" >&2
  exit 1
}
echo "bench.sh: $(($(date +%s) - started)) s"
