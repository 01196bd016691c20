// 外部接口_取类别编号 on a branch of 1,000 descendants, next to the same statements sent straight
// through libmariadb.
#include <benchmark/benchmark.h>
#include <mysql.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "bench_fixture.h"
#include "recorders.h"

namespace catbench {
namespace {

std::string children_sql(const Fixture& f, const std::string& parent) {
  return "select * from `personmanage_sort` where `分类项`='" + f.escaped(kBranchClassification) +
         "' and `上级编号`='" + f.escaped(parent) + "'";
}

// The numbers of the rows, in the server's order.
std::vector<std::string> children_directly(const Fixture& f, const std::string& parent) {
  Stored r(f.mysql(), children_sql(f, parent));
  const int column = r.column("类别编号");
  std::vector<std::string> numbers;
  while (MYSQL_ROW row = mysql_fetch_row(r.get())) {
    numbers.emplace_back(row[column], mysql_fetch_lengths(r.get())[column]);
  }
  return numbers;
}

// The walk of the module: the descent along last children, then level by level, each number
// once.
std::string branch_directly(const Fixture& f, const std::string& start_number) {
  std::string start;
  {
    Stored r(f.mysql(), "select * from `personmanage_sort` where `分类项`='" +
                            f.escaped(kBranchClassification) + "' and `类别编号`='" +
                            f.escaped(start_number) + "'");
    const int column = r.column("类别编号");
    if (MYSQL_ROW row = mysql_fetch_row(r.get())) {
      start.assign(row[column], mysql_fetch_lengths(r.get())[column]);
    }
  }
  if (start.empty()) return {};
  std::unordered_set<std::string> met{start}, walked{start};
  std::vector<std::string> list;
  for (std::string parent = start; !parent.empty();) {
    const std::vector<std::string> children = children_directly(f, parent);
    parent = children.empty() ? std::string() : children.back();
    for (const auto& n : children) {
      if (!n.empty() && met.insert(n).second) list.push_back(n);
    }
    if (!parent.empty() && !walked.insert(parent).second) break;
  }
  std::vector<std::string> level = list;
  while (!level.empty()) {
    std::vector<std::string> found;
    for (const auto& parent : level) {
      for (const auto& n : children_directly(f, parent)) {
        if (!n.empty() && met.insert(n).second) found.push_back(n);
      }
    }
    list.insert(list.end(), found.begin(), found.end());
    level = std::move(found);
  }
  std::string joined = start + ",";
  for (const auto& n : list) joined += n + ",";
  return joined;
}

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
  if (result != branch_directly(f, kBranchStart)) {
    state.SkipWithError("the module and the baseline list different numbers");
  }
  dytest::clear_journal();
}

void branch_baseline(benchmark::State& state) {
  Fixture& f = Fixture::get();
  std::string result;
  auto call = [&] { result = branch_directly(f, kBranchStart); };
  for (auto _ : state) call();
  state.counters["statements"] = static_cast<double>(f.statements_during(call));
  state.counters["numbers"] = static_cast<double>(entries(result));
}

BENCHMARK(branch_module)->Name("branch/1000/module")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(branch_baseline)
    ->Name("branch/1000/baseline")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace catbench
