// The declaration of 窗口_配置项编辑, the dialog that adds or modifies one pz row.
#pragma once

#include "platform/ui/toolkit.h"

namespace config {

inline constexpr const char* kItemDialog = "窗口_配置项编辑";

const ui::Window& 窗口_配置项编辑();

}  // namespace config
