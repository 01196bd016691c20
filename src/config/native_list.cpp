/*
 * Reads and changes a list's selection by sending Win32 list-view messages to its handle. The
 * searches for selected rows all go through next_row, and rows are zero-based indexes with -1 for
 * none.
 */
#include "config/native_list.h"

#include "platform/platform.h"

namespace config {
namespace {

// The search starts behind the given row, so -1 includes row 0; the result is -1 when no further
// row matches.
int32_t next_row(int32_t list, int32_t after, intptr_t flags) {
  return static_cast<int32_t>(
      platform::send_message(list, LVM_GETNEXTITEM, static_cast<uintptr_t>(after), flags));
}

int32_t next_selected(int32_t list, int32_t after) { return next_row(list, after, LVNI_SELECTED); }

void set_state(int32_t list, int32_t row, UINT state, UINT mask) {
  LVITEMA item{};
  item.state = state;
  item.stateMask = mask;
  // wParam -1 addresses every row, as in Win32.
  platform::send_message(list, LVM_SETITEMSTATE, static_cast<uintptr_t>(row),
                         reinterpret_cast<intptr_t>(&item));
}

}  // namespace

int32_t 子程序_取现行选中项(int32_t list) {
  // Both flags must hold, so a focused but unselected row does not count: with the focus on 5 and
  // rows 2 and 7 selected, the result is 2.
  const int32_t focused = next_row(list, -1, LVNI_FOCUSED | LVNI_SELECTED);
  return focused >= 0 ? focused : next_selected(list, -1);
}

std::vector<int32_t> 子程序_取选中行(int32_t list) {
  std::vector<int32_t> rows;
  const auto count = platform::send_message(list, LVM_GETITEMCOUNT, 0, 0);
  // Continuing from the row just found moves the search forward until it returns -1.
  for (int32_t row = next_selected(list, -1); row >= 0 && row < count;
       row = next_selected(list, row)) {
    rows.push_back(row);
  }
  return rows;
}

int32_t 子程序_取行数值(int32_t list, int32_t row) {
  LVITEMA item{};
  item.mask = LVIF_PARAM;
  item.iItem = row;
  if (platform::send_message(list, LVM_GETITEMA, 0, reinterpret_cast<intptr_t>(&item)) == 0) {
    return 0;
  }
  return static_cast<int32_t>(item.lParam);
}

void 子程序_置现行选中项(int32_t list, int32_t row) {
  if (row < 0 || row >= platform::send_message(list, LVM_GETITEMCOUNT, 0, 0)) return;
  // Clears both marks on all rows first; otherwise rows selected earlier would stay selected
  // beside the new one.
  set_state(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  set_state(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

}  // namespace config
