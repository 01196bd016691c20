// The controls of the pager bar every paged window shows under its list, as declaration data:
// the same names and positions inside a shape box of the window's own.
#pragma once

#include <vector>

#include "platform/ui/toolkit.h"

namespace pager {

// The bar's controls, positioned inside the shape box named 外形框 (which the window declares):
// 超级按钮_首页, 超级按钮_上页, 超级按钮_下页, 超级按钮_尾页, 标签_跳到, 组合框_跳到, 标签_位置,
// 标签_页 (design text 页标签文本), 标签_本页 and 标签_行.
std::vector<ui::Control> 分页栏控件(const char* 外形框, const char* 页标签文本 = "");

}  // namespace pager
