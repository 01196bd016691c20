// What the configuration window tests share: the module as a host loads it, on a database with
// the configuration categories and items, the modal windows driven through winshim as a person
// drives them, and the host journal read back in the terms of the scenarios.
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

namespace cfgui {

// Windows are driven through the shared driver; each fails the test for a missing control.
using dytest::click;
using dytest::control;
using dytest::ModalWindows;
using dytest::text;
using dytest::tree_lines;
using dytest::type;

void toolbar(int32_t window, const char* caption);
struct Rect {
  int left, top, width, height;
  bool operator==(const Rect&) const = default;
};
Rect rect(int32_t window, const char* name);

int32_t selected_tree_index(int32_t tree);
// The list: row values (pz ids) and the text of one column of every row.
std::vector<int32_t> list_ids(int32_t list);
std::vector<std::string> list_column(int32_t list, int column);
int32_t current_row(int32_t list);

// A journal entry in a scenario's terms: the kind and the arguments that tell its meaning (no
// connection or window handles, no employee number).
std::string line(const dytest::Call& call);
// The journal since the last clear, as lines: the pager's and the category windows' trace
// locations, statement logs, transactions, host messages and the chooser library's calls.
std::vector<std::string> journal_lines();
// Compares with the expected lines, showing both as UTF-8 when they differ.
void expect_journal(const std::vector<std::string>& expected);

inline constexpr const char* kEmployee = "E001";
inline constexpr const char* kManager = "窗口_配置项管理";
inline constexpr const char* kDialog = "窗口_配置项编辑";
inline constexpr const char* kCategories = "窗口_类别设置";

using ManagerFn = int32_t (*)(int32_t, const char*);
using LookupFn = const char* (*)(int32_t, const char*, const char*);

// A fresh module and database: scheme "012_008" (three rows a page), the configuration tree
// 系统配置 > 打印, 界面 > 字体 and items in it, permissions for the category window.
class ConfigUi : public testing::Test {
 protected:
  ConfigUi();
  ~ConfigUi() override;

  int32_t c() const { return db_.handle(); }
  // Opens the manager for the employee; the queued scripts drive it.
  int32_t open_manager(const char* employee = kEmployee);
  // Queues a script for the manager's window.
  void manager(ModalWindows::Script script) { windows_.then(kManager, std::move(script)); }
  // A pz row; returns its id.
  int insert_item(const std::string& name, const std::string& value, const std::string& category,
                  const std::string& module, const std::string& editor = kEmployee);
  std::string quoted(const std::string& value) const;

  dytest::TestDatabase db_;
  dytest::Module module_;
  dytest::MessageBoxes boxes_;
  ModalWindows windows_;
  ManagerFn manager_ = module_.fn<ManagerFn>("外部接口_配置项管理");
  LookupFn lookup_ = module_.fn<LookupFn>("外部接口_取配置");
};

}  // namespace cfgui
