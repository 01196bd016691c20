// What the category window tests share: the module as a host loads it, on a database holding a
// log classification, the modal windows driven through winshim as a person drives them, and the
// host journal read back as lines in the scenarios' terms.
#pragma once

#include <gtest/gtest.h>
#include <winshim.h>

#include <cstdint>
#include <string>
#include <vector>

#include "module.h"
#include "recorders.h"
#include "test_database.h"
#include "window_driver.h"

namespace catui {

inline constexpr const char* kEmployee = "E001";
inline constexpr const char* kSettings = "窗口_类别设置";
inline constexpr const char* kEdit = "窗口_类别编辑";
inline constexpr const char* kDelete = "窗口_删除确认";

// Windows are driven through the shared driver; each fails the test for a missing control.
using dytest::click;
using dytest::control;
using dytest::ModalWindows;
using dytest::text;
using dytest::tree_lines;
using dytest::type;

bool enabled(int32_t window, const char* name);
bool visible(int32_t window, const char* name);

// The pre-order index of the first item with that text; fails the test when there is none.
int32_t tree_index(int32_t tree, const std::string& item_text);
void select_item(int32_t window, const std::string& item_text);
// A report list: each row's texts joined by "|", and the row values.
std::vector<std::string> list_rows(int32_t list);
using dytest::list_values;
std::vector<std::string> combo_entries(int32_t combo);

// The arguments of 外部接口_类别设置 (GBK texts): the log classification, deleting log records of
// table rz filed under their category, single-table, deletion allowed.
struct Arguments {
  int32_t 句柄 = -1;  // -1: the test database's connection
  std::string 分类项 = "日志类别";
  std::string 窗口标题 = "设置日志类别";
  std::string 标签标题 = "日志的类别";
  std::string 类别编号 = "rzbl_";
  bool 是否选择 = false;
  std::string 删除窗口标题 = "删除日志类别";
  std::string 删除标签标题 = "以下日志将一并删除";
  std::string 框编号 = "012_009";
  bool 是否单表 = true;
  std::string 主表名 = "rz";
  std::string 主表字段1 = "类别编号";
  std::string 主表字段2;
  std::string 关联表名;
  std::string 关联字段1;
  bool 是否删除 = true;
  std::string 菜单编号 = "043_01";
  std::string 员工编号 = kEmployee;
};

// A journal entry in a scenario's terms, without handles:
//   "trace LOC" (the current employee, the module's version), "pager LOC" (ec_Korlan and the
//   pager's version), "trace LOC WHO" (any other reporter), "log CODE TEXT", "message CODE" or
//   "message CODE | EXTRA", "begin NAME", "commit NAME", "rollback NAME", "permissions MENU",
//   "has_permission CODE 0|1", "default_scheme CODE", "fill SCHEME FLAG PAGE STATEMENT",
//   "count SCHEME", "mysql_error"; any other kind as its name and arguments.
std::string line(const dytest::Call& call);
std::vector<std::string> journal_lines();
// Compares the journal since the last clear with the expected lines (shown as UTF-8).
void expect_journal(const std::vector<std::string>& expected);

// Lines of the scenarios, concatenated into one expected journal.
using Lines = std::vector<std::string>;
Lines operator+(Lines a, const Lines& b);
// The window opens: permissions, creation, the tree's fill, the theme.
Lines opening();
// The close box of the settings window.
Lines closing();
// A refill of the tree (-1).
Lines refill();
// The trace and permission check of 新建 ("50"), 修改 ("51") or 删除 ("52"), granted.
Lines command(const char* location, const char* code);
// The edit dialog's creation after its look-up, its theme and nothing else.
Lines edit_theme();
// The deletion window's theme.
Lines delete_theme();

// A fresh module and database: the log classification
//   工作日志 (rzbl_1, 修改编号 1) > 会议记录 (rzbl_2, 101) > 周会 (rzbl_3, 10101)
//                               > 出差 (rzbl_4, 102)
// the main table rz (id, 标题, 类别编号, 编号) with related tables rz_fj and rz_pl (日志编号),
// list scheme "012_009" (columns 标题,类别编号, page size 20) and all permissions for E001.
class CategoryUi : public testing::Test {
 protected:
  CategoryUi();
  ~CategoryUi() override;

  int32_t c() const { return db_.handle(); }
  // Calls 外部接口_类别设置 by its GBK name; the queued scripts drive the windows.
  std::string open(const Arguments& arguments = {});
  void settings(ModalWindows::Script script) { windows_.then(kSettings, std::move(script)); }
  void edit(ModalWindows::Script script) { windows_.then(kEdit, std::move(script)); }
  void deletion(ModalWindows::Script script) { windows_.then(kDelete, std::move(script)); }
  void grant(const std::string& rights);
  void answer(const char* code, int32_t button);
  // Inserts a category row; returns its id.
  int32_t category(const std::string& number, const std::string& name, const std::string& parent,
                   const std::string& visible, const std::string& classification = "日志类别");
  int32_t id_of(const std::string& number, const std::string& classification = "日志类别");
  // The 类别编号 of the classification's rows, in id order.
  std::vector<std::string> numbers(const std::string& classification = "日志类别");
  // An rz record filed under the category number; returns its id.
  int32_t record(const std::string& title, const std::string& number, const std::string& link = "");
  std::string count(const std::string& table);

  dytest::TestDatabase db_;
  dytest::Module module_;
  dytest::MessageBoxes boxes_{IDYES};
  ModalWindows windows_;
};

}  // namespace catui
