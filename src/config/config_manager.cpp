// 窗口_配置项管理, the configuration manager of 外部接口_配置项管理: the call's session, the
// window's creation (with the configuration classification's first category), handlers and
// toolbar commands, its item list, filter and deletion. The window's declaration is
// manager_window.cpp and its layout manager_layout.cpp; 添加 and 修改 open the item dialog
// (item_dialog.cpp).
#include "config/config_manager.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "category/category_lookup.h"
#include "category/tree_items.h"
#include "category/tree_loading.h"
#include "config/category_window_call.h"
#include "config/config_session.h"
#include "config/item_dialog.h"
#include "config/manager_layout.h"
#include "config/manager_window.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/write_transaction.h"
#include "host/korlan.h"
#include "host/pellow.h"
#include "host/theme.h"
#include "host/tinsa.h"
#include "lists/list_items.h"
#include "pager/pager_bar.h"
#include "pager/pager_objects.h"
#include "platform/ui/guarded.h"
#include "platform/ui/toolkit.h"
#include "state/module_state.h"
#include "texts/split.h"

namespace config {

inline constexpr const char* kTree = "树型框_配置项";
inline constexpr const char* kList = "超级列表框_显示";
inline constexpr const char* kConfigClassification = "pz_pzx";

// Makes sure the classification "pz_pzx" has a row, creating its first category when it has
// none. False, after telling the user ("001_043_00009"), when it can be neither read nor made.
bool 子程序_补建配置类别(配置会话& 会话);

// The window's creation: theme, pager, tree (with the first category when the classification has
// none) and the first selection.
void 子程序_配置项管理创建(ui::Form& 窗口, 配置会话& 会话);

// Fills the list from page 1 with the items of the selected category and all its
// sub-categories.
void 子程序_读配置项列表(ui::Form& 窗口, 配置会话& 会话);

// The list statement: all pz rows filed under one of the numbers, tested in their order; none
// when there is no number.
std::string 子程序_配置项列表语句(int32_t 连接, const std::vector<std::string>& 类别编号);

// What a toolbar command remembers at its start, to select again after the refresh.
struct 选择记忆 {
  int32_t 树项 = -1;    // pre-order number of the selected tree item
  int32_t 列表行 = -1;  // the list's current row
};

// Runs the toolbar command with that caption; an unknown caption does nothing.
void 子程序_工具条命令(ui::Form& 窗口, const std::string& 标题, 配置会话& 会话);

// Refills the tree, selects the remembered item, reloads the list and makes the remembered row
// current again.
void 子程序_刷新(ui::Form& 窗口, const 选择记忆& 记忆, 配置会话& 会话);

// The commands, one routine each; each returns whether the refresh follows.
bool 子程序_添加配置项(ui::Form& 窗口, 配置会话& 会话);
bool 子程序_修改配置项(ui::Form& 窗口, 配置会话& 会话);
bool 子程序_删除配置项命令(ui::Form& 窗口, 配置会话& 会话);
bool 子程序_类别设置命令(ui::Form& 窗口, 配置会话& 会话);
bool 子程序_筛选(ui::Form& 窗口, 配置会话& 会话);

// Deletes the selected rows in one transaction on "pz".
void 子程序_删除配置项(ui::Form& 窗口, 配置会话& 会话);

// The window's handlers by control and event.
ui::Handlers 子程序_配置项管理处理(配置会话& 会话);

namespace {

void apply_theme(ui::Form& window) {
  const uint32_t colour = host::设窗口背景色(window, 窗口_配置项管理());
  for (const char* control : {"外形框_外形", "工具条_管理", "分隔条1"}) {
    window.set_control_background(control, colour);
  }
  pager::分页栏_设背景色(window, colour);
}

}  // namespace

void 子程序_配置项管理创建(ui::Form& 窗口, 配置会话& 会话) {
  apply_theme(窗口);
  窗口.set_image_list("工具条_管理", host::外部接口_界面色_取工具条图片组());
  ui::Rect bar = 窗口.rect("工具条_管理");
  窗口.move("工具条_管理", {8, 0, 窗口.client_width(), bar.height});

  pager::绑定分页栏(会话.分页.新建(), 窗口, kList);

  const int32_t tree = 窗口.handle(kTree);
  窗口.set_image_list(kTree, host::外部接口_界面色_取树型框小图片图片组());
  category::外部接口_读类别到树(会话.全局_Mysql句柄, tree, kConfigClassification, -1, "", 0);
  // A tree with categories says the classification has rows; only an empty one asks, and gets
  // its first category when the classification has none.
  if (category::item_at(tree, 0) == nullptr) {
    if (!子程序_补建配置类别(会话)) {
      窗口.close();
      return;
    }
    category::外部接口_读类别到树(会话.全局_Mysql句柄, tree, kConfigClassification, -1, "", 0);
  }
  category::expand_item(tree, category::item_at(tree, 0));
  // Selecting the item raises the selection change, which loads the list.
  if (HTREEITEM first = category::item_at(tree, 0)) category::select_item(tree, first);
}

std::string 子程序_配置项列表语句(int32_t 连接, const std::vector<std::string>& 类别编号) {
  db::Sql sql(连接);
  sql.lit("select * from pz where ");
  if (类别编号.empty()) return sql.lit("1=0").str();
  for (size_t i = 0; i < 类别编号.size(); ++i) {
    if (i > 0) sql.lit(" or ");
    sql.lit("`类别编号`='").q(类别编号[i]).lit("'");
  }
  return sql.str();
}

void 子程序_读配置项列表(ui::Form& 窗口, 配置会话& 会话) {
  const int32_t c = 会话.全局_Mysql句柄;
  const int32_t K =
      category::item_value(窗口.handle(kTree), category::selected_item(窗口.handle(kTree)));

  // The selected category's number and its branch in one statement where the walk has one;
  // else the number looked up first, which also tells a row gone from one without a number.
  std::optional<std::string> read =
      category::子程序_按行取类别编号(c, "personmanage_sort", K, kConfigClassification);
  if (!read) {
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
    read = category::外部接口_取类别编号(c, "personmanage_sort", number, kConfigClassification);
  }
  const std::string& branch = *read;
  const std::string statement =
      子程序_配置项列表语句(c, texts::拆分(branch, ',', texts::空项::略去));
  if (pager::类_分页* p = 会话.分页.get()) {
    p->方法_查询(c, 会话.全局_配置方案编号, statement, 1, 会话.全局_员工编号);
  }
}

bool 子程序_筛选(ui::Form&, 配置会话& 会话) {
  const int32_t c = 会话.全局_Mysql句柄;
  const std::string filter =
      host::外部接口_筛选(c, "012_008", 会话.全局_员工编号, "select * from pz");
  // The user may have switched layouts inside the filter window.
  const std::string scheme = host::外部接口_取默认方案编号(c, "012_008", 会话.全局_员工编号);
  if (!scheme.empty()) 会话.全局_配置方案编号 = scheme;
  if (filter.empty()) return true;  // cancelled: the views are reloaded
  // The chooser library takes the filter's result in the place of the scheme number.
  if (pager::类_分页* p = 会话.分页.get()) {
    p->方法_查询(c, filter, "select * from pz", 1, 会话.全局_员工编号);
  }
  return false;
}

bool 子程序_类别设置命令(ui::Form&, 配置会话& 会话) {
  category_ui::外部接口_类别设置(子程序_配置类别参数(false, 会话));
  // Tree and list keep what they show until the next command or selection.
  return false;
}

bool 子程序_添加配置项(ui::Form&, 配置会话& 会话) {
  会话.全局_配置编辑方式 = 1;
  子程序_显示配置项编辑(会话);
  return true;
}

bool 子程序_修改配置项(ui::Form& 窗口, 配置会话& 会话) {
  const int32_t c = 会话.全局_Mysql句柄;
  const int32_t list = 窗口.handle(kList);
  const int32_t row = lists::current_row(list);
  if (row < 0) {
    host::外部接口_信息框(c, "001_043_00012", "");
    return false;
  }
  const int32_t V = lists::value(list, row).value_or(0);
  会话.全局_配置项id = V;
  if (V == 0) {
    host::外部接口_信息框(c, "001_043_00012", "");
    return false;
  }

  db::Sql sql(c);
  sql.lit("select * from pz where `id`=").num(V);
  std::string editor;
  bool ran = false;
  {
    db::QueryResult r = db::query(c, sql.str());
    ran = r.outcome != db::Outcome::failed;
    if (r.has_rows()) editor = r.rows.text("最后修改人员");
  }
  // Someone else changed the item last: the user decides whether to edit over that change.
  if (ran && editor != 会话.全局_员工编号 &&
      host::外部接口_信息框(c, "001_043_00046", "") == host::kAnswerNo) {
    return false;
  }

  会话.全局_配置编辑方式 = 2;
  子程序_显示配置项编辑(会话);
  return true;
}

namespace {

using Command = bool (*)(ui::Form&, 配置会话&);

struct Entry {
  std::string_view caption;
  Command run;
};

bool exit_window(ui::Form& window, 配置会话&) {
  window.close();
  return false;
}

constexpr Entry kCommands[] = {
    {"添加配置项", &子程序_添加配置项},
    {"修改配置项", &子程序_修改配置项},
    {"删除配置项", &子程序_删除配置项命令},
    {"类别设置", &子程序_类别设置命令},
    {"筛选", &子程序_筛选},
    {"退出", &exit_window},
};

}  // namespace

void 子程序_工具条命令(ui::Form& 窗口, const std::string& 标题, 配置会话& 会话) {
  const 选择记忆 memory{
      category::index_of(窗口.handle(kTree), category::selected_item(窗口.handle(kTree))),
      lists::current_row(窗口.handle(kList))};
  for (const Entry& e : kCommands) {
    if (e.caption != 标题) continue;
    if (e.run(窗口, 会话)) 子程序_刷新(窗口, memory, 会话);
    return;
  }
}

void 子程序_刷新(ui::Form& 窗口, const 选择记忆& 记忆, 配置会话& 会话) {
  const int32_t tree = 窗口.handle(kTree);
  category::外部接口_读类别到树(会话.全局_Mysql句柄, tree, kConfigClassification, -1, "", 0);
  if (HTREEITEM item = category::item_at(tree, 记忆.树项)) category::select_item(tree, item);
  子程序_读配置项列表(窗口, 会话);
  窗口.focus(kList);
  lists::select_only(窗口.handle(kList), 记忆.列表行);
}

namespace {

const std::vector<std::string>& toolbar_captions() {
  static const std::vector<std::string> captions =
      texts::拆分(kManagerToolbarCaptions, '|', texts::空项::保留);
  return captions;
}

// Each laid-out control with its place in the layout.
constexpr std::pair<const char*, ui::Rect 配置项管理布局::*> kLaidOut[] = {
    {"工具条_管理", &配置项管理布局::工具条_管理},
    {"画板1", &配置项管理布局::画板1},
    {"标签1", &配置项管理布局::标签1},
    {kTree, &配置项管理布局::树型框_配置项},
    {"分隔条1", &配置项管理布局::分隔条1},
    {"标签2", &配置项管理布局::标签2},
    {kList, &配置项管理布局::超级列表框_显示},
    {"外形框_外形", &配置项管理布局::外形框_外形},
};

void lay_out(ui::Form& window) {
  配置项管理布局 now;
  for (const auto& [name, place] : kLaidOut) now.*place = window.rect(name);
  now = 子程序_配置项管理布局(window.client_width(), window.client_height(), now);
  for (const auto& [name, place] : kLaidOut) window.move(name, now.*place);
}

void 树型框_展开(ui::Form& 窗口, int32_t 项目索引, 配置会话& 会话) {
  category::外部接口_读类别到树(会话.全局_Mysql句柄, 窗口.handle(kTree), kConfigClassification,
                                项目索引, "", 0);
}

void 超级列表框_被双击(ui::Form& 窗口, 配置会话& 会话) {
  if (lists::current_row(窗口.handle(kList)) >= 0) 子程序_工具条命令(窗口, "修改配置项", 会话);
}

void 工具条_管理_被单击(ui::Form& 窗口, int32_t 按钮, 配置会话& 会话) {
  const auto& captions = toolbar_captions();
  if (按钮 >= 0 && static_cast<size_t>(按钮) < captions.size()) {
    子程序_工具条命令(窗口, captions[static_cast<size_t>(按钮)], 会话);
  }
}

}  // namespace

ui::Handlers 子程序_配置项管理处理(配置会话& 会话) {
  ui::Handlers h;
  h.on(ui::Event::created, ui::bound(子程序_配置项管理创建, 会话));
  h.on(ui::Event::resized, ui::guarded([](ui::Form& w, const ui::EventArgs&) { lay_out(w); }));
  h.on(kTree, ui::Event::selection_changed, ui::bound(子程序_读配置项列表, 会话));
  h.on(kTree, ui::Event::item_expanding, ui::bound(树型框_展开, 会话));
  h.on(kList, ui::Event::double_clicked, ui::bound(超级列表框_被双击, 会话));
  h.on("工具条_管理", ui::Event::toolbar_clicked, ui::bound(工具条_管理_被单击, 会话));
  // 首页 reloads the selected category's items; the other moves belong to the pager.
  h.on("超级按钮_首页", ui::Event::clicked, ui::bound(子程序_读配置项列表, 会话));
  pager::接上分页按钮(h, [&会话]() -> pager::窗口分页& { return 会话.分页; });
  return h;
}

int32_t 外部接口_配置项管理(int32_t 参数_句柄, const std::string& 参数_员工编号) {
  if (参数_句柄 == 0) {
    host::外部接口_信息框(0, "001_002_00001", "");
    return 0;
  }
  if (参数_员工编号.empty()) {
    host::外部接口_信息框(参数_句柄, "001_002_00002", "");
    return 0;
  }
  // This call's own session: a window that opened this one keeps its own.
  配置会话 会话;
  会话.全局_配置方案编号 = host::外部接口_取默认方案编号(参数_句柄, "012_008", 参数_员工编号);
  if (会话.全局_配置方案编号.empty()) {
    // Told on the module's connection of the moment: this call's is not taken over yet.
    host::外部接口_信息框(module_state::当前连接(), "001_006_00057", "");
    return 0;
  }
  module_state::接管(参数_句柄, 参数_员工编号);
  会话.全局_Mysql句柄 = 参数_句柄;
  会话.全局_员工编号 = 参数_员工编号;
  ui::run_modal(窗口_配置项管理(), 子程序_配置项管理处理(会话));
  return 0;
}

bool 子程序_删除配置项命令(ui::Form& 窗口, 配置会话& 会话) {
  const int32_t c = 会话.全局_Mysql句柄;
  if (lists::current_row(窗口.handle(kList)) < 0) {
    host::外部接口_信息框(c, "001_043_00013", "");
    return false;
  }
  if (host::外部接口_信息框(c, "001_043_00014", "") == host::kAnswerYes)
    子程序_删除配置项(窗口, 会话);
  // Whatever the answer: the user sees the list as it now is.
  return true;
}

void 子程序_删除配置项(ui::Form& 窗口, 配置会话& 会话) {
  const int32_t c = 会话.全局_Mysql句柄;
  const int32_t list = 窗口.handle(kList);
  const std::vector<int32_t> rows = lists::selected_rows(list);

  db::WriteTransaction transaction(c, "pz", db::ErrorText::read);
  for (int32_t row : rows) {
    db::Sql sql(c);
    sql.lit("delete from pz where `id`='").num(lists::value(list, row).value_or(0)).lit("'");
    if (!transaction.execute(sql.str())) break;
  }
  if (transaction.finish() != db::Ending::committed) {
    host::外部接口_信息框(c, "001_043_00015", transaction.error_text());
    return;
  }
  host::外部接口_信息框(c, "001_043_00016", "");
}

bool 子程序_补建配置类别(配置会话& 会话) {
  const int32_t c = 会话.全局_Mysql句柄;
  {
    db::QueryResult r =
        db::query(c, "select `id` from personmanage_sort where `分类项`='pz_pzx' limit 1");
    if (r.outcome == db::Outcome::failed) {
      host::外部接口_信息框(c, "001_043_00009", host::外部接口_取mysql错误(c));
      return false;
    }
    if (r.has_rows()) return true;
  }

  db::WriteTransaction transaction(c, "personmanage_sort", db::ErrorText::read);
  // The number carries a trailing blank, as the host's own installations have it.
  transaction.execute(
      "insert into personmanage_sort "
      "(`类别编号`,`类别名称`,`上级编号`,`类别备注`,`分类项`,`修改编号`) values "
      "('pz_pzx_1 ','配置类别','0','配置类别','pz_pzx','pz_pzx') ");
  if (transaction.finish() == db::Ending::committed) return true;
  host::外部接口_信息框(c, "001_043_00009", transaction.error_text());
  return false;
}

}  // namespace config
