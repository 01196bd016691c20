// 窗口_选择部门, the department picker of 外部接口_选择部门: the call's session and the window's
// handlers, a lazily loaded category tree whose chosen item is returned as "类别编号,类别名称",
// and its theme. The window's declaration is department_window.cpp.
#include "pickers/department_picker.h"

#include <string>

#include "category/category_exists.h"
#include "category/tree_items.h"
#include "category/tree_loading.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/statement_log.h"
#include "host/brisem.h"
#include "host/korlan.h"
#include "host/theme.h"
#include "host/tinsa.h"
#include "pickers/department_window.h"
#include "pickers/id_lists.h"
#include "pickers/picker_session.h"
#include "platform/ui/guarded.h"
#include "platform/ui/toolkit.h"
#include "state/module_state.h"
#include "texts/split.h"

namespace pickers {

ui::Handlers 窗口_选择部门_处理(选择会话& 会话);

void 子程序_界面色_选择部门(ui::Form& 窗口, 选择会话& 会话);

// Called as the last step of window creation, when the form exists and can take the background and
// button pictures.
void 子程序_界面色_选择部门(ui::Form& 窗口, 选择会话& 会话) {
  host::trace("001_043_2005_002", 会话.全局_员工编号);
  host::设窗口背景色(窗口, 窗口_选择部门());
  host::子程序_设按钮图片(窗口, "超级按钮_取消", 9, 10, 11, 会话.全局_员工编号);
  host::子程序_设按钮图片(窗口, "超级按钮_确定", 18, 19, 20, 会话.全局_员工编号);
}

namespace {

constexpr const char* kTree = "树型框_部门";

void 窗口创建(ui::Form& form, 选择会话& 会话) {
  const auto& s = 会话;
  host::trace("001_043_2005_001", s.全局_员工编号);
  form.set_caption(s.全局_窗口标题);
  form.set_image_list(kTree, host::外部接口_界面色_取树型框小图片图片组());
  form.set_text("标签1", s.全局_窗口标题 + ":");
  const int32_t H = form.handle(kTree);
  // Fills the tree before an item is selected; the selection below needs the loaded items.
  category::外部接口_读类别到树(s.全局_Mysql句柄, H, s.全局_分类项, -1, "", 0);
  // With fewer than two items the window opens with nothing selected.
  if (HTREEITEM second = category::item_at(H, 1)) category::select_item(H, second);
  子程序_界面色_选择部门(form, 会话);
}

// Loads the children of one item when it is about to open, so branches never opened cost no query
// here.
void 展开(ui::Form& form, int32_t index, 选择会话& 会话) {
  const auto& s = 会话;
  host::trace("001_043_2005_003", s.全局_员工编号);
  category::外部接口_读类别到树(s.全局_Mysql句柄, form.handle(kTree), s.全局_分类项, index, "", 0);
}

void 确定(ui::Form& form, 选择会话& 会话) {
  auto& s = 会话;
  const int32_t C = s.全局_Mysql句柄;
  host::trace("001_043_2005_004", s.全局_员工编号);
  const int32_t H = form.handle(kTree);
  HTREEITEM item = category::selected_item(H);
  if (item == nullptr) {
    host::外部接口_信息框(C, "001_043_00044", "");
    return;
  }
  if (!s.全局_允许顶级 && category::parent_item(H, item) == nullptr) return;
  const int32_t V = category::item_value(H, item);
  if (!category::子程序_类别是否存在(s.全局_Mysql句柄, s.全局_员工编号, V)) {
    host::外部接口_信息框(C, "001_043_00045", "");
    return;
  }
  if (V <= 0) return;
  s.全局_部门结果.clear();
  db::Sql sql(C);
  sql.lit("select `类别编号`,`id` ,`类别名称` from personmanage_sort where `id`='")
      .num(V)
      .lit("'and `分类项`='")
      .q(s.全局_分类项)
      .lit("' order by `id`");
  const db::QueryResult found =
      db::logged_query(C, s.全局_员工编号, "personmanage_sort", sql.str());
  if (!found.has_rows()) {
    host::外部接口_信息框(C, "001_043_00045", "");
    return;
  }
  s.全局_部门结果 = found.rows.text("类别编号") + "," + found.rows.text("类别名称");
  form.close();
}

// Clears the result before closing, so the caller receives an empty string.
void 取消(ui::Form& form, 选择会话& 会话) {
  auto& s = 会话;
  host::trace("001_043_2005_005", s.全局_员工编号);
  s.全局_部门结果.clear();
  form.close();
}

// A double click on the tree acts as 确定.
void 双击(ui::Form& form, 选择会话& 会话) {
  host::trace("001_043_2005_006", 会话.全局_员工编号);
  确定(form, 会话);
}

}  // namespace

ui::Handlers 窗口_选择部门_处理(选择会话& 会话) {
  using ui::Event;
  ui::Handlers handlers;
  handlers.on(Event::created, ui::bound(窗口创建, 会话));
  handlers.on(kTree, Event::item_expanding, ui::bound(展开, 会话));
  handlers.on(kTree, Event::double_clicked, ui::bound(双击, 会话));
  handlers.on("超级按钮_确定", Event::clicked, ui::bound(确定, 会话));
  handlers.on("超级按钮_取消", Event::clicked, ui::bound(取消, 会话));
  return handlers;
}

std::string 外部接口_选择部门(int32_t 参数_句柄, const std::string& 参数_分类项,
                              const std::string& 参数_窗口标题) {
  // The connection is taken over only after the checks: their messages go to the previous one.
  if (参数_句柄 == 0) {
    host::外部接口_信息框(module_state::当前连接(), "001_043_00001", "");
    return {};
  }
  if (参数_分类项.empty()) {
    host::外部接口_信息框(module_state::当前连接(), "001_043_00043", "");
    return {};
  }
  // This call's own session; the picker reports for the module's current employee.
  选择会话 s;
  s.全局_员工编号 = module_state::接管(参数_句柄);
  // "classification,anything" shows the classification and refuses its top-level categories.
  const 编号列表 parts = texts::拆分(参数_分类项, ',', texts::空项::保留);
  s.全局_允许顶级 = parts.size() != 2;
  s.全局_分类项 = parts.size() == 2 ? parts[0] : 参数_分类项;
  s.全局_窗口标题 = 参数_窗口标题;
  s.全局_Mysql句柄 = 参数_句柄;
  ui::run_modal(窗口_选择部门(), 窗口_选择部门_处理(s));
  return s.全局_部门结果;
}

}  // namespace pickers
