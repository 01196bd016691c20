// The declaration of 窗口_类别编辑, the add and modify dialog of a category.
#pragma once

#include "platform/ui/toolkit.h"

namespace category_ui {

inline constexpr const char* kEditWindow = "窗口_类别编辑";
inline constexpr const char* kIconList = "超级列表框1";

const ui::Window& 窗口_类别编辑();

}  // namespace category_ui
