// The tree loads, an expansion, the branch lookup and a configuration lookup on the shared
// benchmark database (bench_fixture.h), each next to the first design's statements.
#include <mysql.h>
#include <winshim.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "raw_sequences.h"
#include "rtt_cases.h"

namespace {

using ConfigFn = const char* (*)(int32_t, const char*, const char*);

constexpr char kExpansion[] = "展开";       // one category with 4 children, each with a child
constexpr char kConfigItem[] = "打印份数";  // stored for every module only: the fallback

// Inserts ten categories, zk_0 to zk_9, as a tree four levels deep, plus one configuration row.
// Each insert is the head, an SQL expression for the parent's number, the tail, and a sequence
// table whose range sets how many rows are made. A failed statement throws, so no case is returned
// on partial data.
void add_data(const catbench::Fixture& f) {
  const std::string head =
      "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`,`修改编号`) "
      "select concat('zk_',seq), concat('展开',seq), ";
  const std::string tail = std::string(", '") + kExpansion + "', concat('zk_',seq) from ";
  // An insert yields no result set, so nothing has to be fetched before the next statement on this
  // connection.
  auto exec = [&](const std::string& sql) {
    if (mysql_real_query(f.mysql(), sql.data(), sql.size()) != 0) {
      throw std::runtime_error(mysql_error(f.mysql()));
    }
  };
  exec(head + "'0'" + tail + "seq_0_to_0");
  exec(head + "'zk_0'" + tail + "seq_1_to_1");
  exec(head + "'zk_1'" + tail + "seq_2_to_5");
  // The offset of 4 pairs each new row with one child of zk_1: 6 goes below zk_2, and 9 below
  // zk_5.
  exec(head + "concat('zk_', seq - 4)" + tail + "seq_6_to_9");
  exec(std::string("insert into pz (`配置项`,`内容`,`模块号`) values ('") + kConfigItem +
       "','3','*')");
}

}  // namespace

DUOYONG_RTT_CASES(category) {
  catbench::Fixture& f = context.fixture();
  add_data(f);
  int expansion_id = 0;
  {
    // The raw expansion statements take the row's id, which the insert above did not choose, so it
    // is read back here.
    const catbench::Stored r(f.mysql(),
                             "select `id` from `personmanage_sort` where `类别编号`='zk_1'");
    if (MYSQL_ROW row = mysql_fetch_row(r.get())) expansion_id = std::atoi(row[0]);
  }
  const auto config = context.module().fn<ConfigFn>("外部接口_取配置");
  // Static because the returned lambdas use these views after this function has ended. The
  // expansion has its own view, so that the full loads do not replace the items it relies on.
  static const rttbench::TreeView loads, expansion;

  using rttbench::Connection;
  std::vector<rttbench::Operation> all;
  for (const catbench::Shape* shape : {&catbench::kLarge, &catbench::kSmall}) {
    // Copied into each lambda, since the calls run long after this loop variable is gone.
    const std::string F = shape->classification;
    all.push_back({"full_load/" + std::to_string(shape->total),
                   [&f, F](const Connection& c) {
                     f.read_tree(c.handle, loads.handle, F.c_str(), -1, "", 0);
                   },
                   [F](const Connection& c) { dybench::old_full_load(c.mysql, F); },
                   [F](const Connection& c) { dybench::fewest_full_load(c.mysql, F); }});
  }
  // The callables are, in order, the module's call, the old statements, the fewest statements and,
  // here only, a prepare step.
  all.push_back({"expansion/4",
                 [&f](const Connection& c) {
                   // Its full load puts the category with four children at item 1; the item is
                   // never marked expanded, so each call reads the children again.
                   f.read_tree(c.handle, expansion.handle, kExpansion, 1, "", 0);
                 },
                 [expansion_id](const Connection& c) {
                   dybench::old_expansion(c.mysql, expansion_id, kExpansion);
                 },
                 [expansion_id](const Connection& c) {
                   dybench::fewest_expansion(c.mysql, expansion_id, kExpansion);
                 },
                 [&f](const Connection& c) {
                   // Item -1 loads the whole tree, so that item 1 exists before the first measured
                   // call. The other operations have no such step and are warmed up by one plain
                   // module call.
                   f.read_tree(c.handle, expansion.handle, kExpansion, -1, "", 0);
                 }});
  all.push_back(
      {"branch/1000",
       [&f](const Connection& c) {
         f.branch(c.handle, "personmanage_sort", catbench::kBranchStart,
                  catbench::kBranchClassification);
       },
       [](const Connection& c) {
         dybench::old_branch(c.mysql, catbench::kBranchStart, catbench::kBranchClassification);
       },
       [](const Connection& c) {
         dybench::fewest_branch(c.mysql, catbench::kBranchStart, catbench::kBranchClassification);
       }});
  all.push_back({"config/fallback",
                 [config](const Connection& c) { config(c.handle, kConfigItem, "043"); },
                 [](const Connection& c) { dybench::old_config(c.mysql, kConfigItem, "043"); },
                 [](const Connection& c) { dybench::fewest_config(c.mysql, kConfigItem, "043"); }});
  return all;
}
