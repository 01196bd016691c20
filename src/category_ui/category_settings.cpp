// 窗口_类别设置, the category settings window of 外部接口_类别设置: the call's session, the
// window's handlers and its commands (新建, 修改, 删除, and the pick of select mode). The window's
// declaration is settings_window.cpp; 新建 and 修改 open the edit dialog (edit_dialog.cpp), 删除
// the deletion (category_deletion.cpp).
#include "category_ui/category_settings.h"

#include <cstdint>

#include "category/category_exists.h"
#include "category/tree_items.h"
#include "category/tree_loading.h"
#include "category_ui/category_deletion.h"
#include "category_ui/category_state.h"
#include "category_ui/edit_dialog.h"
#include "category_ui/edit_window.h"
#include "category_ui/settings_window.h"
#include "category_ui/window_themes.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/statement_log.h"
#include "host/korlan.h"
#include "host/tinsa.h"
#include "platform/platform.h"
#include "platform/ui/guarded.h"
#include "platform/ui/toolkit.h"
#include "state/module_state.h"

namespace category_ui {

// Every handler of the window, each guarded.
ui::Handlers 窗口_类别设置_处理(类别会话& 会话);

void 窗口_类别设置_创建完毕(ui::Form& 窗口, 类别会话& 会话);
// Empties the deletion lists; the window then closes.
void 窗口_类别设置_可否被关闭(ui::Form& 窗口, 类别会话& 会话);
void 窗口_类别设置_将被销毁(ui::Form& 窗口, 类别会话& 会话);
// Select mode: returns "类别编号,类别名称" of the double-clicked (selected) category.
void 树型框_类别_被双击(ui::Form& 窗口, 类别会话& 会话);
void 超级按钮_新建_被单击(ui::Form& 窗口, 类别会话& 会话);
void 超级按钮_修改_被单击(ui::Form& 窗口, 类别会话& 会话);
void 超级按钮_删除_被单击(ui::Form& 窗口, 类别会话& 会话);

// Refills the window's tree: -1 from the top level, an item index for that item's children.
void 子程序_填充类别树(ui::Form& 窗口, int32_t 项目索引, 类别会话& 会话);

ui::Handlers 窗口_类别设置_处理(类别会话& 会话) {
  ui::Handlers h;
  h.on(ui::Event::created, ui::bound(窗口_类别设置_创建完毕, 会话));
  h.on(ui::Event::close_request, ui::bound(窗口_类别设置_可否被关闭, 会话));
  h.on(ui::Event::destroyed, ui::bound(窗口_类别设置_将被销毁, 会话));
  h.on(kCategoryTree, ui::Event::item_expanding, ui::bound(子程序_填充类别树, 会话));
  h.on(kCategoryTree, ui::Event::double_clicked, ui::bound(树型框_类别_被双击, 会话));
  h.on("超级按钮_新建", ui::Event::clicked, ui::bound(超级按钮_新建_被单击, 会话));
  h.on("超级按钮_修改", ui::Event::clicked, ui::bound(超级按钮_修改_被单击, 会话));
  h.on("超级按钮_删除", ui::Event::clicked, ui::bound(超级按钮_删除_被单击, 会话));
  return h;
}

void 子程序_填充类别树(ui::Form& 窗口, int32_t 项目索引, 类别会话& 会话) {
  category::外部接口_读类别到树(会话.参数.参数_句柄, 窗口.handle(kCategoryTree),
                                会话.参数.参数_分类项, 项目索引, "", 0);
}

void 窗口_类别设置_创建完毕(ui::Form& 窗口, 类别会话& 会话) {
  报告("001_043_2003_001", 会话);
  // The handle 外部接口_返回句柄 gives while this window is open; the caller's comes back at its
  // end (a nested window closing leaves the outer one's button reachable).
  会话.删除按钮.emplace(窗口.handle("超级按钮_删除"));
  窗口.set_image_list(kCategoryTree, host::外部接口_界面色_取树型框小图片图片组());
  子程序_填充类别树(窗口, -1, 会话);
  窗口.set_caption(会话.参数.参数_窗口标题);
  窗口.set_text("标签1", 会话.参数.参数_标签标题);
  窗口.focus(kCategoryTree);
  子程序_界面色_类别设置(窗口, 会话);
}

void 窗口_类别设置_可否被关闭(ui::Form&, 类别会话& 会话) {
  报告("001_043_2003_010", 会话);
  会话.删除类别.全局_类别编号列表.clear();
  会话.删除类别.全局_关联记录列表.clear();
}

void 窗口_类别设置_将被销毁(ui::Form&, 类别会话& 会话) {
  会话.全局_权限文本.clear();
  会话.删除按钮.reset();
}

namespace {

bool 有权限(const char* code, 类别会话& 会话) {
  if (host::外部接口_是否有某权限(会话.全局_权限文本, code)) return true;
  host::外部接口_信息框(会话.参数.参数_句柄, "001_005_00008", "");
  return false;
}

// Opens the edit dialog for the selected item in the given mode, then refills the tree.
void 编辑选中项(ui::Form& 窗口, int32_t mode, 类别会话& 会话) {
  const int32_t tree = 窗口.handle(kCategoryTree);
  HTREEITEM item = category::selected_item(tree);
  if (item == nullptr) {
    host::外部接口_信息框(会话.参数.参数_句柄, "001_043_00025", "");
    return;
  }
  auto& state = 会话;
  (mode == 1 ? state.全局_父类别id : state.全局_类别id) = category::item_value(tree, item);
  state.全局_编辑方式 = mode;
  ui::run_modal(窗口_类别编辑(), 窗口_类别编辑_处理(会话));
  子程序_填充类别树(窗口, -1, 会话);
}

}  // namespace

void 树型框_类别_被双击(ui::Form& 窗口, 类别会话& 会话) {
  报告("001_043_2003_009", 会话);
  const int32_t tree = 窗口.handle(kCategoryTree);
  HTREEITEM item = category::selected_item(tree);
  // Top-level categories are no picks, and neither is an empty selection.
  if (!会话.选择模式 || item == nullptr || category::parent_item(tree, item) == nullptr) return;
  会话.全局_选择结果.clear();
  const int32_t id = category::item_value(tree, item);
  if (id <= 0) return;
  if (!category::子程序_类别是否存在(会话.参数.参数_句柄, 会话.参数.参数_员工编号, id)) {
    platform::message_box("该记录已被其它人员删除", "", MB_ICONERROR);
    return;
  }
  const int32_t connection = 会话.参数.参数_句柄;
  db::Sql sql(connection);
  sql.lit("select `类别编号`,`id` ,`类别名称` from personmanage_sort where `id`='")
      .num(id)
      .lit("'and `分类项`='")
      .q(会话.参数.参数_分类项)
      .lit("' order by `id`");
  db::QueryResult found =
      db::logged_query(connection, 会话.参数.参数_员工编号, "personmanage_sort", sql.str());
  if (found.outcome == db::Outcome::failed) {
    platform::message_box(db::client_error(connection).c_str(), "", MB_OK);
    return;
  }
  if (!found.has_rows()) {
    platform::message_box("查询失败", "", MB_ICONERROR);
    return;
  }
  会话.全局_选择结果 = found.rows.text("类别编号") + "," + found.rows.text("类别名称");
  窗口.close();
}

void 超级按钮_新建_被单击(ui::Form& 窗口, 类别会话& 会话) {
  报告("001_043_2003_003", 会话);
  if (有权限("50", 会话)) 编辑选中项(窗口, 1, 会话);
}

void 超级按钮_修改_被单击(ui::Form& 窗口, 类别会话& 会话) {
  报告("001_043_2003_004", 会话);
  if (有权限("51", 会话)) 编辑选中项(窗口, 2, 会话);
}

void 超级按钮_删除_被单击(ui::Form& 窗口, 类别会话& 会话) {
  报告("001_043_2003_006", 会话);
  if (!有权限("52", 会话)) return;
  const int32_t tree = 窗口.handle(kCategoryTree);
  HTREEITEM item = category::selected_item(tree);
  // Top-level categories are not deleted here.
  if (item == nullptr || category::parent_item(tree, item) == nullptr) {
    host::外部接口_信息框(会话.参数.参数_句柄, "001_043_00035", "");
    窗口.focus(kCategoryTree);
    return;
  }
  子程序_删除类别(category::item_value(tree, item), tree, 会话);
  子程序_填充类别树(窗口, -1, 会话);
}

std::string 外部接口_类别设置(const 类别设置参数& 参数_) {
  if (参数_.参数_句柄 == 0) {
    host::外部接口_信息框(0, "001_002_00001", "");
    return {};
  }
  if (参数_.参数_员工编号.empty()) {
    host::外部接口_信息框(参数_.参数_句柄, "001_002_00002", "");
    return {};
  }
  module_state::接管(参数_.参数_句柄, 参数_.参数_员工编号);

  // This call's own session: a window that opened this one keeps its own.
  类别会话 session;
  session.参数 = 参数_;
  if (session.参数.参数_类别编号.empty() || session.参数.参数_类别编号.back() != '_') {
    session.参数.参数_类别编号 += "_";
  }
  session.选择模式 = 参数_.参数_是否选择;
  session.全局_权限文本 =
      host::外部接口_取权限(参数_.参数_句柄, 参数_.参数_员工编号, 参数_.参数_菜单编号);
  ui::run_modal(窗口_类别设置(), 窗口_类别设置_处理(session));
  return session.全局_选择结果;
}

}  // namespace category_ui
