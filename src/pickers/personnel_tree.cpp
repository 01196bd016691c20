#include "pickers/personnel_tree.h"

#include <string>
#include <vector>

#include "category/category_rows.h"
#include "category/table_facts.h"
#include "category/tree_items.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/statement_batches.h"
#include "db/statement_log.h"
#include "host/brisem.h"
#include "pickers/picker_session.h"
#include "platform/platform.h"

namespace pickers {
namespace {

// The children in the current classification of the category numbered N, in id order, each with
// whether it has children of its own there: the whole level tested in this one statement.
std::string children_in_classification(int32_t C, const std::string& N, 选择会话& 会话) {
  const category::ChildrenTest test{category::has_children_test(C), false, true};
  db::Sql sql(C);
  sql.lit("select c.*,");
  category::has_children_column(sql, 会话.全局_分类项, test);
  sql.lit(" from personmanage_sort c");
  category::join_children_pass(sql, 会话.全局_分类项, test);
  sql.lit(" where c.`上级编号`='")
      .q(N)
      .lit("' and c.`分类项`='")
      .q(会话.全局_分类项)
      .lit("' order by c.`id`");
  return sql.str();
}

// The "asdf" placeholder of an item whose children were tested by the statement that read it.
void add_placeholder(bool has_children, HTREEITEM J, int32_t H, const 选择会话& 会话) {
  host::trace("001_043_2001_005", 会话.全局_员工编号);
  if (has_children && J != nullptr) {
    category::insert_item(H, J, "asdf", category::kNoImage, category::kNoImage, 0, 0);
  }
}

struct Child {
  std::string name;
  int32_t id, icon;
  bool has_children;
};

// The children a level statement read.
std::vector<Child> children_read(db::QueryResult& found) {
  std::vector<Child> children;
  for (uint64_t i = 0; i < found.rows.row_count(); ++i, found.rows.next()) {
    children.push_back({found.rows.text("类别名称"), found.rows.integer("id"),
                        found.rows.integer("图标索引"), found.rows.integer("有下级") != 0});
  }
  return children;
}

void add_children(const std::vector<Child>& children, HTREEITEM I, int32_t H, 选择会话& 会话) {
  for (const Child& child : children) {
    HTREEITEM item =
        category::insert_item(H, I, child.name, child.icon, category::kNoImage, child.id, 0);
    add_placeholder(child.has_children, item, H, 会话);
  }
}

// The expansion's id lookup with the children in the classification it leads to, in one
// statement: the row of the id (its number, a NULL one read as '' as the lookup reads it back)
// joined to its children, with one row of NULLs where it has none and no row where the id is
// missing. Only where `id` is the table's key (one row for the id, as the lookup takes the
// first). False elsewhere and when the statement failed: the expansion then sends the lookup and
// the children statement as before.
bool expand_at_once(int32_t V, HTREEITEM I, int32_t H, 选择会话& 会话) {
  const int32_t C = 会话.全局_Mysql句柄;
  const std::string& F = 会话.全局_分类项;
  if (!category::table_facts(C, "personmanage_sort", db::runner_of(C)).keyed_by_id) {
    return false;
  }
  const category::ChildrenTest test{category::has_children_test(C), false, true};
  db::Sql sql(C);
  sql.lit("select c.*,");
  category::has_children_column(sql, F, test);
  sql.lit(" from (select `类别编号` from personmanage_sort where `id`='").num(V);
  sql.lit("') as s left join personmanage_sort c on c.`上级编号`=coalesce(s.`类别编号`,'') and ");
  sql.lit("c.`分类项`='").q(F).lit("'");
  category::join_children_pass(sql, F, test);
  sql.lit(" order by c.`id`");
  db::QueryResult found = db::logged_query(C, 会话.全局_员工编号, "personmanage_sort", sql.str());
  if (found.outcome != db::Outcome::stored) return false;
  if (!found.has_rows()) return true;  // no category of that id
  host::trace("001_043_2001_004", 会话.全局_员工编号);
  // The left join's one row without a child (`id` is the key: a child always has one).
  if (found.rows.row_count() == 1 && found.rows.text("id").empty()) {
    // The look for the item's own placeholder would find no children either.
    host::trace("001_043_2001_005", 会话.全局_员工编号);
    return true;
  }
  add_children(children_read(found), I, H, 会话);
  return true;
}

struct TopRow {
  int32_t id;
  bool has_children;
};

}  // namespace

void 子程序_读顶级分类(int32_t C, int32_t H, const std::string& F, 选择会话& 会话) {
  const auto& state = 会话;
  host::trace("001_043_2001_002", state.全局_员工编号);
  category::delete_all_items(H);
  // Always called for personmanage_sort, the table written here as it stands. No
  // classification condition on the children: a top-level item gets its placeholder from any
  // row that names it as the parent.
  const category::ChildrenTest test{category::has_children_test(C, true), true, true};
  db::Sql sql(C);
  sql.lit("select c.*,");
  category::has_children_column(sql, F, test);
  sql.lit(" from personmanage_sort c");
  category::join_children_pass(sql, F, test);
  sql.lit(" where c.`分类项` = '").q(F).lit("' and c.`上级编号`='0' ORDER BY c.`id`");
  std::vector<TopRow> rows;
  {
    db::QueryResult top = db::logged_query(C, state.全局_员工编号, "personmanage_sort", sql.str());
    if (top.outcome != db::Outcome::stored) return;
    for (uint64_t i = 0; i < top.rows.row_count(); ++i, top.rows.next()) {
      const int32_t id = top.rows.integer("id");
      category::insert_item(H, TVI_ROOT, top.rows.text("类别名称"), top.rows.integer("图标索引"),
                            category::kNoImage, id, 0);
      rows.push_back({id, top.rows.integer("有下级") != 0});
    }
  }
  // After all the top-level items, as each placeholder goes under the first item of its value.
  for (const TopRow& row : rows) {
    if (!row.has_children) continue;
    if (HTREEITEM item = category::find_value(H, row.id)) {
      category::insert_item(H, item, "正在读取....", category::kNoImage, category::kNoImage, 0, 0);
    }
  }
}

void 子程序_读省份(int32_t C, int32_t H) {
  // The smallest id of each name stands for the province: selecting the ungrouped id fails
  // under ONLY_FULL_GROUP_BY.
  db::Sql sql(C);
  // ORDER BY sorts by the alias, the smallest id: rows (3, X), (5, Y), (7, X) give X with value 3,
  // then Y with value 5.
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
  std::vector<Child> children;
  {
    db::QueryResult found =
        db::logged_query(C, state.全局_员工编号, "personmanage_sort", statement);
    if (found.outcome != db::Outcome::stored) return;
    children = children_read(found);
  }
  if (children.empty()) {
    子程序_加占位项(N, I, H, 会话);
    return;
  }
  add_children(children, I, H, 会话);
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
  if (expand_at_once(V, item, H, 会话)) return;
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
