// 窗口_配置项编辑, the item dialog of the configuration manager: its handlers, the row it
// modifies and 选择类别, which opens the category settings window as a picker. The window's
// declaration is item_dialog_window.cpp; saving the row is item_dialog_save.cpp.
#include "config/item_dialog.h"

#include <string>
#include <vector>

#include "config/category_window_call.h"
#include "config/config_session.h"
#include "config/item_dialog_window.h"
#include "db/query.h"
#include "db/sql.h"
#include "host/korlan.h"
#include "host/theme.h"
#include "platform/ui/guarded.h"
#include "texts/split.h"

namespace config {

namespace {

// The theme's steps without trace reports: this dialog's theming has none of its own.
void apply_theme(ui::Form& window) {
  host::设窗口背景色(window, 窗口_配置项编辑());
  host::设按钮图片(window, "超级按钮_取消", 9, 10, 11);
  host::设按钮图片(window, "超级按钮_确定", 18, 19, 20);
  host::设按钮图片(window, "超级按钮_选择类别", 33, 34, 35);
}

void create(ui::Form& window) {
  配置会话& state = 会话();
  if (state.全局_配置编辑方式 == 1) {
    window.set_caption("添加配置内容");
    state.全局_配置类别编号.clear();
  } else if (state.全局_配置编辑方式 == 2) {
    window.set_caption("修改配置内容");
    if (!子程序_读配置项(window)) {
      window.close();
      return;
    }
  }
  apply_theme(window);
}

}  // namespace

void 子程序_显示配置项编辑() {
  ui::Handlers h;
  h.on(ui::Event::created, ui::guarded([](ui::Form& w, const ui::EventArgs&) { create(w); }));
  h.on("超级按钮_选择类别", ui::Event::clicked,
       ui::guarded([](ui::Form& w, const ui::EventArgs&) { 子程序_选择类别(w); }));
  h.on("超级按钮_确定", ui::Event::clicked,
       ui::guarded([](ui::Form& w, const ui::EventArgs&) { 子程序_保存配置项(w); }));
  h.on("超级按钮_取消", ui::Event::clicked,
       ui::guarded([](ui::Form& w, const ui::EventArgs&) { w.close(); }));
  ui::run_modal(窗口_配置项编辑(), h);
}

bool 子程序_读配置项(ui::Form& 窗口) {
  配置会话& state = 会话();
  const int32_t c = state.全局_Mysql句柄;
  db::Sql sql(c);
  sql.lit("select * from pz where `id`=").num(state.全局_配置项id);
  db::QueryResult r = db::query(c, sql.str());
  if (r.outcome == db::Outcome::failed) {
    host::外部接口_信息框(c, "001_043_00007", host::外部接口_取mysql错误(c));
    return false;
  }
  const db::ResultSet& row = r.rows;
  const std::string name = row.text("配置项");
  窗口.set_text("编辑框_模块员", row.text("模块号"));
  窗口.set_text("编辑框_配置项名称", name);
  窗口.set_text("编辑框_内容", row.text("内容"));
  窗口.set_text("编辑框_备注", row.text("备注"));
  窗口.set_selection_start("编辑框_配置项名称", static_cast<int32_t>(name.size()));
  state.全局_配置类别编号 = row.text("类别编号");
  窗口.set_text("编辑框_类别编号", 子程序_取配置类别名称(state.全局_配置类别编号));
  return true;
}

std::string 子程序_取配置类别名称(const std::string& 类别编号) {
  const int32_t c = 会话().全局_Mysql句柄;
  db::Sql sql(c);
  sql.lit("select * from personmanage_sort where `类别编号`='")
      .q(类别编号)
      .lit("' and `分类项`='pz_pzx' ");
  db::QueryResult r = db::query(c, sql.str());
  return r.has_rows() ? r.rows.text("类别名称") : std::string();
}

void 子程序_选择类别(ui::Form& 窗口) {
  const std::vector<std::string> picked = texts::拆分(
      category_ui::外部接口_类别设置(子程序_配置类别参数(true)), ',', texts::空项::保留);
  // Number and name; anything else is no pick (the window closed without one) or a name
  // holding "," that cannot be told from its number.
  if (picked.size() != 2) return;
  窗口.set_text("编辑框_类别编号", picked[1]);
  会话().全局_配置类别编号 = picked[0];
}

}  // namespace config
