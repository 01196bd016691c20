#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang in build/fuzz and runs them side by side, each
# for FUZZ_SECONDS (default 60), against the private server; prints executions, coverage and
# findings per target and exits non-zero when any target found something (its inputs land in build/fuzz/findings/).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
dir="$root/build/fuzz"
seconds=${FUZZ_SECONDS:-60}
targets=(quoting_round_trip text_parsing window_texts)

sudo=""
[ "$(id -u)" != 0 ] && sudo=sudo
if ! command -v clang++ >/dev/null 2>&1 || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  $sudo apt-get update -qq >/dev/null
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
    clang libclang-rt-dev >/dev/null
fi

"$root/scripts/db-server.sh" start "$dir/test-server" >/dev/null
trap '"$root/scripts/db-server.sh" stop "$dir/test-server" || true' EXIT
export DUOYONG_FUZZ_SOCKET="$dir/test-server/mysqld.sock"

cmake -S "$root" -B "$dir" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUOYONG_FUZZ=ON -DDUOYONG_TESTS=OFF -DDUOYONG_BENCH=OFF \
  >/dev/null
cmake --build "$dir" -j "$(nproc)" --target "${targets[@]/#/fuzz_}" >/dev/null

# The targets run side by side (each on one core), then each is reported.
pids=()
for t in "${targets[@]}"; do
  corpus="$dir/corpus/$t"
  findings="$dir/findings/$t"
  # Findings of an earlier run are not this run's: start each target with none.
  rm -rf "$findings"
  mkdir -p "$corpus" "$findings"
  # The seeds stay read-only: new inputs go to the working corpus in the build folder.
  "$dir/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$findings/" \
    "$corpus" "$root/fuzz/corpus/$t" >"$dir/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for k in "${!targets[@]}"; do
  t=${targets[$k]}
  findings="$dir/findings/$t"
  log="$dir/$t.log"
  rc=0
  wait "${pids[$k]}" || rc=$?
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1 || true)
  [ -n "$done_line" ] || done_line=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$done_line")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$done_line")
  rate=$(sed -n 's/.* exec\/s: \([0-9]*\).*/\1/p' <<<"$done_line")
  found=$(find "$findings" -type f | wc -l)
  printf '%-20s executions %-10s exec/s %-8s coverage %-6s features %-6s findings %s\n' \
    "$t" "${execs:-?}" "${rate:-?}" "${cov:-?}" "${ft:-?}" "$found"
  # Targets that say how many inputs each of their checks judged (names, refused names,
  # values, values under the other belief of the backslash mode, per character set).
  judged=$(sed -n 's/^judged: //p' "$log" | tail -1)
  [ -z "$judged" ] || printf '%-20s judged %s\n' "" "$judged"
  if [ "$rc" != 0 ] || [ "$found" != 0 ]; then
    failed=1
    grep -A4 -E 'FINDING|ERROR: (AddressSanitizer|libFuzzer|UndefinedBehavior)|runtime error' "$log" \
      | cut -c1-300 | head -20 || true
    echo "  log: $log; inputs: $findings" >&2
  fi
done
exit $failed
