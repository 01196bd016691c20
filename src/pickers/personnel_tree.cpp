#include "pickers/personnel_tree.h"

#include <string>
#include <vector>

#include "category/tree_items.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/statement_log.h"
#include "host/brisem.h"
#include "pickers/picker_session.h"
#include "platform/platform.h"

namespace pickers {
namespace {

std::string children_in_classification(int32_t C, const std::string& N, 选择会话& 会话) {
  db::Sql sql(C);
  sql.lit("select * from personmanage_sort where `上级编号`='")
      .q(N)
      .lit("' and `分类项`='")
      .q(会话.全局_分类项)
      .lit("' order by `id`");
  return sql.str();
}

struct TopRow {
  int32_t id;
  std::string number;
};

}  // namespace

void 子程序_读顶级分类(int32_t C, int32_t H, const std::string& F, 选择会话& 会话) {
  const auto& state = 会话;
  host::trace("001_043_2001_002", state.全局_员工编号);
  category::delete_all_items(H);
  // Always called for personmanage_sort, the table written here as it stands.
  db::Sql sql(C);
  sql.lit("select * from personmanage_sort where `分类项` = '")
      .q(F)
      .lit("'and `上级编号`='0' ORDER BY `id`");
  std::vector<TopRow> rows;
  {
    db::QueryResult top = db::logged_query(C, state.全局_员工编号, "personmanage_sort", sql.str());
    if (top.outcome != db::Outcome::stored) return;
    for (uint64_t i = 0; i < top.rows.row_count(); ++i, top.rows.next()) {
      const int32_t id = top.rows.integer("id");
      category::insert_item(H, TVI_ROOT, top.rows.text("类别名称"), top.rows.integer("图标索引"),
                            category::kNoImage, id, 0);
      rows.push_back({id, top.rows.text("类别编号")});
    }
  }
  for (const TopRow& row : rows) {
    // No classification condition here: a top-level item gets its placeholder from any row that
    // names it as the parent.
    db::Sql children(C);
    children.lit("select * from personmanage_sort where `上级编号`='")
        .q(row.number)
        .lit("' ORDER BY `id`");
    const db::QueryResult found = db::query(C, children.str());
    if (found.outcome == db::Outcome::failed) continue;
    db::log_statement(C, state.全局_员工编号, "personmanage_sort", children.str());
    if (!found.has_rows()) continue;
    if (HTREEITEM item = category::find_value(H, row.id)) {
      category::insert_item(H, item, "正在读取....", category::kNoImage, category::kNoImage, 0, 0);
    }
  }
}

void 子程序_读省份(int32_t C, int32_t H) {
  // The smallest id of each name stands for the province: selecting the ungrouped id fails
  // under ONLY_FULL_GROUP_BY.
  db::Sql sql(C);
  sql.lit("select `省名`,min(`id`) as `id` from dq_type GROUP BY `省名` ORDER BY `id`");
  db::QueryResult provinces = db::query(C, sql.str());
  if (provinces.outcome != db::Outcome::stored) return;
  for (uint64_t i = 0; i < provinces.rows.row_count(); ++i, provinces.rows.next()) {
    category::insert_item(H, TVI_ROOT, provinces.rows.text("省名"), category::kNoImage,
                          category::kNoImage, provinces.rows.integer("id"), 0);
  }
}

void 子程序_读下级分类(const std::string& N, HTREEITEM I, int32_t H, 选择会话& 会话) {
  const auto& state = 会话;
  const int32_t C = state.全局_Mysql句柄;
  host::trace("001_043_2001_004", state.全局_员工编号);
  const std::string statement = children_in_classification(C, N, 会话);
  struct Child {
    std::string number, name;
    int32_t id, icon;
  };
  std::vector<Child> children;
  {
    db::QueryResult found =
        db::logged_query(C, state.全局_员工编号, "personmanage_sort", statement);
    if (found.outcome != db::Outcome::stored) return;
    for (uint64_t i = 0; i < found.rows.row_count(); ++i, found.rows.next()) {
      children.push_back({found.rows.text("类别编号"), found.rows.text("类别名称"),
                          found.rows.integer("id"), found.rows.integer("图标索引")});
    }
  }
  if (children.empty()) {
    子程序_加占位项(N, I, H, 会话);
    return;
  }
  for (const Child& child : children) {
    HTREEITEM item =
        category::insert_item(H, I, child.name, child.icon, category::kNoImage, child.id, 0);
    子程序_加占位项(child.number, item, H, 会话);
  }
}

void 子程序_加占位项(const std::string& N, HTREEITEM J, int32_t H, 选择会话& 会话) {
  const auto& state = 会话;
  const int32_t C = state.全局_Mysql句柄;
  host::trace("001_043_2001_005", state.全局_员工编号);
  const std::string statement = children_in_classification(C, N, 会话);
  if (db::logged_query(C, state.全局_员工编号, "personmanage_sort", statement).has_rows() &&
      J != nullptr) {
    category::insert_item(H, J, "asdf", category::kNoImage, category::kNoImage, 0, 0);
  }
}

void 展开项目(int32_t H, int32_t I, 选择会话& 会话) {
  const auto& state = 会话;
  const int32_t C = state.全局_Mysql句柄;
  host::trace("001_043_2002_003", state.全局_员工编号);
  HTREEITEM item = category::item_at(H, I);
  if (category::first_child(H, item) == nullptr) return;
  for (int32_t bound = category::item_count(H); bound > 0; --bound) {
    HTREEITEM child = category::first_child(H, item);
    if (child == nullptr) break;
    category::delete_item(H, child);
  }
  const int32_t V = category::item_value(H, item);
  if (V <= 0) return;
  db::Sql sql(C);
  sql.lit("select `类别编号`,`id` from personmanage_sort where `id`='")
      .num(V)
      .lit("' order by `id`");
  const db::QueryResult found =
      db::logged_query(C, state.全局_员工编号, "personmanage_sort", sql.str());
  if (found.outcome == db::Outcome::failed) {
    platform::message_box(db::client_error(C).c_str(), "", MB_OK);
    return;
  }
  if (!found.has_rows()) return;
  子程序_读下级分类(found.rows.text("类别编号"), item, H, 会话);
}

}  // namespace pickers
