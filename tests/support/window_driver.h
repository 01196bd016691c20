// Driving the module's modal windows through winshim as a person does, and reading back what
// they show. Shared by the window suites so that each drives its windows the same way.
#pragma once

#include <winshim.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace dytest {

// Runs, for each modal window that opens, the next script queued under its name; a window
// without one closes at once. winshim's modal handler while the object lives.
class ModalWindows {
 public:
  using Script = std::function<void(int32_t window)>;
  ModalWindows();
  ModalWindows(const ModalWindows&) = delete;
  ModalWindows& operator=(const ModalWindows&) = delete;
  ~ModalWindows();

  void then(const std::string& name, Script script);
  // Names of the windows opened so far, in order.
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  static void on_modal(void* self, int32_t window, const char* name);
  std::map<std::string, std::deque<Script>> scripts_;
  std::vector<std::string> opened_;
};

// Controls, read and driven. Each fails the test when the control does not exist.
int32_t control(int32_t window, const char* name);
std::string text(int32_t hwnd);
std::string text(int32_t window, const char* name);
void type(int32_t window, const char* edit, const std::string& value);
void click(int32_t window, const char* button);

// A tree's items in pre-order.
struct TreeEntry {
  HTREEITEM item;
  int depth;
  std::string text;
};
std::vector<TreeEntry> tree_entries(int32_t tree);
// The same, two blanks of indent a level.
std::vector<std::string> tree_lines(int32_t tree);

// A report list: its rows, the text of one cell and every row's value (lParam).
int32_t row_count(int32_t list);
std::string cell_text(int32_t list, int32_t row, int column);
std::vector<intptr_t> list_values(int32_t list);
// Each row's cells joined by "|" (one cell when the list has no columns); with `ticks`, a row
// whose check box is ticked starts with "[x] ".
std::vector<std::string> list_lines(int32_t list, bool ticks = false);

// Compares journal lines with the expected ones; on a difference shows both as UTF-8, line by
// line, the differing lines marked.
void expect_lines(const std::vector<std::string>& actual, const std::vector<std::string>& expected);

}  // namespace dytest
