// The pager bar every paged window shows under its list: the same controls, names and positions
// inside a shape box of the window's own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pager/pager.h"
#include "platform/ui/toolkit.h"

namespace pager {

// The bar's controls, positioned inside the shape box named 外形框 (which the window declares):
// 超级按钮_首页, 超级按钮_上页, 超级按钮_下页, 超级按钮_尾页, 标签_跳到, 组合框_跳到, 标签_位置,
// 标签_页 (design text 页标签文本), 标签_本页 and 标签_行.
std::vector<ui::Control> 分页栏控件(const char* 外形框, const char* 页标签文本 = "");

// Binds the bar of the window to its list, in the order 方法_绑定 takes the controls.
bool 绑定分页栏(类_分页& 分页, ui::Form& 窗口, const std::string& 列表);

// The bar's part of a window's theme: its labels and its four buttons (all three states) take
// the colour; the buttons get no pictures.
void 分页栏_设背景色(ui::Form& 窗口, uint32_t 颜色);

// Wires 上页, 下页, 尾页 and the page chooser of the window to the methods of the window's own
// object (pager_objects.h); a window without an object ignores them. 首页 stays the window's own.
void 接上分页按钮(ui::Handlers& 处理, const std::string& 窗口名);

}  // namespace pager
