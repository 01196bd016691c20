// Window theming: the host's background colour and button pictures for the module's windows.
// The theming routine of each window lives with the window; these are the steps they share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/toolkit.h"

namespace host {

// Gives the button three consecutive pictures of the button picture group (trace
// "001_043_2001_001" for the employee).
void 子程序_设按钮图片(ui::Form& 窗口, std::string_view 按钮, int 第一, int 第二, int 第三,
                       const std::string& 员工编号);

// The same without the trace report, for the windows whose theming reports none.
void 设按钮图片(ui::Form& 窗口, std::string_view 按钮, int 第一, int 第二, int 第三);

// The theme colour C read afresh, given to the window and to every label of its declaration
// that carries text now; returns C for the window's further steps.
uint32_t 设窗口背景色(ui::Form& 窗口, const ui::Window& 声明);

}  // namespace host
