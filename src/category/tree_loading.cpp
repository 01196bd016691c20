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

// Inserts the loadable children of category number N under parent, in id order, each with a
// placeholder when it has children of its own: one statement for the level, one count a child.
void load_children(int32_t C, const db::Quoting& quoting, int32_t H, HTREEITEM parent,
                   const std::string& N, const std::string& F) {
  db::QueryResult children = db::query(C, children_query(quoting, N, F));
  if (children.outcome != db::Outcome::stored) return;
  for (children.rows.first(); children.rows.at_row(); children.rows.next()) {
    const CategoryRow row = read_category_row(children.rows);
    if (!row.loadable()) continue;
    HTREEITEM item = insert_item(H, parent, row.name, row.icon, row.id, 0);
    if (item == nullptr) continue;  // a null parent would put the placeholder at the top level
    if (child_count(C, quoting, row.number, F) >= 1) {
      insert_item(H, item, kPlaceholder, row.icon, 0, 0);
    }
  }
}

void load_top_two_levels(int32_t C, int32_t H, const std::string& F, const std::string& R,
                         int32_t V) {
  const RedrawOff redraw(H);
  delete_all_items(H);
  const db::Quoting quoting = db::quoting_of(C);
  db::QueryResult top = db::query(C, children_query(quoting, "0", F));
  if (top.outcome == db::Outcome::failed) {
    show_query_error("查询语句执行失败。");
    return;
  }
  if (top.outcome == db::Outcome::no_result) {
    show_query_error("获取查询记录集失败。");
    return;
  }
  if (top.rows.empty()) return;

  HTREEITEM parent = TVI_ROOT;
  UINT top_state = TVIS_EXPANDED | TVIS_BOLD;
  if (!R.empty()) {
    parent = insert_item(H, TVI_ROOT, R, V, 0, TVIS_BOLD | TVIS_EXPANDED);
    if (parent == nullptr) return;
    top_state = TVIS_EXPANDED;  // the root item alone is bold
  }
  for (top.rows.first(); top.rows.at_row(); top.rows.next()) {
    const CategoryRow row = read_category_row(top.rows);
    if (!row.loadable()) continue;
    HTREEITEM item = insert_item(H, parent, row.name, row.icon, row.id, top_state);
    if (item != nullptr) load_children(C, quoting, H, item, row.number, F);
  }
}

// Replaces the children of item I by the category's children as they are now in the database.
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
  std::string number;
  {
    db::QueryResult found = db::query(C, id_lookup(id));
    if (!found.has_rows()) return;
    number = found.rows.text("类别编号");
  }
  if (number.empty()) return;
  load_children(C, db::quoting_of(C), H, item, number, F);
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
