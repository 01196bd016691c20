// The declaration of 窗口_选择部门: a category tree with 确定 and 取消.
#pragma once

#include "platform/ui/toolkit.h"

namespace pickers {

const ui::Window& 窗口_选择部门();

}  // namespace pickers
