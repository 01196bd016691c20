// 外部接口_生成编号 on a table of 100,000 numbers of one kind, 1,000 of them from today.
#include <benchmark/benchmark.h>
#include <mysql.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "module.h"
#include "recorders.h"
#include "test_database.h"

namespace {

using GenerateFn = const char* (*)(int32_t, const char*, const char*, const char*);

// Member order matters: generate is looked up in module, so module has to be declared before it,
// and database, declared first, is destroyed last.
struct Setup {
  dytest::TestDatabase database{"gbk", false};
  dytest::Module module;
  GenerateFn generate = module.fn<GenerateFn>("外部接口_生成编号");

  // Row seq gets day seq div 1000 and serial seq mod 1000 + 1: 0 becomes today's 001, 999 today's
  // 1000, and 1000 yesterday's 001. The greatest() is needed because lpad also shortens:
  // lpad(1000, 3, '0') would give 100.
  Setup() {
    database.exec(
        "create table `单据` (`id` int auto_increment primary key, `单号` varchar(100),"
        " key (`单号`)) engine=InnoDB");
    // 100 days of 1,000 numbers each, the newest day being today.
    database.exec(
        "insert into `单据` (`单号`) select concat('XS_', date_format(now() - interval (seq div "
        "1000) day, '%Y%m%d'), '_', lpad(seq mod 1000 + 1, greatest(3, length(seq mod 1000 + 1)),"
        " '0')) from seq_0_to_99999");
    // Refreshes the index statistics after the bulk insert, so that the optimizer plans for the
    // filled table.
    database.exec("analyze table `单据`");
  }
};

// Built on the first call and shared by both benchmarks, so they query the same rows.
Setup& setup() {
  static Setup instance;
  return instance;
}

// Runs a query and keeps its stored result until the end of the scope.
struct Stored {
  Stored(MYSQL* mysql, const std::string& sql) {
    if (mysql_real_query(mysql, sql.data(), sql.size()) != 0) {
      throw std::runtime_error(mysql_error(mysql));
    }
    result = mysql_store_result(mysql);
  }
  // A copy would free the same result twice.
  Stored(const Stored&) = delete;
  Stored& operator=(const Stored&) = delete;
  ~Stored() { mysql_free_result(result); }
  MYSQL_RES* result = nullptr;
};

// The same three statements, sent by hand.
std::string next_number_directly(MYSQL* mysql) {
  std::string now;
  {
    Stored r(mysql, "select now()");
    MYSQL_ROW row = mysql_fetch_row(r.result);
    now = row[0];
  }
  std::string day;
  for (char ch : now.substr(0, now.find(' '))) {
    if (ch != '-') day += ch;
  }
  const std::string prefix = "XS_" + day + "_";
  const std::string where = " where `单号` like '" + prefix + "%'";
  {
    // Fetches all of today's rows only to learn whether there are any. The early return also
    // guarantees that max() below is not NULL, which std::stoll could not take.
    Stored r(mysql, "select * from `单据`" + where);
    if (mysql_num_rows(r.result) == 0) return prefix + "001";
  }
  // The cast makes the comparison numeric; as text, 999 would sort above 1000.
  Stored r(
      mysql,
      "select max(cast(substring_index(`单号`,'_',-1) as signed)) as '最大值' from `单据`" + where);
  MYSQL_ROW row = mysql_fetch_row(r.result);
  std::string serial = std::to_string(std::stoll(row[0]) + 1);
  // Only lengthens: 8 becomes 008, 1001 stays. The test also keeps the unsigned subtraction from
  // wrapping.
  if (serial.size() < 3) serial.insert(0, 3 - serial.size(), '0');
  return prefix + serial;
}

void module(benchmark::State& state) {
  Setup& s = setup();
  // calls & 255 is zero on every 256th call, so the clearing is timed but its cost is spread.
  int64_t calls = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(s.generate(s.database.handle(), "单据", "单号", "XS"));
    // The reference host keeps every statement log; keep its journal small.
    if ((++calls & 255) == 0) dytest::clear_journal();
  }
  dytest::clear_journal();
  // An untimed call checks the answer: today's highest serial is 1000, so the next is 1001.
  const std::string last = s.generate(s.database.handle(), "单据", "单号", "XS");
  if (!last.ends_with("_1001")) state.SkipWithError("wrong number");
  state.counters["calls/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void baseline(benchmark::State& state) {
  Setup& s = setup();
  for (auto _ : state) benchmark::DoNotOptimize(next_number_directly(s.database.mysql()));
  if (!next_number_directly(s.database.mysql()).ends_with("_1001")) {
    state.SkipWithError("wrong number");
  }
  state.counters["calls/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Real time is used because waiting for the server costs this process no CPU time.
BENCHMARK(module)->Name("DocumentNumber/module")->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(baseline)->Name("DocumentNumber/baseline")->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
