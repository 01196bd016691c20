// 子程序_读配置项列表: the items of the selected configuration category and its branch.
#include "category/category_lookup.h"
#include "category/tree_items.h"
#include "config/config_session.h"
#include "config/manager_routines.h"
#include "config/manager_window.h"
#include "db/query.h"
#include "db/sql.h"
#include "host/korlan.h"
#include "pager/pager_objects.h"
#include "texts/split.h"

namespace config {

// Joins one equality test per number with "or", so the numbers 01 and 0102 give two tests and a
// row filed under either one matches.
std::string 子程序_配置项列表语句(int32_t 连接, const std::vector<std::string>& 类别编号) {
  db::Sql sql(连接);
  sql.lit("select * from pz where ");
  // A condition that is false for any row keeps the statement valid; stopping after "where " would
  // be a syntax error.
  if (类别编号.empty()) return sql.lit("1=0").str();
  for (size_t i = 0; i < 类别编号.size(); ++i) {
    if (i > 0) sql.lit(" or ");
    sql.lit("`类别编号`='").q(类别编号[i]).lit("'");
  }
  return sql.str();
}

// Goes from the selected item's row id to its category number, then to the numbers of the whole
// branch, and hands the resulting statement to the pager. A failed lookup and a missing row share
// one message; an empty number has its own.
void 子程序_读配置项列表(ui::Form& 窗口) {
  const 配置会话& state = 会话();
  const int32_t c = state.全局_Mysql句柄;
  const int32_t K =
      category::item_value(窗口.handle(kTree), category::selected_item(窗口.handle(kTree)));

  db::Sql lookup(c);
  lookup.lit("select `类别编号`,`id` from personmanage_sort where `id`=").num(K);
  std::string number;
  {
    db::QueryResult r = db::query(c, lookup.str());
    if (!r.has_rows()) {
      host::外部接口_信息框(c, "001_043_00010", host::外部接口_取mysql错误(c));
      return;
    }
    number = r.rows.text("类别编号");
  }
  if (number.empty()) {
    host::外部接口_信息框(c, "001_043_00011", "");
    return;
  }

  const std::string branch =
      category::外部接口_取类别编号(c, "personmanage_sort", number, kConfigClassification);
  const std::string statement =
      子程序_配置项列表语句(c, texts::拆分(branch, ',', texts::空项::略去));
  if (pager::类_分页* p = 会话().分页.get()) {
    p->方法_查询(c, state.全局_配置方案编号, statement, 1, state.全局_员工编号);
  }
}

}  // namespace config
