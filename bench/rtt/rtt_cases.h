// The operations bench_rtt measures, registered by the files of bench/rtt that define them. A
// file of cases defines one function with DUOYONG_RTT_CASES(name) { ... }: it sets up its data
// (on the shared benchmark database, or on databases of its own from the context) and returns
// its operations, each with the module's call and the same work sent raw in the fewest
// statements ("limit"), and where it is known, in the first design's statements ("old"). A new
// file named *_cases.cpp in bench/rtt is built into bench_rtt without further listing.
#pragma once

#include <mysql.h>
#include <winshim.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench_fixture.h"
#include "module.h"
#include "test_database.h"

namespace rttbench {

// The connection a call runs on: through the delay proxy, registered as a host registers it.
struct Connection {
  MYSQL* mysql = nullptr;
  int32_t handle = 0;
};
using Call = std::function<void(const Connection&)>;

struct Operation {
  std::string name;  // the figures are named "rtt.<name>/<rtt>ms.module_limit" and ".old_module"
  Call module = {}, old = {}, limit = {};  // old may be empty: only module/limit is measured
  // Run once on each new connection before anything is measured on it (a window state the
  // calls start from); when empty, the module's call is made once instead, so that what the
  // module reads once per session is not counted in the round trips of a call.
  Call prepare = {};
  // The database the calls run on; empty for the shared benchmark database.
  std::string database = {};
};

class Context {
 public:
  explicit Context(catbench::Fixture& fixture, const dytest::Module& module)
      : fixture_(fixture), module_(module) {}
  catbench::Fixture& fixture() const { return fixture_; }
  // The module as a host loads it, for exports the fixture does not hold.
  const dytest::Module& module() const { return module_; }
  // Runs `finish` at the end of the run, before the module is unloaded (windows a case opened).
  void at_finish(std::function<void()> finish) { finishing_.push_back(std::move(finish)); }
  void finish() {
    for (const auto& f : finishing_) f();
  }
  // A new gbk database with the host schema on the benchmark server, kept for the whole run.
  dytest::TestDatabase& new_database() {
    databases_.push_back(std::make_unique<dytest::TestDatabase>("gbk", true));
    return *databases_.back();
  }

 private:
  catbench::Fixture& fixture_;
  const dytest::Module& module_;
  std::vector<std::unique_ptr<dytest::TestDatabase>> databases_;
  std::vector<std::function<void()>> finishing_;
};

// A tree view that lives as long as the run (cases keep theirs in a function's static).
struct TreeView {
  int32_t handle = winshim_create_window("SysTreeView32");
  TreeView() = default;
  TreeView(const TreeView&) = delete;
  TreeView& operator=(const TreeView&) = delete;
  ~TreeView() { winshim_destroy_window(handle); }
};

using CasesFn = std::vector<Operation> (*)(Context&);

struct Registration {
  Registration(const char* name, CasesFn cases);
};
struct Registered {
  std::string name;
  CasesFn cases;
};
// In the order of their names.
std::vector<Registered> registered();

}  // namespace rttbench

#define DUOYONG_RTT_CASES(name)                                             \
  static std::vector<rttbench::Operation> name(rttbench::Context& context); \
  static const rttbench::Registration name##_registration(#name, &name);    \
  static std::vector<rttbench::Operation> name(rttbench::Context& context)
