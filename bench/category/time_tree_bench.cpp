// 外部接口_读时间类别到树 with days over a table of 1,000,000 rows, next to the same statement sent
// straight through libmariadb, and the peak client heap of each. For comparison, the ordered
// query of every row and column that the years could also be read from.
#include <benchmark/benchmark.h>
#include <mysql.h>
#include <winshim.h>

#include <string>

#include "bench_fixture.h"
#include "recorders.h"

namespace catbench {
namespace {

std::string range_sql() {
  return std::string("select min(`") + kDateColumn + "`), max(`" + kDateColumn + "`) from `" +
         kDatedTable + "` where `" + kDateColumn + "`<>''";
}

void read_range_directly(const Fixture& f) {
  Stored r(f.mysql(), range_sql());
  MYSQL_ROW row = mysql_fetch_row(r.get());
  benchmark::DoNotOptimize(row);
}

void time_tree_module(benchmark::State& state) {
  Fixture& f = Fixture::get();
  f.ensure_dated_table();
  const int32_t tree = winshim_create_window("SysTreeView32");
  auto read = [&] { f.read_time_tree(f.handle(), tree, kDatedTable, kDateColumn, 1, 1, 2, 3); };
  read();
  for (auto _ : state) read();
  state.counters["statements"] = static_cast<double>(f.statements_during(read));
  state.counters["items"] = static_cast<double>(winshim_send_message(tree, TVM_GETCOUNT, 0, 0));
  count_heap_peak(state, read);
  winshim_destroy_window(tree);
  dytest::clear_journal();
}

void time_tree_baseline(benchmark::State& state) {
  Fixture& f = Fixture::get();
  f.ensure_dated_table();
  auto read = [&] { read_range_directly(f); };
  for (auto _ : state) read();
  state.counters["statements"] = static_cast<double>(f.statements_during(read));
  count_heap_peak(state, read);
}

// Every row and column in date order, the first and the last row read: what it costs the client
// to take the two dates from the table's rows instead.
void time_tree_all_rows(benchmark::State& state) {
  Fixture& f = Fixture::get();
  f.ensure_dated_table();
  auto read = [&] {
    Stored r(f.mysql(), std::string("select * from `") + kDatedTable + "` where `" + kDateColumn +
                            "`<>'' order by `" + kDateColumn + "`");
    mysql_data_seek(r.get(), 0);
    benchmark::DoNotOptimize(mysql_fetch_row(r.get()));
    mysql_data_seek(r.get(), mysql_num_rows(r.get()) - 1);
    benchmark::DoNotOptimize(mysql_fetch_row(r.get()));
  };
  for (auto _ : state) read();
  count_heap_peak(state, read);
}

BENCHMARK(time_tree_module)
    ->Name("time_tree/1000000/module")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(time_tree_baseline)
    ->Name("time_tree/1000000/baseline")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(time_tree_all_rows)
    ->Name("time_tree/1000000/all_rows_ordered")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace catbench
