// The logic of 窗口_添加人员: creation, node changes, expansions, the tick buttons, 确定 and the
// restoring of the lists on every close that 确定 did not accept.
#pragma once

#include "platform/ui/toolkit.h"

namespace pickers {

ui::Handlers 窗口_添加人员_处理();

}  // namespace pickers
