/*
 * Changes ticks row by row through the list control's handle. Ticking and inverting leave the
 * session's id lists alone, while the two clearing buttons also edit a list, each in its own way:
 * one drops the ids it unticked, the other empties the target outright.
 */
#include "pickers/tick_buttons.h"

#include "host/brisem.h"
#include "pickers/check_list.h"
#include "pickers/id_lists.h"
#include "pickers/picker_controls.h"
#include "pickers/picker_session.h"
#include "pickers/recipient_modes.h"

namespace pickers {

void 全选(ui::Form& 窗口) {
  host::trace("001_043_2002_005", 会话().全局_员工编号);
  const int32_t list = 窗口.handle(kPersonList);
  for (int32_t row = 0, n = check_list::row_count(list); row < n; ++row) {
    if (!check_list::ticked(list, row)) check_list::set_ticked(list, row, true);
  }
}

void 反选(ui::Form& 窗口) {
  host::trace("001_043_2002_006", 会话().全局_员工编号);
  const int32_t list = 窗口.handle(kPersonList);
  for (int32_t row = 0, n = check_list::row_count(list); row < n; ++row) {
    check_list::set_ticked(list, row, !check_list::ticked(list, row));
  }
}

void 全不选(ui::Form& 窗口) {
  auto& s = 会话();
  host::trace("001_043_2002_007", s.全局_员工编号);
  const int32_t list = 窗口.handle(kPersonList);
  // Only rows that were ticked are collected, so ids in the list whose rows are not shown now, or
  // were not ticked, stay in it.
  编号列表 unticked;
  for (int32_t row = 0, n = check_list::row_count(list); row < n; ++row) {
    if (!check_list::ticked(list, row)) continue;
    check_list::set_ticked(list, row, false);
    unticked.push_back(check_list::id(list, row));
  }
  子程序_移除编号(s.全局_正常列表, unticked);
}

void 清空(ui::Form& 窗口) {
  auto& s = 会话();
  host::trace("001_043_2002_009", s.全局_员工编号);
  const int32_t list = 窗口.handle(kPersonList);
  for (int32_t row = 0, n = check_list::row_count(list); row < n; ++row) {
    check_list::set_ticked(list, row, false);
  }
  // Empties the whole target, including ids whose rows are not shown. For a mode outside 1 to 6
  // there is no entry, and only the ticks change.
  if (const auto mode = 模式表(s)) mode->目标->clear();
}

void 行点击(ui::Form& 窗口) {
  const int32_t list = 窗口.handle(kPersonList);
  const int32_t row = check_list::current_row(list);
  // A negative row means the list has no current row.
  if (row >= 0) check_list::set_ticked(list, row, !check_list::ticked(list, row));
}

}  // namespace pickers
