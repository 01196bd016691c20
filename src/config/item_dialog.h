// 窗口_配置项编辑: adds (全局_配置编辑方式 1) or modifies (2, row 全局_配置项id) one pz row. The
// opener sets the mode first and refreshes its own views after the dialog has closed.
#pragma once

#include <string>

#include "config/config_session.h"
#include "platform/ui/toolkit.h"

namespace config {

// Shows the dialog modally; returns when it has closed.
void 子程序_显示配置项编辑(配置会话& 会话);

// Modify mode: fills the fields from the row. False when the row cannot be read ("001_043_00007").
bool 子程序_读配置项(ui::Form& 窗口, 配置会话& 会话);
// The 类别名称 of a configuration category; empty when the statement fails or finds none.
std::string 子程序_取配置类别名称(const std::string& 类别编号, 配置会话& 会话);
// 选择类别: the category settings window as a picker; a pick of number and name is taken over.
void 子程序_选择类别(ui::Form& 窗口, 配置会话& 会话);
// 确定: checks and writes the row; the dialog stays open.
void 子程序_保存配置项(ui::Form& 窗口, 配置会话& 会话);

}  // namespace config
