// 窗口_类别编辑: its events and the routines that answer them. The dialog works on the mode, the
// ids and the classification of the session of the 窗口_类别设置 that opened it.
#pragma once

#include <cstdint>

#include "category_ui/category_state.h"
#include "platform/ui/toolkit.h"

namespace category_ui {

ui::Handlers 窗口_类别编辑_处理(类别会话& 会话);

// Loads the parent row (add) or the row (modify); closes the dialog when it cannot be read.
void 窗口_类别编辑_创建完毕(ui::Form& 窗口, 类别会话& 会话);
void 超级按钮_选择_被单击(ui::Form& 窗口, 类别会话& 会话);
// The chosen row of the icon list becomes the icon.
void 超级列表框1_被选择(ui::Form& 窗口, int32_t 行, 类别会话& 会话);
void 超级列表框1_失去焦点(ui::Form& 窗口, 类别会话& 会话);
void 超级按钮_取消_被单击(ui::Form& 窗口, 类别会话& 会话);
// Adds or modifies the category; the dialog stays open for the next one.
void 超级按钮_确定_被单击(ui::Form& 窗口, 类别会话& 会话);

}  // namespace category_ui
