// The routines of 窗口_配置项管理, shared by its handler files. None of them reports a trace
// location; all run on the current connection with the current employee number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/toolkit.h"

namespace config {

inline constexpr const char* kTree = "树型框_配置项";
inline constexpr const char* kList = "超级列表框_显示";
inline constexpr const char* kConfigClassification = "pz_pzx";

// Makes sure the classification "pz_pzx" has a row, creating its first category when it has
// none. False, after telling the user ("001_043_00009"), when it can be neither read nor made.
bool 子程序_补建配置类别();

// The window's creation: the first category, theme, pager, tree and the first selection.
void 子程序_配置项管理创建(ui::Form& 窗口);

// Fills the list from page 1 with the items of the selected category and all its
// sub-categories.
void 子程序_读配置项列表(ui::Form& 窗口);

// The list statement: all pz rows filed under one of the numbers, tested in their order; none
// when there is no number.
std::string 子程序_配置项列表语句(int32_t 连接, const std::vector<std::string>& 类别编号);

// What a toolbar command remembers at its start, to select again after the refresh.
struct 选择记忆 {
  int32_t 树项 = -1;    // pre-order number of the selected tree item
  int32_t 列表行 = -1;  // the list's current row
};

// Runs the toolbar command with that caption; an unknown caption does nothing.
void 子程序_工具条命令(ui::Form& 窗口, const std::string& 标题);

// Refills the tree, selects the remembered item, reloads the list and makes the remembered row
// current again.
void 子程序_刷新(ui::Form& 窗口, const 选择记忆& 记忆);

// The commands, one routine each; each returns whether the refresh follows.
bool 子程序_添加配置项(ui::Form& 窗口);
bool 子程序_修改配置项(ui::Form& 窗口);
bool 子程序_删除配置项命令(ui::Form& 窗口);
bool 子程序_类别设置命令(ui::Form& 窗口);
bool 子程序_筛选(ui::Form& 窗口);

// Deletes the selected rows in one transaction on "pz".
void 子程序_删除配置项(ui::Form& 窗口);

// The window's handlers by control and event.
ui::Handlers 子程序_配置项管理处理();

}  // namespace config
