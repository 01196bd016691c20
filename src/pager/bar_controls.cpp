#include "pager/bar_controls.h"

#include <climits>
#include <vector>

#include "lists/list_items.h"
#include "platform/platform.h"

namespace pager {
namespace {

intptr_t send(const 控件引用& 控件, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  const int32_t h = 句柄(控件);
  return h != 0 ? platform::send_message(h, message, wparam, lparam) : 0;
}

// Keeps the sign, so -1 arrives as an all-ones WPARAM, which the combo-box messages read as -1.
uintptr_t as_index(int32_t index) { return static_cast<uintptr_t>(static_cast<intptr_t>(index)); }

}  // namespace

int32_t 句柄(const 控件引用& 控件) {
  return 控件.窗口 != nullptr && 控件.窗口->is_open() ? 控件.窗口->handle(控件.名称) : 0;
}

bool 控件存在(const 控件引用& 控件) {
  if (控件.窗口 == nullptr || !控件.窗口->is_open() || 控件.名称.empty()) return false;
  // A control with no native handle still counts as present if its rectangle has any width or
  // height.
  if (控件.窗口->handle(控件.名称) != 0) return true;
  const ui::Rect r = 控件.窗口->rect(控件.名称);
  return r.width > 0 || r.height > 0;
}

bool 是组合框(const 控件引用& 控件) {
  return 句柄(控件) != 0 && send(控件, CB_GETLBTEXTLEN, as_index(-1), 0) == CB_ERR;
}

bool 是列表(const 控件引用& 控件) {
  // A list view answers "no row after the last" with -1.
  const int32_t h = 句柄(控件);
  return h != 0 && lists::next_row(h, INT_MAX, LVNI_ALL) == -1;
}

void 置文本(const 控件引用& 控件, const std::string& 文本) {
  if (控件.窗口 != nullptr) 控件.窗口->set_text(控件.名称, 文本);
}

void 置可用(const 控件引用& 控件, bool 可用) {
  if (控件.窗口 != nullptr) 控件.窗口->set_enabled(控件.名称, 可用);
}

void 组合框_清空(const 控件引用& 控件) { send(控件, CB_RESETCONTENT, 0, 0); }

void 组合框_加入(const 控件引用& 控件, const std::string& 文本) {
  send(控件, CB_ADDSTRING, 0, reinterpret_cast<intptr_t>(文本.c_str()));
}

void 组合框_选中文本(const 控件引用& 控件, const std::string& 文本) {
  // Starting at -1 searches from the first entry. A miss gives CB_ERR, which is -1, and passing
  // that to CB_SETCURSEL clears the selection.
  const intptr_t found =
      send(控件, CB_FINDSTRINGEXACT, as_index(-1), reinterpret_cast<intptr_t>(文本.c_str()));
  send(控件, CB_SETCURSEL, as_index(static_cast<int32_t>(found)), 0);
}

void 组合框_选中(const 控件引用& 控件, int32_t 序号) {
  send(控件, CB_SETCURSEL, as_index(序号), 0);
}

std::string 组合框_选中项文本(const 控件引用& 控件) {
  const auto selected = static_cast<int32_t>(send(控件, CB_GETCURSEL, 0, 0));
  if (selected < 0) return {};
  const intptr_t length = send(控件, CB_GETLBTEXTLEN, as_index(selected), 0);
  if (length <= 0) return {};
  // CB_GETLBTEXTLEN leaves out the terminating null that CB_GETLBTEXT writes, hence the extra
  // byte.
  std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
  send(控件, CB_GETLBTEXT, as_index(selected), reinterpret_cast<intptr_t>(buffer.data()));
  return buffer.data();
}

int32_t 列表_行数(const 控件引用& 控件) {
  const int32_t h = 句柄(控件);
  return h != 0 ? lists::row_count(h) : 0;
}

}  // namespace pager
