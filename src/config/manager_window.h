// The declaration of 窗口_配置项管理: its controls with their design positions and captions.
#pragma once

#include "platform/ui/toolkit.h"

namespace config {

inline constexpr const char* kManagerWindow = "窗口_配置项管理";
// The toolbar's button captions in button order (0 to 5), joined by "|".
inline constexpr const char* kManagerToolbarCaptions =
    "添加配置项|修改配置项|删除配置项|类别设置|筛选|退出";

const ui::Window& 窗口_配置项管理();

}  // namespace config
