// The declaration of 窗口_删除确认: the records that deleting a category also deletes, page by
// page, with 确定 and 取消.
#pragma once

#include "platform/ui/toolkit.h"

namespace category_ui {

inline constexpr const char* kDeleteWindow = "窗口_删除确认";
inline constexpr const char* kRecordList = "超级列表框_日志表";

const ui::Window& 窗口_删除确认();

}  // namespace category_ui
