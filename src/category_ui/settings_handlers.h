// The logic of 窗口_类别设置: its events and the routines that answer them.
#pragma once

#include <cstdint>

#include "platform/ui/toolkit.h"

namespace category_ui {

// Every handler of the window, each guarded.
const ui::Handlers& 窗口_类别设置_处理();

void 窗口_类别设置_创建完毕(ui::Form& 窗口);
// Empties the deletion lists; the window then closes.
void 窗口_类别设置_可否被关闭(ui::Form& 窗口);
void 窗口_类别设置_将被销毁(ui::Form& 窗口);
// Select mode: returns "类别编号,类别名称" of the double-clicked (selected) category.
void 树型框_类别_被双击(ui::Form& 窗口);
void 超级按钮_新建_被单击(ui::Form& 窗口);
void 超级按钮_修改_被单击(ui::Form& 窗口);
void 超级按钮_删除_被单击(ui::Form& 窗口);

// Refills the window's tree: -1 from the top level, an item index for that item's children.
void 子程序_填充类别树(ui::Form& 窗口, int32_t 项目索引);

}  // namespace category_ui
