#include "window_person.h"

#include <commctrl.h>

#include <algorithm>

#include "modal_script.h"
#include "person.h"
#include "platform/ui/win32/control_ids.h"

namespace uitest {
namespace {

std::string window_text(HWND w) {
  std::string text(static_cast<size_t>(GetWindowTextLengthA(w)) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(w, text.data(), static_cast<int>(text.size()))));
  return text;
}

void walk(HWND tree, HTREEITEM item, int depth, std::vector<std::string>& lines) {
  for (; item != nullptr; item = TreeView_GetNextSibling(tree, item)) {
    char text[512] = {};
    TVITEMA it{};
    it.mask = TVIF_HANDLE | TVIF_TEXT;
    it.hItem = item;
    it.pszText = text;
    it.cchTextMax = sizeof text;
    SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&it));
    lines.push_back(std::string(static_cast<size_t>(depth) * 2, ' ') + text);
    walk(tree, TreeView_GetChild(tree, item), depth + 1, lines);
  }
}

std::string cell(HWND list, int row, int column) {
  char text[512] = {};
  LVITEMA it{};
  it.iSubItem = column;
  it.pszText = text;
  it.cchTextMax = sizeof text;
  SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&it));
  return text;
}

}  // namespace

HWND WindowPerson::control(const char* name) const {
  if (declaration_ == nullptr) return nullptr;
  const int id = ui::win32::control_id(*declaration_, name);
  return id == 0 ? nullptr : GetDlgItem(window_, id);
}

std::string WindowPerson::caption() { return window_text(window_); }

bool WindowPerson::has(const char* name) { return control(name) != nullptr; }

bool WindowPerson::is_open() { return IsWindow(window_) != FALSE; }

bool WindowPerson::takes_input() { return IsWindowEnabled(window_) != FALSE; }

std::string WindowPerson::text(const char* name) { return window_text(control(name)); }

void WindowPerson::click(const char* button) { person::click(control(button)); }

void WindowPerson::type(const char* edit, const std::string& value) {
  person::type(control(edit), value);
}

std::vector<std::string> WindowPerson::tree_lines(const char* name) {
  std::vector<std::string> lines;
  const HWND tree = control(name);
  walk(tree, TreeView_GetRoot(tree), 0, lines);
  return lines;
}

void WindowPerson::tree_select(const char* tree, int32_t index) {
  person::tree_select(control(tree), index);
}

void WindowPerson::tree_expand(const char* tree, int32_t index) {
  person::tree_expand(control(tree), index);
}

void WindowPerson::tree_double_click(const char* tree, int32_t index) {
  person::tree_double_click(control(tree), index);
}

std::vector<std::string> WindowPerson::list_rows(const char* name) {
  const HWND list = control(name);
  const int columns =
      std::max(1, static_cast<int>(SendMessageA(ListView_GetHeader(list), HDM_GETITEMCOUNT, 0, 0)));
  std::vector<std::string> rows;
  const int count = ListView_GetItemCount(list);
  for (int row = 0; row < count; ++row) {
    std::string joined = ListView_GetCheckState(list, row) == TRUE ? "[x] " : "";
    for (int column = 0; column < columns; ++column) {
      joined += (column == 0 ? "" : "|") + cell(list, row, column);
    }
    rows.push_back(joined);
  }
  return rows;
}

void WindowPerson::list_pick(const char* list, int32_t row) {
  person::list_click(control(list), row);
}

void WindowPerson::list_tick(const char* list, int32_t row) {
  person::list_click_check_box(control(list), row);
}

void WindowPerson::list_add(const char* list, int32_t row) {
  person::list_select(control(list), row, true);
}

void WindowPerson::list_double_click(const char* list, int32_t row) {
  person::list_double_click(control(list), row);
}

void WindowPerson::combo_choose(const char* combo, int32_t index) {
  person::combo_select(control(combo), index);
}

void WindowPerson::toolbar_click(const char* toolbar, int32_t button) {
  person::toolbar_click(control(toolbar), button);
}

void WindowPerson::close() { person::close(window_); }

void WindowPerson::key(const std::string& name) { person::key(window_, name); }

std::string WindowPerson::focus() {
  return declaration_ != nullptr ? person::focused(window_, *declaration_) : std::string();
}

}  // namespace uitest
