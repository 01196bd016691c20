#include "category/tree_loading.h"

#include "category/category_rows.h"
#include "category/service_messages.h"
#include "category/tree_items.h"
#include "db/query.h"
#include "host/brisem.h"

namespace category {
namespace {

// Stands under a category with sub-categories until its first expansion reads them.
constexpr char kPlaceholder[] = "数据读取中......";

// Inserts a loadable child under parent, with a placeholder when it has children of its own.
void insert_child(int32_t H, HTREEITEM parent, const ChildRow& child) {
  const CategoryRow& row = child.category;
  if (parent == nullptr || !row.loadable()) return;
  HTREEITEM item = insert_item(H, parent, row.name, row.icon, row.id, 0);
  if (item == nullptr) return;  // a null parent would put the placeholder at the top level
  if (child.has_children) insert_item(H, item, kPlaceholder, row.icon, 0, 0);
}

// The top two levels in one statement (top_two_levels_query). Its failure is the failure of the
// top-level read: the message and an empty tree. Before the levels were merged, a failed
// children read left only that top-level item without children, and a failed count only that
// placeholder out; both now fail with the whole statement, never separately.
void load_top_two_levels(int32_t C, int32_t H, const std::string& F, const std::string& R,
                         int32_t V) {
  const RedrawOff redraw(H);
  delete_all_items(H);
  db::QueryResult rows =
      db::query(C, top_two_levels_query(db::quoting_of(C), F, has_children_test(C)));
  if (rows.outcome == db::Outcome::failed) {
    show_query_error("查询语句执行失败。");
    return;
  }
  if (rows.outcome == db::Outcome::no_result) {
    show_query_error("获取查询记录集失败。");
    return;
  }
  if (rows.rows.empty()) return;

  HTREEITEM parent = TVI_ROOT;
  UINT top_state = TVIS_EXPANDED | TVIS_BOLD;
  if (!R.empty()) {
    parent = insert_item(H, TVI_ROOT, R, V, 0, TVIS_BOLD | TVIS_EXPANDED);
    if (parent == nullptr) return;
    top_state = TVIS_EXPANDED;  // the root item alone is bold
  }
  // A top-level row repeats once for each of its children; `id` is the table's primary key, so
  // a new id starts the next top-level category.
  HTREEITEM top_item = nullptr;
  bool first = true;
  int32_t top_id = 0;
  for (rows.rows.first(); rows.rows.at_row(); rows.rows.next()) {
    const CategoryRow top = read_category_row(rows.rows);
    if (first || top.id != top_id) {
      first = false;
      top_id = top.id;
      top_item =
          top.loadable() ? insert_item(H, parent, top.name, top.icon, top.id, top_state) : nullptr;
    }
    insert_child(H, top_item, read_second_row(rows.rows));
  }
}

// Replaces the children of item I by the category's children as they are now in the database,
// in one statement (children_of_id_query) for the id lookup, the children and whether each has
// children. Its failure leaves the item without children, as a failed lookup or children read
// did; a failed count, which before only left that placeholder out, now fails with it.
void expand_item(int32_t C, int32_t H, const std::string& F, int32_t I) {
  HTREEITEM item = 内部接口_取一索引项句柄(H, I);
  if (内部接口_是否已扩展(H, item)) return;
  const int32_t id = 内部接口_取项目数值(H, item);
  if (id <= 0) return;  // the root item, a placeholder, or no item at all

  const RedrawOff redraw(H);
  while (内部接口_是否有子(H, item) == 1) {
    // A child flag without a child that can be removed would otherwise never clear.
    HTREEITEM child = 内部接口_取第一子句柄(H, item);
    if (child == nullptr || !delete_item(H, child)) break;
  }
  db::QueryResult children =
      db::query(C, children_of_id_query(db::quoting_of(C), id, F, has_children_test(C)));
  if (children.outcome != db::Outcome::stored) return;
  for (children.rows.first(); children.rows.at_row(); children.rows.next()) {
    insert_child(H, item, read_child_row(children.rows));
  }
}

}  // namespace

void 外部接口_读类别到树(int32_t C, int32_t H, const std::string& F, int32_t I,
                         const std::string& R, int32_t V) {
  host::trace("001_043_2001_024", "外部接口_读类别到树");
  if (C == 0) return show_argument_error("MYSQL传递错误，不能为0，请联系管理员。");
  if (H == 0) return show_argument_error("树型视图传递错误，不能为0，请联系管理员。");
  if (F.empty()) return show_argument_error("分类项文本传递错误，不能为空，请联系管理员。");
  if (I < -1) return show_argument_error("项目索引传递错误，不能小于-1，请联系管理员。");
  if (I == -1) {
    load_top_two_levels(C, H, F, R, V);
  } else {
    expand_item(C, H, F, I);
  }
}

}  // namespace category
