#!/usr/bin/env bash
# Runs each benchmark program of bench/ once, briefly, against a private server and prints every
# operation's module/baseline ratio next to the committed figure of bench/figures.txt; then the
# round-trip benchmark through the delay proxy (bench/proxy) at 0, 1 and 20 ms, whose figures
# are module/limit and old/module per operation and delay ("rtt." lines).
#   scripts/bench.sh            compare with the committed figures
#   scripts/bench.sh --update   rewrite bench/figures.txt from this run
# A slower ratio is printed, never failed: the machine running it may be busy. The script fails
# when a benchmark program fails or an operation of the committed figures was not measured.
# BENCH_MIN_TIME (seconds per repetition, default 0.05) and BENCH_REPETITIONS (default 3) bound
# the run; the ratios are those of the medians. Without --update the round-trip benchmark runs
# quick: at 20 ms it leaves out what took over a hundred round trips at 1 ms (the committed
# figures of those come from the last --update run, which takes a few minutes).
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
cmake --build "$dir" -j "$(nproc)" --target "${programs[@]}" bench_rtt delay_proxy >/dev/null

# The benchmark fixtures connect through the test support, which takes the server folder from
# DUOYONG_TEST_SERVER_DIR; a folder of its own keeps the suite's server out of the figures.
server="$dir/bench-server"
"$root/scripts/db-server.sh" start "$server" >/dev/null
proxy_pid=""
stop_all() {
  if [ -n "$proxy_pid" ]; then kill "$proxy_pid" 2>/dev/null || true; fi
  "$root/scripts/db-server.sh" stop "$server" >/dev/null || true
}
trap stop_all EXIT
export DUOYONG_TEST_SERVER_DIR="$server"

# The delay proxy between the round-trip benchmark and the server's socket.
ports="$dir/bench-proxy-ports.txt"
rm -f "$ports"
"$dir/delay_proxy" "$("$root/scripts/db-server.sh" socket "$server")" "$ports" 0 1 20 &
proxy_pid=$!
for _ in $(seq 1 50); do
  [ -f "$ports" ] && break
  sleep 0.1
done
[ -f "$ports" ] || {
  echo "bench.sh: the delay proxy did not start" >&2
  exit 1
}
export DUOYONG_BENCH_PROXY="$ports"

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

# The round-trip benchmark: "figure NAME VALUE" lines, and "skipped NAME" for what a quick run
# leaves out.
skipped="$dir/bench-skipped.txt"
: >"$skipped"
log="$dir/bench-bench_rtt.log"
rtt_args=(--quick)
[ "$update" = 1 ] && rtt_args=()
rc=0
"$dir/bench_rtt" "${rtt_args[@]}" >"$log" 2>&1 || rc=$?
if [ "$rc" != 0 ]; then
  echo "bench.sh: bench_rtt failed (exit $rc); log: $log" >&2
  tail -20 "$log" >&2
  failed=1
else
  sed -n '/^operation /,/^figure /p' "$log" | grep -v '^figure '
  awk '$1 == "figure" { print $2, $3 }' "$log" >>"$measured"
  awk '$1 == "skipped" { print $2 }' "$log" >>"$skipped"
fi
[ "$failed" = 0 ] || exit 1

if [ "$update" = 1 ]; then
  {
    echo "# Module/baseline ratio of each benchmarked operation (real time per call, median of"
    echo "# $repetitions repetitions of at least ${min_time}s), written by scripts/bench.sh --update."
    echo "# rtt.OPERATION/RTT.module_limit and .old_module: the module's time over the fewest"
    echo "# statements sent raw, and the first design's statements sent raw over the module's,"
    echo "# through the delay proxy at that round-trip time (bench/rtt)."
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
awk -v measured="$measured" -v skipped="$skipped" '
  BEGIN {
    while ((getline line < measured) > 0) { split(line, f, " "); now[f[1]] = f[2] }
    while ((getline line < skipped) > 0) left_out[line] = 1
  }
  /^#/ || NF < 2 { next }
  { committed[$1] = $2; order[++n] = $1 }
  END {
    printf "%-40s %10s %10s %9s\n", "operation", "ratio now", "committed", "change"
    missing = 0
    for (i = 1; i <= n; ++i) {
      name = order[i]
      if (!(name in now)) {
        if (name in left_out) {
          printf "%-40s %10s %10.3f %9s\n", name, "full run", committed[name], "-"
          continue
        }
        printf "%-40s %10s %10.3f %9s\n", name, "missing", committed[name], "-"
        missing = 1
        continue
      }
      change = committed[name] > 0 ? sprintf("%+.1f%%", (now[name] / committed[name] - 1) * 100) : "-"
      printf "%-40s %10.3f %10.3f %9s\n", name, now[name], committed[name], change
    }
    for (name in now) {
      if (!(name in committed)) printf "%-40s %10.3f %10s %9s\n", name, now[name], "-", "new"
    }
    exit missing
  }' "$figures" || {
  echo "bench.sh: an operation of bench/figures.txt was not measured" >&2
  exit 1
}
echo "bench.sh: $(($(date +%s) - started)) s"
