// 外部接口_读类别到树: a full load of 1,000 and of 10,000 categories, and one expansion, each next
// to the module's own statement sent straight through libmariadb.
#include <benchmark/benchmark.h>
#include <mysql.h>
#include <winshim.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bench_fixture.h"
#include "raw_sequences.h"
#include "recorders.h"

namespace catbench {
namespace {

// A tree view for the length of one benchmark.
class Tree {
 public:
  Tree() : handle_(winshim_create_window("SysTreeView32")) {}
  Tree(const Tree&) = delete;
  Tree& operator=(const Tree&) = delete;
  ~Tree() { winshim_destroy_window(handle_); }
  int32_t handle() const { return handle_; }
  long items() const {
    return static_cast<long>(winshim_send_message(handle_, TVM_GETCOUNT, 0, 0));
  }

 private:
  int32_t handle_;
};

HTREEITEM next(int32_t tree, UINT code, HTREEITEM item) {
  return reinterpret_cast<HTREEITEM>(
      winshim_send_message(tree, TVM_GETNEXTITEM, code, reinterpret_cast<intptr_t>(item)));
}

// The number of children of the item numbered index in pre-order.
long children_at(int32_t tree, int index) {
  int n = 0;
  HTREEITEM found = nullptr;
  auto walk = [&](auto& self, HTREEITEM first) -> void {
    for (HTREEITEM item = first; item && !found; item = next(tree, TVGN_NEXT, item)) {
      if (n++ == index) found = item;
      if (!found) self(self, next(tree, TVGN_CHILD, item));
    }
  };
  walk(walk, next(tree, TVGN_ROOT, nullptr));
  long children = 0;
  for (HTREEITEM c = found ? next(tree, TVGN_CHILD, found) : nullptr; c;
       c = next(tree, TVGN_NEXT, c)) {
    ++children;
  }
  return children;
}

// The pre-order numbers of the first and of the last second-level item.
struct Targets {
  int first = -1, last = -1;
};
Targets second_level_targets(int32_t tree) {
  Targets t;
  int n = 0;
  for (HTREEITEM top = next(tree, TVGN_ROOT, nullptr); top; top = next(tree, TVGN_NEXT, top)) {
    ++n;
    for (HTREEITEM item = next(tree, TVGN_CHILD, top); item; item = next(tree, TVGN_NEXT, item)) {
      if (t.first < 0) t.first = n;
      t.last = n++;
      for (HTREEITEM c = next(tree, TVGN_CHILD, item); c; c = next(tree, TVGN_NEXT, c)) ++n;
    }
  }
  return t;
}

// --- the benchmarks ---

void full_load_module(benchmark::State& state, const Shape& shape) {
  Fixture& f = Fixture::get();
  Tree tree;
  auto load = [&] { f.read_tree(f.handle(), tree.handle(), shape.classification, -1, "", 0); };
  for (auto _ : state) load();
  state.counters["statements"] = static_cast<double>(f.statements_during(load));
  state.counters["budget"] = shape.full_load_budget();
  state.counters["items"] = static_cast<double>(tree.items());
  if (state.counters["statements"] > state.counters["budget"]) {
    state.SkipWithError("the full load sent more statements than its budget");
  }
  dytest::clear_journal();
}

void full_load_baseline(benchmark::State& state, const Shape& shape) {
  Fixture& f = Fixture::get();
  auto load = [&] { dybench::fewest_full_load(f.mysql(), shape.classification); };
  for (auto _ : state) load();
  state.counters["statements"] = static_cast<double>(f.statements_during(load));
}

// Expands the first or the last second-level item of the large classification. The item is
// never marked expanded, so every call deletes its children and reads them again.
void expansion_module(benchmark::State& state, bool last) {
  Fixture& f = Fixture::get();
  Tree tree;
  f.read_tree(f.handle(), tree.handle(), kLarge.classification, -1, "", 0);
  const Targets targets = second_level_targets(tree.handle());
  const int index = last ? targets.last : targets.first;
  auto expand = [&] {
    f.read_tree(f.handle(), tree.handle(), kLarge.classification, index, "", 0);
  };
  expand();
  const long before = tree.items();
  for (auto _ : state) expand();
  const long statements = f.statements_during(expand);
  // The most an expansion may send, whatever the number of children: the id lookup, the
  // children and whether each has children.
  const long budget = 2;
  state.counters["index"] = index;
  state.counters["statements"] = static_cast<double>(statements);
  state.counters["budget"] = static_cast<double>(budget);
  state.counters["children"] = static_cast<double>(children_at(tree.handle(), index));
  if (tree.items() != before) state.SkipWithError("an expansion changed the number of items");
  if (statements > budget)
    state.SkipWithError("the expansion sent more statements than its budget");
  dytest::clear_journal();
}

void expansion_baseline(benchmark::State& state, bool last) {
  Fixture& f = Fixture::get();
  // The id of the same item: the first or the last second-level category under the first or the
  // last top-level one, as the tree orders them.
  const std::string F = f.escaped(kLarge.classification);  // for the id's own lookup
  const std::string top = last ? "c10000_50" : "c10000_1";
  const std::string pick = last ? "desc" : "asc";
  const int id = [&] {
    Stored r(f.mysql(), "select `id` from `personmanage_sort` where `上级编号`='" + top +
                            "' and `分类项`='" + F + "' order by `id` " + pick + " limit 1");
    MYSQL_ROW row = mysql_fetch_row(r.get());
    return std::atoi(row[0]);
  }();
  auto expand = [&] { dybench::fewest_expansion(f.mysql(), id, kLarge.classification); };
  for (auto _ : state) expand();
  state.counters["statements"] = static_cast<double>(f.statements_during(expand));
}

void register_all() {
  for (const Shape* shape : {&kSmall, &kLarge}) {
    const std::string name = "full_load/" + std::to_string(shape->total);
    benchmark::RegisterBenchmark((name + "/module").c_str(), full_load_module, *shape)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark((name + "/baseline").c_str(), full_load_baseline, *shape)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  for (bool last : {false, true}) {
    const std::string name = std::string("expansion/") + (last ? "last" : "first");
    benchmark::RegisterBenchmark((name + "/module").c_str(), expansion_module, last)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark((name + "/baseline").c_str(), expansion_baseline, last)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
}

const bool registered = (register_all(), true);

}  // namespace
}  // namespace catbench
