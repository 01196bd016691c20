// 外部接口_取配置 calls per second on a pz of 10,000 items: a module's own item (one query) and
// an item that falls back to "*" (two queries).
#include <benchmark/benchmark.h>
#include <mysql.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "module.h"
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

// The first row's content of one lookup statement, sent by hand; false when there is none.
bool content_directly(MYSQL* mysql, const std::string& item, const char* module,
                      std::string& content) {
  const std::string sql =
      "select * from pz where `配置项`='" + item + "' and `模块号`='" + module + "'";
  if (mysql_real_query(mysql, sql.data(), sql.size()) != 0) {
    throw std::runtime_error(mysql_error(mysql));
  }
  MYSQL_RES* result = mysql_store_result(mysql);
  const bool found = mysql_num_rows(result) > 0;
  if (found) {
    const unsigned n = mysql_num_fields(result);
    MYSQL_FIELD* fields = mysql_fetch_fields(result);
    MYSQL_ROW row = mysql_fetch_row(result);
    for (unsigned i = 0; i < n; ++i) {
      if (std::string(fields[i].name) == "内容") content = row[i] ? row[i] : "";
    }
  }
  mysql_free_result(result);
  return found;
}

std::string lookup_directly(MYSQL* mysql, const std::string& item, const char* module) {
  std::string content;
  if (!content_directly(mysql, item, module, content)) content_directly(mysql, item, "*", content);
  return content;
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
    benchmark::DoNotOptimize(lookup_directly(s.database.mysql(), item<kFallback>(), "043"));
  }
  if (lookup_directly(s.database.mysql(), item<kFallback>(), "043") != content<kFallback>()) {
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
