// What the picker tests share: a small company in the database (departments four levels deep,
// people on every level, customer categories, log categories, provinces with repeated names and
// the list schemes), the two picker exports as a host calls them, a view of the open window for
// acting as a person, and the host journal in a compact form with the message boxes in place.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "module.h"
#include "test_database.h"

namespace pktest {

// The open window, as a person sees and uses it.
class Window {
 public:
  explicit Window(int32_t hwnd) : hwnd_(hwnd) {}

  int32_t handle() const { return hwnd_; }
  int32_t control(const char* name) const;
  bool open() const;
  std::string text(const char* control) const;  // a control's caption ("" for the window's)
  bool visible(const char* control) const;
  // left, top, width, height
  std::vector<int32_t> rect(const char* control) const;

  void click(const char* button) const;
  void close() const;  // the close box

  // Tree items in pre-order, two blanks of indent a level, "=" and the item value.
  std::vector<std::string> tree(const char* tree) const;
  int32_t selected(const char* tree) const;  // pre-order index, -1 for none
  void select(const char* tree, int32_t index) const;
  void expand(const char* tree, int32_t index) const;
  void collapse(const char* tree, int32_t index) const;  // by the program: no event
  void double_click(const char* tree, int32_t index) const;

  // The check list's rows: "[x] " or "[ ] ", the first column, "=" and the row value; sorted,
  // since the list shows them in the order the server sends them.
  std::vector<std::string> rows() const;
  // The row carrying the record id; -1 when none does.
  int32_t row_of(int32_t id) const;
  void tick(int32_t id, bool ticked = true) const;
  void pick(int32_t id) const;  // a click on the row
  void double_click_row(int32_t id) const;

 private:
  int32_t hwnd_;
};

struct 添加 {
  const char* 正常 = "";
  const char* 暗送 = "";
  const char* 抄送 = "";
  int32_t 标记 = 1;
  bool 单一选择 = false;
  const char* 分类项 = "部门";
  bool 选部门 = false;
  const char* 员工编号 = "E001";
  const char* 窗口标题 = "添加收件人";
};

class PickerTest : public testing::Test {
 protected:
  PickerTest();
  ~PickerTest() override;

  using Drive = std::function<void(const Window&)>;

  // 外部接口_添加人员 on the test connection; drive acts in the window while it is open.
  std::string add(const 添加& args, const Drive& drive);
  std::string add(int32_t handle, const 添加& args, const Drive& drive);
  // 外部接口_选择部门.
  std::string choose(int32_t handle, const char* classification, const char* title,
                     const Drive& drive);

  // The journal since the last clear, one line per call: "trace <location>", "log <text>",
  // "message <code> <extra>", "box <title>|<text>|<style>", "scheme <code>",
  // "fill <scheme> <flag> <page> <statement>". A call on another connection or for another
  // employee than expected shows " @<connection>" or " @<employee>"; the tree loader's own
  // traces (named by its routines) and the boxes in which the host shows its messages are left
  // out.
  std::vector<std::string> journal() const;
  // Compares the journal with the expected lines, showing both as UTF-8 when they differ, and
  // clears it.
  void expect_journal(const std::vector<std::string>& expected);

  int32_t c() const { return database_.handle(); }

  dytest::TestDatabase database_;
  dytest::Module module_;
  std::string employee_ = "E001";  // the employee the journal expects
  int windows_ = 0;                // windows opened so far

 private:
  static void on_modal(void* self, int32_t window, const char* name);
  static int32_t on_box(void* self, const char* text, const char* title, uint32_t style);
  const Drive* drive_ = nullptr;
};

// GBK lines as UTF-8, one per line, for failure messages.
std::string printable(const std::vector<std::string>& lines);

}  // namespace pktest
