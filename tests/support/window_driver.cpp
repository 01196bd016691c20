/*
 * Turns the steps of a window test into winshim calls and control messages, and the state of
 * controls back into plain strings and numbers. Scripts queued in ModalWindows run inside the
 * modal handler as windows open, and use the lookups by name to type, click and read. Trees and
 * lists are read item by item. Texts are handed on in the encoding they were read in; only failure
 * messages turn them into UTF-8.
 */
#include "window_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "recorders.h"

namespace dytest {
namespace {

HTREEITEM next(int32_t tree, UINT code, HTREEITEM item) {
  return reinterpret_cast<HTREEITEM>(
      winshim_send_message(tree, TVM_GETNEXTITEM, code, reinterpret_cast<intptr_t>(item)));
}

std::string item_text(int32_t tree, HTREEITEM item) {
  // Holds 255 bytes and the terminator, so a longer text comes back cut. It starts zeroed, so a
  // message that writes nothing reads as an empty text.
  char buffer[256] = {};
  TVITEMA read{};
  read.mask = TVIF_HANDLE | TVIF_TEXT;
  read.hItem = item;
  read.pszText = buffer;
  read.cchTextMax = sizeof buffer;
  winshim_send_message(tree, TVM_GETITEMA, 0, reinterpret_cast<intptr_t>(&read));
  return buffer;
}

// Siblings are taken by the loop and children by recursion, so the call depth follows the depth of
// the tree, not its number of items. A null item, as an empty tree or a leaf gives, adds nothing.
void walk(int32_t tree, HTREEITEM item, int depth, std::vector<TreeEntry>& entries) {
  for (; item != nullptr; item = next(tree, TVGN_NEXT, item)) {
    entries.push_back({item, depth, item_text(tree, item)});
    walk(tree, next(tree, TVGN_CHILD, item), depth + 1, entries);
  }
}

}  // namespace

// winshim keeps the bare address of this object, so the destructor must take the handler away
// again. A second ModalWindows alive at the same time would replace the first one's handler.
ModalWindows::ModalWindows() { winshim_set_modal_handler(&ModalWindows::on_modal, this); }
ModalWindows::~ModalWindows() { winshim_set_modal_handler(nullptr, nullptr); }

void ModalWindows::then(const std::string& name, Script script) {
  scripts_[name].push_back(std::move(script));
}

void ModalWindows::on_modal(void* self, int32_t window, const char* name) {
  auto* windows = static_cast<ModalWindows*>(self);
  const std::string window_name = name != nullptr ? name : "";
  // Noted before the queue is looked at, so a window without a script shows up in opened() too.
  windows->opened_.push_back(window_name);
  auto& queue = windows->scripts_[window_name];
  if (queue.empty()) return;
  // The script leaves the queue before it runs, because it may open another window and so enter
  // this handler again. With two scripts under one name, a nested window of that name then takes
  // the second, not the first once more.
  Script script = std::move(queue.front());
  queue.pop_front();
  script(window);
}

int32_t control(int32_t window, const char* name) {
  const int32_t hwnd = winshim_find_control(window, name);
  EXPECT_NE(hwnd, 0) << "no control " << utf8(name);
  return hwnd;
}

std::string text(int32_t hwnd) {
  // One byte more than the text for the terminator; the resize then cuts the buffer to the count
  // of bytes copied.
  std::string buffer(static_cast<size_t>(winshim_get_text_length(hwnd)) + 1, '\0');
  buffer.resize(static_cast<size_t>(
      winshim_get_text(hwnd, buffer.data(), static_cast<int32_t>(buffer.size()))));
  return buffer;
}

std::string text(int32_t window, const char* name) { return text(control(window, name)); }

void type(int32_t window, const char* edit, const std::string& value) {
  winshim_set_text(control(window, edit), value.c_str());
}

void click(int32_t window, const char* button) { winshim_click(control(window, button)); }

std::vector<TreeEntry> tree_entries(int32_t tree) {
  std::vector<TreeEntry> entries;
  walk(tree, next(tree, TVGN_ROOT, nullptr), 0, entries);
  return entries;
}

std::vector<std::string> tree_lines(int32_t tree) {
  std::vector<std::string> lines;
  for (const TreeEntry& e : tree_entries(tree)) {
    // An item at depth 2 starts with four blanks, a root with none.
    lines.push_back(std::string(static_cast<size_t>(e.depth) * 2, ' ') + e.text);
  }
  return lines;
}

int32_t row_count(int32_t list) {
  return static_cast<int32_t>(winshim_send_message(list, LVM_GETITEMCOUNT, 0, 0));
}

std::string cell_text(int32_t list, int32_t row, int column) {
  char buffer[256] = {};
  LVITEMA cell{};
  cell.iSubItem = column;
  cell.pszText = buffer;
  cell.cchTextMax = sizeof buffer;
  winshim_send_message(list, LVM_GETITEMTEXTA, static_cast<uintptr_t>(row),
                       reinterpret_cast<intptr_t>(&cell));
  return buffer;
}

std::vector<std::string> list_lines(int32_t list, bool ticks) {
  int columns = 0;
  // Counts the columns by asking for one after another: the message answers 0 for the first index
  // past the end. Only the width is asked for, so no text buffer is needed.
  for (;; ++columns) {
    LVCOLUMNA column{};
    column.mask = LVCF_WIDTH;
    if (winshim_send_message(list, LVM_GETCOLUMNA, static_cast<uintptr_t>(columns),
                             reinterpret_cast<intptr_t>(&column)) == 0) {
      break;
    }
  }
  std::vector<std::string> rows;
  for (int32_t row = 0; row < row_count(list); ++row) {
    const auto state = winshim_send_message(list, LVM_GETITEMSTATE, static_cast<uintptr_t>(row),
                                            LVIS_STATEIMAGEMASK);
    // With check boxes, state image 1 is the empty box and 2 the ticked one.
    std::string joined = ticks && state == INDEXTOSTATEIMAGEMASK(2) ? "[x] " : "";
    // A list without columns still has its item text, so at least cell 0 is read.
    for (int sub = 0; sub < std::max(columns, 1); ++sub) {
      joined += (sub == 0 ? "" : "|") + cell_text(list, row, sub);
    }
    rows.push_back(joined);
  }
  return rows;
}

std::vector<intptr_t> list_values(int32_t list) {
  std::vector<intptr_t> values;
  const int32_t count = row_count(list);
  for (int32_t row = 0; row < count; ++row) {
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    winshim_send_message(list, LVM_GETITEMA, 0, reinterpret_cast<intptr_t>(&item));
    values.push_back(item.lParam);
  }
  return values;
}

void expect_lines(const std::vector<std::string>& actual,
                  const std::vector<std::string>& expected) {
  if (actual == expected) return;
  std::ostringstream shown;
  // Goes on to the end of the longer list, so a line missing on either side appears as "(none)"
  // opposite its counterpart.
  const size_t n = std::max(actual.size(), expected.size());
  for (size_t i = 0; i < n; ++i) {
    const std::string a = i < actual.size() ? utf8(actual[i]) : "(none)";
    const std::string e = i < expected.size() ? utf8(expected[i]) : "(none)";
    shown << (a == e ? "   " : "!! ") << i << "  " << a;
    if (a != e) shown << "\n      expected: " << e;
    shown << "\n";
  }
  ADD_FAILURE() << "journal differs:\n" << shown.str();
}

}  // namespace dytest
