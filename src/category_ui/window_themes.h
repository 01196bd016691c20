// The theming routine of each category window, run once at the end of its creation.
#pragma once

#include "category_ui/category_state.h"
#include "platform/ui/toolkit.h"

namespace category_ui {

void 子程序_界面色_类别设置(ui::Form& 窗口, 类别会话& 会话);
void 子程序_界面色_类别编辑(ui::Form& 窗口, 类别会话& 会话);
// Includes the pager bar: its labels and its four buttons take the colour, the buttons no
// pictures.
void 子程序_界面色_删除确认(ui::Form& 窗口, 类别会话& 会话);

}  // namespace category_ui
