// 外部接口_取配置 calls per second on a pz of 10,000 items: a module's own item and an item that
// falls back to "*", each next to the module's one statement sent straight through libmariadb.
#include <benchmark/benchmark.h>
#include <mysql.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "module.h"
#include "raw_sequences.h"
#include "test_database.h"

namespace {

using LookupFn = const char* (*)(int32_t, const char*, const char*);

struct Setup {
  dytest::TestDatabase database;
  dytest::Module module;
  LookupFn lookup = module.fn<LookupFn>("外部接口_取配置");

  Setup() {
    // Items 0 to 4999 for module 043, 5000 to 9999 for every module.
    database.exec(
        "insert into pz (`配置项`,`内容`,`模块号`) select concat('配置', seq), concat('值', seq), "
        "if(seq < 5000, '043', '*') from seq_0_to_9999");
    database.exec("analyze table pz");
  }
};

Setup& setup() {
  static Setup instance;
  return instance;
}

// kFallback false looks up the module's own item, true an item that falls back to "*".
template <bool kFallback>
const char* item() {
  return kFallback ? "配置6789" : "配置1234";
}
template <bool kFallback>
const char* content() {
  return kFallback ? "值6789" : "值1234";
}

template <bool kFallback>
void module(benchmark::State& state) {
  Setup& s = setup();
  for (auto _ : state) {
    benchmark::DoNotOptimize(s.lookup(s.database.handle(), item<kFallback>(), "043"));
  }
  if (s.lookup(s.database.handle(), item<kFallback>(), "043") !=
      std::string(content<kFallback>())) {
    state.SkipWithError("wrong content");
  }
  state.counters["calls/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

template <bool kFallback>
void baseline(benchmark::State& state) {
  Setup& s = setup();
  for (auto _ : state) {
    benchmark::DoNotOptimize(dybench::fewest_config(s.database.mysql(), item<kFallback>(), "043"));
  }
  if (dybench::fewest_config(s.database.mysql(), item<kFallback>(), "043") !=
      content<kFallback>()) {
    state.SkipWithError("wrong content");
  }
  state.counters["calls/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK_TEMPLATE(module, false)->Name("ConfigLookup.own/module")->UseRealTime();
BENCHMARK_TEMPLATE(baseline, false)->Name("ConfigLookup.own/baseline")->UseRealTime();
BENCHMARK_TEMPLATE(module, true)->Name("ConfigLookup.fallback/module")->UseRealTime();
BENCHMARK_TEMPLATE(baseline, true)->Name("ConfigLookup.fallback/baseline")->UseRealTime();

}  // namespace
