// 外部接口_取类别编号 on a branch of 1,000 descendants, next to the fewest statements that read
// the branch (one recursive statement) sent straight through libmariadb. The module's result is
// checked against the first design's walk.
#include <benchmark/benchmark.h>
#include <mysql.h>

#include <string>

#include "bench_fixture.h"
#include "raw_sequences.h"
#include "recorders.h"

namespace catbench {
namespace {

long entries(const std::string& joined) {
  long n = 0;
  for (char c : joined) n += c == ',' ? 1 : 0;
  return n;
}

void branch_module(benchmark::State& state) {
  Fixture& f = Fixture::get();
  std::string result;
  auto call = [&] {
    result = f.branch(f.handle(), "personmanage_sort", kBranchStart, kBranchClassification);
  };
  for (auto _ : state) call();
  state.counters["statements"] = static_cast<double>(f.statements_during(call));
  state.counters["numbers"] = static_cast<double>(entries(result));
  if (result != dybench::old_branch(f.mysql(), kBranchStart, kBranchClassification)) {
    state.SkipWithError("the module lists other numbers than the first design's walk");
  }
  dytest::clear_journal();
}

void branch_baseline(benchmark::State& state) {
  Fixture& f = Fixture::get();
  long numbers = 0;
  auto call = [&] {
    numbers = dybench::fewest_branch(f.mysql(), kBranchStart, kBranchClassification);
  };
  for (auto _ : state) call();
  state.counters["statements"] = static_cast<double>(f.statements_during(call));
  state.counters["numbers"] = static_cast<double>(numbers);
}

BENCHMARK(branch_module)->Name("branch/1000/module")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(branch_baseline)
    ->Name("branch/1000/baseline")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace catbench
