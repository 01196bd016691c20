// Order deletion across the order tables and two tables of the host, on the real database.
#include <algorithm>

#include "groups.h"
#include "module.h"
#include "order_deletion.h"

namespace wt {
namespace {

constexpr const char* kDetailTables[] = {"jxc_dd_js", "jxc_dd_tp", "jxc_dd_wd"};

// Puts the order tables and both host tables back to the same rows, so that no case sees the
// deletions of an earlier one. Each fixture order becomes four rows here: one in each detail table
// and one in jxc_zb.
void load_orders(const Database& db) {
  for (const char* t : kDetailTables) db.exec(std::string("delete from ") + t);
  db.exec("delete from jxc_zb");
  for (const auto& o : scenarios::fixture_orders()) {
    for (const char* t : kDetailTables) {
      db.exec(std::string("insert into ") + t + " (`模块号`,`单号`) values ('" + q(o.module) +
              "','" + q(o.order) + "')");
    }
    // jxc_zb keeps the order number in 订单号, where the detail tables use 单号; this is why remaining
    // takes the column as a parameter.
    db.exec("insert into jxc_zb (`类别`,`模块号`,`订单号`) values ('收据','" + q(o.module) + "','" +
            q(o.order) + "')");
  }
  // The host tables have no module column, so their rows are told apart by order number alone.
  for (const char* t : {scenarios::kHostOrders, scenarios::kHostOrderRows}) {
    db.exec(std::string("delete from ") + qn(t));
    for (const auto& o : scenarios::fixture_host_orders()) {
      db.exec("insert into " + qn(t) + " (" + qn(scenarios::kOrderColumn) + ") values ('" + q(o) +
              "')");
    }
  }
}

// Joins module and order into one string, so module 043 with order DD1 reads 043/DD1. The query
// asks for no order, so the rows are sorted here and the expected lists must be sorted the same
// way.
std::vector<std::string> remaining(const Database& db, const std::string& table,
                                   const std::string& order_column) {
  auto rows = db.column("select concat(`模块号`,'/'," + qn(order_column) + ") from " + table);
  std::sort(rows.begin(), rows.end());
  return rows;
}

std::vector<std::string> remaining_host(const Database& db, const char* table) {
  auto rows = db.column("select " + qn(scenarios::kOrderColumn) + " from " + qn(table));
  std::sort(rows.begin(), rows.end());
  return rows;
}

std::string listed(const std::vector<std::string>& rows) {
  std::string out;
  for (const auto& r : rows) out += " " + shown(r);
  return out.empty() ? " (none)" : out;
}

}  // namespace

void order_deletion_group(Context& c) {
  for (const char* t : {scenarios::kHostOrders, scenarios::kHostOrderRows}) {
    // A run that stopped early can leave these tables behind, and create table would then fail.
    c.db->exec(std::string("drop table if exists ") + qn(t));
    c.db->exec("create table " + qn(t) + " (`id` int auto_increment primary key, " +
               qn(scenarios::kOrderColumn) + " varchar(60)) default charset=gbk");
  }
  Module m(c.module_path());
  const Exports e(m);
  for (const auto& k : scenarios::order_deletion_cases()) {
    load_orders(*c.db);
    const int32_t result =
        e.delete_order(c.db->handle(), k.module, scenarios::kHostOrders, scenarios::kOrderColumn,
                       k.detail_table, scenarios::kOrderColumn, k.order);
    EXPECT_EQ(result, k.result ? 1 : 0) << std::string(k.what) + ": result";
    for (const char* t : kDetailTables) {
      const auto rows = remaining(*c.db, t, "单号");
      EXPECT_TRUE(rows == k.details) << std::string(k.what) + ": " + t + " keeps" + listed(rows);
    }
    const auto masters = remaining(*c.db, "jxc_zb", "订单号");
    EXPECT_TRUE(masters == k.masters) << std::string(k.what) + ": jxc_zb keeps" + listed(masters);
    for (const char* t : {scenarios::kHostOrders, scenarios::kHostOrderRows}) {
      const auto rows = remaining_host(*c.db, t);
      EXPECT_TRUE(rows == k.host_rows) << std::string(k.what) + ": " + t + " keeps" + listed(rows);
    }
  }
  load_orders(*c.db);
  EXPECT_EQ(e.delete_order(0, "043", scenarios::kHostOrders, scenarios::kOrderColumn,
                           scenarios::kHostOrderRows, scenarios::kOrderColumn, "DD1"),
            0)
      << "connection 0";
  // load_orders puts one row per fixture order into this table, so the expected 3 is the full
  // fixture.
  EXPECT_EQ(static_cast<long long>(remaining(*c.db, "jxc_dd_js", "单号").size()), 3)
      << "connection 0 deletes nothing";
  EXPECT_TRUE(boxes_were(c, {})) << "order deletion";
  // Only the two tables created by this group are dropped; the order tables keep the rows of the
  // last load.
  for (const char* t : {scenarios::kHostOrders, scenarios::kHostOrderRows}) {
    c.db->exec(std::string("drop table ") + qn(t));
  }
}

}  // namespace wt
