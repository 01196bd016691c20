// The pager bar every paged window shows under its list: the same controls, names and positions
// inside a shape box of the window's own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "pager/bar_declaration.h"
#include "pager/pager.h"
#include "pager/pager_objects.h"
#include "platform/ui/toolkit.h"

namespace pager {

// Binds the bar of the window to its list, in the order 方法_绑定 takes the controls.
bool 绑定分页栏(类_分页& 分页, ui::Form& 窗口, const std::string& 列表);

// The bar's part of a window's theme: its labels and its four buttons (all three states) take
// the colour; the buttons get no pictures.
void 分页栏_设背景色(ui::Form& 窗口, uint32_t 颜色);

// Wires 上页, 下页, 尾页 and the page chooser of the window to the methods of the window's own
// object, which 取分页 finds in the window's session; a window without an object ignores
// them. 首页 stays the window's own. The object is released when the window is destroyed.
void 接上分页按钮(ui::Handlers& 处理, std::function<窗口分页&()> 取分页);

}  // namespace pager
