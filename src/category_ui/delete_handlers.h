// The logic of 窗口_删除确认: the collected records page by page, 确定 deleting everything in one
// transaction, 取消 deleting nothing.
#pragma once

#include "platform/ui/toolkit.h"

namespace category_ui {

const ui::Handlers& 窗口_删除确认_处理();

// Captions, the scheme of the list and the window's own pager loaded with the records.
void 窗口_删除确认_创建完毕(ui::Form& 窗口);
// Related rows, main-table records and categories go in one transaction; on failure nothing
// goes and the window stays open.
void 删除确认_超级按钮_确定_被单击(ui::Form& 窗口);
// 首页: the list's query again from page 1.
void 删除确认_超级按钮_首页_被单击(ui::Form& 窗口);

}  // namespace category_ui
