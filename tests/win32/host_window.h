// The host's side of a tree view: a top-level window with a real tree-view control (comctl32),
// and the tree's content read back item by item.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>

#include "gbk_text.h"
#include "tree_items.h"

namespace wt {

using gbk::shown;

class HostWindow {
 public:
  HostWindow();
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;
  ~HostWindow();

  HWND window() const { return window_; }
  HWND tree() const { return tree_; }
  // The tree's handle as the exports take it.
  int32_t tree_handle() const { return static_cast<int32_t>(reinterpret_cast<intptr_t>(tree_)); }

  // Makes the window the active one again (message boxes are owned by the active window).
  void activate() const;
  // Empties the tree and puts in one item of the host's own, to see whether a call touches it.
  void put_marker() const;

 private:
  HWND window_ = nullptr;
  HWND tree_ = nullptr;
};

scenarios::Tree read_tree(HWND tree);
scenarios::Tree marker_tree();

// One line per item, for failure messages.
std::string describe(const scenarios::Tree& tree);

}  // namespace wt

namespace wt {

// EXPECT_TRUE(same_tree(actual, expected)): on a difference shows the first differing items.
::testing::AssertionResult same_tree(const scenarios::Tree& actual,
                                     const scenarios::Tree& expected);

}  // namespace wt
