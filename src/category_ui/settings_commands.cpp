// 窗口_类别设置: the pick of select mode and the 新建, 修改 and 删除 buttons.
#include "category/category_exists.h"
#include "category/tree_items.h"
#include "category_ui/category_deletion.h"
#include "category_ui/category_state.h"
#include "category_ui/edit_handlers.h"
#include "category_ui/edit_window.h"
#include "category_ui/settings_handlers.h"
#include "category_ui/settings_window.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/statement_log.h"
#include "host/korlan.h"
#include "platform/platform.h"

namespace category_ui {
namespace {

// Shows the refusal itself, so a caller only has to return on false.
bool 有权限(const char* code) {
  if (host::外部接口_是否有某权限(设置状态().全局_权限文本, code)) return true;
  host::外部接口_信息框(当前连接(), "001_005_00008", "");
  return false;
}

// Opens the edit dialog for the selected item in the given mode, then refills the tree.
void 编辑选中项(ui::Form& 窗口, int32_t mode) {
  const int32_t tree = 窗口.handle(kCategoryTree);
  HTREEITEM item = category::selected_item(tree);
  if (item == nullptr) {
    host::外部接口_信息框(当前连接(), "001_043_00025", "");
    return;
  }
  // The selected item becomes the parent in mode 1 and the edited row in mode 2. Id and mode must
  // be set before run_modal, because the dialog works from them.
  auto& state = 设置状态();
  (mode == 1 ? state.全局_父类别id : state.全局_类别id) = category::item_value(tree, item);
  state.全局_编辑方式 = mode;
  ui::run_modal(窗口_类别编辑(), 窗口_类别编辑_处理());
  // Refilled from the top level after the dialog closes, whether or not anything was saved, since
  // its result is not looked at here.
  子程序_填充类别树(窗口, -1);
}

}  // namespace

void 树型框_类别_被双击(ui::Form& 窗口) {
  报告("001_043_2003_009");
  const int32_t tree = 窗口.handle(kCategoryTree);
  HTREEITEM item = category::selected_item(tree);
  // Top-level categories are no picks, and neither is an empty selection.
  if (!设置状态().选择模式 || item == nullptr || category::parent_item(tree, item) == nullptr)
    return;
  // Emptied before the checks, so that a pick that fails further down leaves no earlier result
  // behind.
  设置状态().全局_选择结果.clear();
  const int32_t id = category::item_value(tree, item);
  if (id <= 0) return;
  // The tree shows the rows as they were when it was filled; another user may have deleted this
  // one since.
  if (!category::子程序_类别是否存在(当前连接(), 当前员工(), id)) {
    platform::message_box("该记录已被其它人员删除", "", MB_ICONERROR);
    return;
  }
  const int32_t connection = 当前连接();
  // Number and name are read afresh from the table instead of from the item's caption, and the row
  // must also belong to the current classification.
  db::Sql sql(connection);
  sql.lit("select `类别编号`,`id` ,`类别名称` from personmanage_sort where `id`='")
      .num(id)
      .lit("'and `分类项`='")
      .q(当前分类项())
      .lit("' order by `id`");
  db::log_statement(connection, 当前员工(), "personmanage_sort", sql.str());
  db::QueryResult found = db::query(connection, sql.str());
  // A failed statement shows the client's error text, while a statement that ran but found nothing
  // gets the fixed message below.
  if (found.outcome == db::Outcome::failed) {
    platform::message_box(db::client_error(connection).c_str(), "", MB_OK);
    return;
  }
  if (!found.has_rows()) {
    platform::message_box("查询失败", "", MB_ICONERROR);
    return;
  }
  // Number 12_7 with name Travel gives "12_7,Travel". The window closes only once this result is
  // set; the early returns leave it open for another pick.
  设置状态().全局_选择结果 = found.rows.text("类别编号") + "," + found.rows.text("类别名称");
  窗口.close();
}

void 超级按钮_新建_被单击(ui::Form& 窗口) {
  报告("001_043_2003_003");
  if (有权限("50")) 编辑选中项(窗口, 1);
}

void 超级按钮_修改_被单击(ui::Form& 窗口) {
  报告("001_043_2003_004");
  if (有权限("51")) 编辑选中项(窗口, 2);
}

void 超级按钮_删除_被单击(ui::Form& 窗口) {
  报告("001_043_2003_006");
  // The permission comes first, so a user without it gets the refusal whatever is selected.
  if (!有权限("52")) return;
  const int32_t tree = 窗口.handle(kCategoryTree);
  HTREEITEM item = category::selected_item(tree);
  // Top-level categories are not deleted here.
  if (item == nullptr || category::parent_item(tree, item) == nullptr) {
    host::外部接口_信息框(当前连接(), "001_043_00035", "");
    窗口.focus(kCategoryTree);
    return;
  }
  // The item's value is the row id to delete. The refill follows in any case, so the tree matches
  // the table even if nothing was deleted.
  子程序_删除类别(category::item_value(tree, item), tree);
  子程序_填充类别树(窗口, -1);
}

}  // namespace category_ui
