// 窗口_添加人员, the personnel picker of 外部接口_添加人员: the call's session, the window's
// handlers (creation, node changes, expansions, the tick buttons, 确定, and the lists restored on
// every close that 确定 did not accept), its theme and the text it returns. The window's
// declaration is personnel_window.cpp; the tree it shows is personnel_tree.cpp, the statements
// of its list node_statement.cpp, the merge of ticks harvest.cpp.
#include "pickers/personnel_picker.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "category/tree_items.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/statement_log.h"
#include "host/brisem.h"
#include "host/korlan.h"
#include "host/pellow.h"
#include "host/theme.h"
#include "host/tinsa.h"
#include "pickers/check_list.h"
#include "pickers/harvest.h"
#include "pickers/id_lists.h"
#include "pickers/node_statement.h"
#include "pickers/personnel_tree.h"
#include "pickers/personnel_window.h"
#include "pickers/picker_modes.h"
#include "pickers/picker_session.h"
#include "pickers/visible_row.h"
#include "platform/platform.h"
#include "platform/ui/guarded.h"
#include "platform/ui/toolkit.h"
#include "state/module_state.h"
#include "texts/split.h"

namespace pickers {

inline constexpr const char* kPersonTree = "树型框_显示内容";
inline constexpr const char* kPersonList = "超级列表框1";

// What the mode's own list shows: the chooser-library scheme and the statement the list is set up
// with at the window's creation.
struct 列表来源 {
  const char* 方案代码;
  const char* 建立语句;
};

列表来源 模式列表(int32_t 标记) {
  switch (标记) {
    case 模式::类别:
      return {"012_005", "select * from personmanage_sort"};
    case 模式::地区:
      return {"012_006", "select * from dq_type"};
    case 模式::客户:
      return {"012_007", "select * from kh_xx"};
    default:
      return {"012_004", "select * from personnel_file"};
  }
}

struct 模式项 {
  编号列表* 目标;
  const 编号列表* 其它;
  const char* 重复文本;
  const char* 单选警告;
};

// The entry of mode 全局_标记 (1 to 6) over the state's lists; nothing for any other mode. The
// target is also the list 清空 empties.
std::optional<模式项> 模式表(选择会话& 状态);

ui::Handlers 窗口_添加人员_处理(选择会话& 会话);

void 全选(ui::Form& 窗口, 选择会话& 会话);
void 反选(ui::Form& 窗口, 选择会话& 会话);
// Unticks every ticked row and drops those ids from 全局_正常列表, whatever the mode.
void 全不选(ui::Form& 窗口, 选择会话& 会话);
// Unticks every row and empties the mode's target list.
void 清空(ui::Form& 窗口, 选择会话& 会话);
// Inverts the tick of the list's current row, if it has one.
void 行点击(ui::Form& 窗口);

void 节点处理(ui::Form& 窗口, 选择会话& 会话);

// The employee numbers of the personnel ids joined by ","; in single choice the last found
// entry's "id,员工编号,姓名". An id without a personnel_file row is skipped.
std::string 子程序_取人员编号(const 编号列表& 人员id, 选择会话& 会话);

// Raw ids when departments are picked; employee numbers in modes 1 to 3; record ids in modes 4
// to 6; "" for any other mode.
std::string 生成添加人员结果(选择会话& 会话);

// Harvests the visible ticks into the mode's target list (harvest.h). A refusal unticks the
// duplicate rows and shows its warning; false then.
bool 子程序_收集勾选(int32_t 列表, const 模式项& 模式, bool 为确定, 选择会话& 会话);

// Ticks every row whose id is in the target list; never unticks a row.
void 子程序_恢复勾选(int32_t 列表, const 编号列表& 目标列表, 选择会话& 会话);

void 子程序_界面色_添加人员(ui::Form& 窗口, 选择会话& 会话);

std::optional<模式项> 模式表(选择会话& s) {
  switch (s.全局_标记) {
    case 模式::正常:
      return 模式项{&s.全局_正常列表, &s.全局_暗送列表, "暗送人重复", "只能选择一个人员"};
    case 模式::暗送:
      return 模式项{&s.全局_暗送列表, &s.全局_正常列表, "收件人重复 ", "只能选择一个人员"};
    case 模式::抄送:
      return 模式项{&s.全局_抄送列表, &s.全局_正常列表, "", "只能选择一个人员"};
    case 模式::类别:
      return 模式项{&s.全局_正常列表, &s.全局_暗送列表, "", "只能选择一个人员"};
    case 模式::地区:
      return 模式项{&s.全局_正常列表, &s.全局_暗送列表, "", "只能选择一个地区"};
    case 模式::客户:
      return 模式项{&s.全局_正常列表, &s.全局_暗送列表, "", "只能选择一个客户"};
    default:
      return std::nullopt;
  }
}

bool 子程序_收集勾选(int32_t 列表, const 模式项& 模式, bool 为确定, 选择会话& 会话) {
  auto& state = 会话;
  host::trace("001_043_2001_009", state.全局_员工编号);
  const 收集条件 条件{state.全局_单一选择, 为确定, 模式.重复文本, 模式.单选警告};
  const 收集结果 result = 收集勾选(check_list::rows(列表), *模式.其它, *模式.目标, 条件);
  for (const std::size_t row : result.取消勾选行) {
    check_list::set_ticked(列表, static_cast<int32_t>(row), false);
  }
  if (!result.接受) {
    platform::message_box(result.警告.c_str(), "警告信息", MB_OK | MB_ICONEXCLAMATION);
  }
  return result.接受;
}

void 子程序_恢复勾选(int32_t 列表, const 编号列表& T, 选择会话& 会话) {
  host::trace("001_043_2001_010", 会话.全局_员工编号);
  std::vector<std::string> ids;
  for (int32_t row = 0, rows = check_list::row_count(列表); row < rows; ++row) {
    ids.push_back(check_list::id(列表, row));
  }
  for (const auto& entry : T) {
    for (std::size_t row = 0; row < ids.size(); ++row) {
      if (ids[row] == entry) check_list::set_ticked(列表, static_cast<int32_t>(row), true);
    }
  }
}

void 子程序_界面色_添加人员(ui::Form& 窗口, 选择会话& 会话) {
  host::trace("001_043_2002_002", 会话.全局_员工编号);
  host::设窗口背景色(窗口, 窗口_添加人员(会话.全局_单一选择));
  host::子程序_设按钮图片(窗口, "超级按钮_返选", 3, 4, 5, 会话.全局_员工编号);
  host::子程序_设按钮图片(窗口, "超级按钮_清空", 6, 7, 8, 会话.全局_员工编号);
  host::子程序_设按钮图片(窗口, "超级按钮_全不选", 12, 13, 14, 会话.全局_员工编号);
  host::子程序_设按钮图片(窗口, "超级按钮_全选", 15, 16, 17, 会话.全局_员工编号);
  host::子程序_设按钮图片(窗口, "超级按钮_确定", 18, 19, 20, 会话.全局_员工编号);
}

void 全选(ui::Form& 窗口, 选择会话& 会话) {
  host::trace("001_043_2002_005", 会话.全局_员工编号);
  const int32_t list = 窗口.handle(kPersonList);
  for (int32_t row = 0, n = check_list::row_count(list); row < n; ++row) {
    if (!check_list::ticked(list, row)) check_list::set_ticked(list, row, true);
  }
}

void 反选(ui::Form& 窗口, 选择会话& 会话) {
  host::trace("001_043_2002_006", 会话.全局_员工编号);
  const int32_t list = 窗口.handle(kPersonList);
  for (int32_t row = 0, n = check_list::row_count(list); row < n; ++row) {
    check_list::set_ticked(list, row, !check_list::ticked(list, row));
  }
}

void 全不选(ui::Form& 窗口, 选择会话& 会话) {
  auto& s = 会话;
  host::trace("001_043_2002_007", s.全局_员工编号);
  const int32_t list = 窗口.handle(kPersonList);
  编号列表 unticked;
  for (int32_t row = 0, n = check_list::row_count(list); row < n; ++row) {
    if (!check_list::ticked(list, row)) continue;
    check_list::set_ticked(list, row, false);
    unticked.push_back(check_list::id(list, row));
  }
  子程序_移除编号(s.全局_正常列表, unticked);
}

void 清空(ui::Form& 窗口, 选择会话& 会话) {
  auto& s = 会话;
  host::trace("001_043_2002_009", s.全局_员工编号);
  const int32_t list = 窗口.handle(kPersonList);
  for (int32_t row = 0, n = check_list::row_count(list); row < n; ++row) {
    check_list::set_ticked(list, row, false);
  }
  if (const auto mode = 模式表(s)) mode->目标->clear();
}

void 行点击(ui::Form& 窗口) {
  const int32_t list = 窗口.handle(kPersonList);
  const int32_t row = check_list::current_row(list);
  if (row >= 0) check_list::set_ticked(list, row, !check_list::ticked(list, row));
}

void 节点处理(ui::Form& 窗口, 选择会话& 会话) {
  auto& s = 会话;
  const int32_t C = s.全局_Mysql句柄;
  host::trace("001_043_2002_004", s.全局_员工编号);
  std::string scheme =
      host::外部接口_取默认方案编号(C, s.全局_选部门 ? "012_005" : "012_004", s.全局_员工编号);
  if (!模式::列出人员(s.全局_标记)) {
    scheme = host::外部接口_取默认方案编号(C, 模式列表(s.全局_标记).方案代码, s.全局_员工编号);
  }
  const int32_t list = 窗口.handle(kPersonList);
  const int32_t H = 窗口.handle(kPersonTree);
  const auto mode = 模式表(s);
  // A refused harvest keeps the previous node's rows in the list.
  if (mode && !子程序_收集勾选(list, *mode, false, 会话)) return;
  if (!scheme.empty()) {
    check_list::remove_all(list);
    const 节点语句 statement = 子程序_生成节点语句(H, category::selected_item(H), 会话);
    s.全局_下级编号列表.clear();
    if (statement.种类 == 语句种类::停止) return;
    if (statement.种类 == 语句种类::有语句) {
      host::外部接口_刷新超表(C, list, scheme, statement.文本, 1, 1, s.全局_员工编号);
    }
  }
  s.全局_下级编号列表.clear();
  if (mode) 子程序_恢复勾选(list, *mode->目标, 会话);
}

std::string 子程序_取人员编号(const 编号列表& L, 选择会话& 会话) {
  const auto& state = 会话;
  const int32_t C = state.全局_Mysql句柄;
  host::trace("001_043_2001_012", state.全局_员工编号);
  std::string result;
  for (const auto& E : L) {
    db::Sql sql(C);
    sql.lit("select * from personnel_file where `id`='").q(E).lit("'");
    const db::QueryResult found =
        db::logged_query(C, state.全局_员工编号, "personnel_file", sql.str());
    if (!found.has_rows()) continue;
    const std::string number = found.rows.text("员工编号");
    if (state.全局_单一选择) {
      result = found.rows.text("id") + "," + number + "," + found.rows.text("姓名");
    } else {
      result += number + ",";
    }
  }
  if (!state.全局_单一选择 && !result.empty()) result.pop_back();
  return result;
}

std::string 生成添加人员结果(选择会话& 会话) {
  const auto& state = 会话;
  if (state.全局_选部门) return 子程序_连接编号(state.全局_正常列表, state.全局_员工编号);
  switch (state.全局_标记) {
    case 模式::正常:
      return 子程序_取人员编号(state.全局_正常列表, 会话);
    case 模式::暗送:
      return 子程序_取人员编号(state.全局_暗送列表, 会话);
    case 模式::抄送:
      return 子程序_取人员编号(state.全局_抄送列表, 会话);
    case 模式::类别:
    case 模式::地区:
    case 模式::客户:
      return 子程序_连接编号(state.全局_正常列表, state.全局_员工编号);
    default:
      return {};
  }
}

namespace {

// What one open window keeps between its handlers.
void 窗口创建(ui::Form& form, 选择会话& 会话) {
  auto& s = 会话;
  const int32_t C = s.全局_Mysql句柄;
  host::trace("001_043_2002_001", s.全局_员工编号);
  const int32_t H = form.handle(kPersonTree);
  const int32_t list = form.handle(kPersonList);
  form.set_image_list(kPersonTree, host::外部接口_界面色_取树型框小图片图片组());
  if (s.全局_标记 == 模式::地区) {
    子程序_读省份(C, H);
  } else {
    子程序_读顶级分类(C, H, s.全局_分类项, 会话);
    check_list::remove_all(list);
  }
  const std::string scheme =
      host::外部接口_取默认方案编号(C, 模式列表(s.全局_标记).方案代码, s.全局_员工编号);
  // Flag 0 sets up the scheme's columns only, so the first harvest finds no rows to drop ids by.
  host::外部接口_刷新超表(C, list, scheme, 模式列表(s.全局_标记).建立语句, 0, 1, s.全局_员工编号);
  if (s.全局_单一选择) {
    form.set_visible("超级按钮_返选", false);
    form.set_visible("超级按钮_全选", false);
    form.set_visible("超级按钮_全不选", false);
    ui::Rect rect = form.rect(kPersonList);
    rect.height = form.rect(kPersonTree).height;
    form.move(kPersonList, rect);
  }
  form.set_caption(s.全局_窗口标题);
  if (HTREEITEM first = category::item_at(H, 0)) {
    category::expand_item(H, first);
    const int before = s.节点处理次数;
    category::select_item(H, first);
    // A tree that does not report a selection made by the program: the node handling runs here.
    if (s.节点处理次数 == before) {
      ++s.节点处理次数;
      节点处理(form, 会话);
    }
  }
  子程序_界面色_添加人员(form, 会话);
  form.focus(kPersonTree);
}

void 确定(ui::Form& form, 选择会话& 会话) {
  auto& s = 会话;
  host::trace("001_043_2002_010", s.全局_员工编号);
  const auto mode = 模式表(s);
  if (!mode || !子程序_收集勾选(form.handle(kPersonList), *mode, true, 会话)) return;
  // Cleared where it is read, on destruction: a toolkit may destroy the window only after this
  // handler has returned.
  s.全局_确定关闭 = true;
  form.close();
}

// Every close that 确定 did not accept gives the host back the lists it passed in.
void 窗口销毁(ui::Form&, 选择会话& 会话) {
  auto& s = 会话;
  if (!s.全局_确定关闭) {
    s.全局_正常列表 = s.全局_正常备份;
    s.全局_暗送列表 = s.全局_暗送备份;
    s.全局_抄送列表 = s.全局_抄送备份;
  }
  s.全局_确定关闭 = false;
  s.全局_正常备份.clear();
  s.全局_暗送备份.clear();
  s.全局_抄送备份.clear();
}

// The window's events as the routines above take them.
void 选中改变(ui::Form& form, 选择会话& 会话) {
  ++会话.节点处理次数;
  节点处理(form, 会话);
}

void 展开(ui::Form& form, int32_t 项目索引, 选择会话& 会话) {
  展开项目(form.handle(kPersonTree), 项目索引, 会话);
}

void 行单击(ui::Form& form, 选择会话&) { 行点击(form); }

void 行双击(ui::Form& form, 选择会话& 会话) {
  if (会话.全局_单一选择) 确定(form, 会话);
}

}  // namespace

ui::Handlers 窗口_添加人员_处理(选择会话& 会话) {
  using ui::Event;
  ui::Handlers handlers;
  handlers.on(Event::created, ui::bound(窗口创建, 会话));
  handlers.on(Event::destroyed, ui::bound(窗口销毁, 会话));
  handlers.on(kPersonTree, Event::selection_changed, ui::bound(选中改变, 会话));
  handlers.on(kPersonTree, Event::item_expanding, ui::bound(展开, 会话));
  handlers.on(kPersonList, Event::row_picked, ui::bound(行单击, 会话));
  handlers.on(kPersonList, Event::double_clicked, ui::bound(行双击, 会话));
  handlers.on("超级按钮_全选", Event::clicked, ui::bound(全选, 会话));
  handlers.on("超级按钮_返选", Event::clicked, ui::bound(反选, 会话));
  handlers.on("超级按钮_全不选", Event::clicked, ui::bound(全不选, 会话));
  handlers.on("超级按钮_清空", Event::clicked, ui::bound(清空, 会话));
  handlers.on("超级按钮_确定", Event::clicked, ui::bound(确定, 会话));
  return handlers;
}

std::string 外部接口_添加人员(const 添加人员参数& 参数) {
  if (参数.参数_句柄 == 0) {
    host::外部接口_信息框(0, "001_002_00001", "");
    return {};
  }
  module_state::接管(参数.参数_句柄, 参数.参数_员工编号);
  // This call's own session: a window that opened this picker keeps its own.
  选择会话 s;
  s.全局_Mysql句柄 = 参数.参数_句柄;
  s.全局_正常列表 = texts::拆分(参数.参数_正常, ',', texts::空项::保留);
  s.全局_暗送列表 = texts::拆分(参数.参数_暗送, ',', texts::空项::保留);
  s.全局_抄送列表 = texts::拆分(参数.参数_抄送, ',', texts::空项::保留);
  s.全局_正常备份 = s.全局_正常列表;
  s.全局_暗送备份 = s.全局_暗送列表;
  s.全局_抄送备份 = s.全局_抄送列表;
  s.全局_员工编号 = 参数.参数_员工编号;
  s.全局_单一选择 = 参数.参数_是否单一选择;
  s.全局_标记 = 参数.参数_标记;
  s.全局_窗口标题 = 参数.参数_窗口标题;
  s.全局_分类项 = 参数.参数_分类项;
  s.全局_选部门 = 参数.参数_选部门;
  ui::run_modal(窗口_添加人员(s.全局_单一选择), 窗口_添加人员_处理(s));
  return 生成添加人员结果(s);
}

}  // namespace pickers
