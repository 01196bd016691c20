// The declaration of 窗口_类别设置: a category tree with 新建, 修改 and 删除 under it.
#pragma once

#include "platform/ui/toolkit.h"

namespace category_ui {

inline constexpr const char* kSettingsWindow = "窗口_类别设置";
inline constexpr const char* kCategoryTree = "树型框_类别";

const ui::Window& 窗口_类别设置();

}  // namespace category_ui
