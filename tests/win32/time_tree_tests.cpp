// Time trees from a real table into the host's real tree view: the years of the data and the
// current year, with months and, when asked, days.
#include "groups.h"
#include "module.h"
#include "time_trees.h"

namespace wt {

void time_tree_group(Context& c) {
  Module m(c.module_path());
  const Exports e(m);
  SYSTEMTIME now{};
  GetLocalTime(&now);
  const int year = now.wYear;
  const scenarios::TimeImages images{4, 5, 6};
  for (const auto& k : scenarios::time_tree_cases()) {
    const std::string table = qn(k.table);
    c.db->exec("drop table if exists " + table);
    c.db->exec("create table " + table + " (`id` int auto_increment primary key, " + qn(k.column) +
               " " + k.column_type + ") default charset=gbk");
    for (const auto& v : k.values) {
      const std::string value =
          v.literal != nullptr ? v.literal : std::to_string(year + v.year_offset) + v.rest;
      c.db->exec("insert into " + table + " (" + qn(k.column) + ") values ('" + q(value) + "')");
    }
    c.host.put_marker();
    e.read_time_tree(c.db->handle(), c.host.tree_handle(), k.table, k.column, k.days_flag,
                     images.year, images.month, images.day);
    EXPECT_TRUE(same_tree(
        read_tree(c.host.tree()),
        scenarios::time_tree(year + k.first_offset, year + k.last_offset, k.days, images)))
        << k.what;
    EXPECT_TRUE(boxes_were(c, {})) << k.what;
    c.db->exec("drop table " + table);
  }
}

}  // namespace wt
