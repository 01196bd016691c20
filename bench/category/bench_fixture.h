// One database on the private server for the whole run, with the category data the benchmarks
// read, the module loaded as a host loads it, and the pieces the baselines share.
#pragma once

#include <benchmark/benchmark.h>
#include <mysql.h>

#include <cstdint>
#include <functional>
#include <string>

#include "module.h"
#include "test_database.h"

namespace catbench {

using BranchFn = const char* (*)(int32_t, const char*, const char*, const char*);

// A classification of `total` categories: 50 at the top, the rest spread evenly over levels 2,
// 3 and 4, each parent taking its children in turn.
struct Shape {
  const char* classification;
  int total;
  int top() const { return 50; }
  int level2() const { return (total - top()) / 3; }
  int level3() const { return (total - top() - level2()) / 2; }
  int level4() const { return total - top() - level2() - level3(); }
  // The most a full load may send, whatever the size: the top two levels with whether each
  // second-level category has children.
  int full_load_budget() const { return 3; }
};

// Inserts the categories of a shape, numbered "c<total>_<n>".
void insert_shape(const dytest::TestDatabase& db, const Shape& shape);

inline constexpr Shape kSmall{"部门1000", 1000};
inline constexpr Shape kLarge{"部门10000", 10000};

// The branch of 外部接口_取类别编号: "fz_0" with 10 children, 9 under each of those and 10 under
// each of these: 1,000 descendants.
inline constexpr char kBranchClassification[] = "分支";
inline constexpr char kBranchStart[] = "fz_0";

// The host table of the time tree: 1,000,000 rows with a date column from 2000 on.
inline constexpr char kDatedTable[] = "jxc_rz";
inline constexpr char kDateColumn[] = "日期";

class Fixture {
 public:
  static Fixture& get();

  int32_t handle() const { return db_.handle(); }
  MYSQL* mysql() const { return db_.mysql(); }
  const std::string& database() const { return db_.name(); }

  dytest::ReadTreeFn read_tree;
  BranchFn branch;
  dytest::ReadTimeTreeFn read_time_tree;

  // Creates the dated table on first use (it takes a few seconds).
  void ensure_dated_table();

  // Statements the server ran for the connection while body ran.
  long statements_during(const std::function<void()>& body) const;

  // A value escaped for the connection, as the baselines embed it.
  std::string escaped(const std::string& value) const;

 private:
  Fixture();
  dytest::TestDatabase db_;
  dytest::Module module_;
  bool dated_table_ = false;
};

// A stored result set of a statement sent straight through the client library.
class Stored {
 public:
  Stored(MYSQL* mysql, const std::string& sql);
  Stored(const Stored&) = delete;
  Stored& operator=(const Stored&) = delete;
  ~Stored() { mysql_free_result(result_); }

  MYSQL_RES* get() const { return result_; }
  // The position of a column by name, -1 when missing.
  int column(const char* name) const;

 private:
  MYSQL_RES* result_ = nullptr;
};

// Sets the peak client heap of one call of body (in kB) as a counter.
void count_heap_peak(benchmark::State& state, const std::function<void()>& body);

}  // namespace catbench
