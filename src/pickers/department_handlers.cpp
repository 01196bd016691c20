/*
 * Runs the department window on the shared session that 会话() returns. Creation loads the tree's
 * first level, expanding an item loads more, and confirming checks the selected category against
 * the database before storing its code and name. The result travels back through 全局_部门结果, which
 * cancelling empties. The session must be filled before the window is created, since the caption,
 * the classification and the connection all come from it.
 */
#include "pickers/department_handlers.h"

#include <string>

#include "category/category_exists.h"
#include "category/tree_loading.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/statement_log.h"
#include "host/brisem.h"
#include "host/korlan.h"
#include "host/tinsa.h"
#include "pickers/picker_session.h"
#include "pickers/picker_theme.h"
#include "pickers/tree_control.h"
#include "platform/ui/guarded.h"

namespace pickers {
namespace {

constexpr const char* kTree = "树型框_部门";

void 窗口创建(ui::Form& form) {
  const auto& s = 会话();
  host::trace("001_043_2005_001", s.全局_员工编号);
  form.set_caption(s.全局_窗口标题);
  form.set_image_list(kTree, host::外部接口_界面色_取树型框小图片图片组());
  form.set_text("标签1", s.全局_窗口标题 + ":");
  const int32_t H = form.handle(kTree);
  // The -1 stands where 展开 passes the index of the item being expanded.
  category::外部接口_读类别到树(s.全局_Mysql句柄, H, s.全局_分类项, -1, "", 0);
  // With fewer than two items the window opens with nothing selected.
  if (HTREEITEM second = tree::at(H, 1)) tree::select(H, second);
  子程序_界面色_选择部门(form);
}

void 展开(ui::Form& form, int32_t index) {
  const auto& s = 会话();
  host::trace("001_043_2005_003", s.全局_员工编号);
  category::外部接口_读类别到树(s.全局_Mysql句柄, form.handle(kTree), s.全局_分类项, index, "", 0);
}

void 确定(ui::Form& form) {
  auto& s = 会话();
  const int32_t C = s.全局_Mysql句柄;
  host::trace("001_043_2005_004", s.全局_员工编号);
  const int32_t H = form.handle(kTree);
  HTREEITEM item = tree::selected(H);
  if (item == nullptr) {
    host::外部接口_信息框(C, "001_043_00044", "");
    return;
  }
  // With top-level choice disallowed, an item without a parent is refused silently and the window
  // stays open.
  if (!s.全局_允许顶级 && tree::parent(H, item) == nullptr) return;
  const int32_t V = tree::value(H, item);
  // The tree may be older than the table, so the category is checked again before it is accepted.
  if (!category::子程序_类别是否存在(s.全局_Mysql句柄, s.全局_员工编号, V)) {
    host::外部接口_信息框(C, "001_043_00045", "");
    return;
  }
  if (V <= 0) return;
  // Emptied before the lookup, so a query without rows cannot leave an earlier choice behind as
  // the result.
  s.全局_部门结果.clear();
  db::Sql sql(C);
  // Matching the classification as well as the id rejects a category that belongs to another
  // classification.
  sql.lit("select `类别编号`,`id` ,`类别名称` from personmanage_sort where `id`='")
      .num(V)
      .lit("'and `分类项`='")
      .q(s.全局_分类项)
      .lit("' order by `id`");
  db::log_statement(C, s.全局_员工编号, "personmanage_sort", sql.str());
  const db::QueryResult found = db::query(C, sql.str());
  if (!found.has_rows()) {
    host::外部接口_信息框(C, "001_043_00045", "");
    return;
  }
  // A category with code 0102 and name Sales is returned as "0102,Sales".
  s.全局_部门结果 = found.rows.text("类别编号") + "," + found.rows.text("类别名称");
  form.close();
}

void 取消(ui::Form& form) {
  auto& s = 会话();
  host::trace("001_043_2005_005", s.全局_员工编号);
  s.全局_部门结果.clear();
  form.close();
}

}  // namespace

ui::Handlers 窗口_选择部门_处理() {
  using ui::Event;
  ui::Handlers handlers;
  handlers.on(Event::created, ui::guarded([](ui::Form& f, const ui::EventArgs&) { 窗口创建(f); }));
  handlers.on(kTree, Event::item_expanding,
              ui::guarded([](ui::Form& f, const ui::EventArgs& a) { 展开(f, a.index); }));
  // A double click adds its own trace and then takes the same path as the confirm button, so all
  // its checks apply.
  handlers.on(kTree, Event::double_clicked, ui::guarded([](ui::Form& f, const ui::EventArgs&) {
                host::trace("001_043_2005_006", 会话().全局_员工编号);
                确定(f);
              }));
  handlers.on("超级按钮_确定", Event::clicked,
              ui::guarded([](ui::Form& f, const ui::EventArgs&) { 确定(f); }));
  handlers.on("超级按钮_取消", Event::clicked,
              ui::guarded([](ui::Form& f, const ui::EventArgs&) { 取消(f); }));
  return handlers;
}

}  // namespace pickers
