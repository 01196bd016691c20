// A node change in 窗口_添加人员: the ticks of the old node are harvested, the list is refilled
// with the records of the selected node and the picked ones are ticked again.
#pragma once

#include "platform/ui/toolkit.h"

namespace pickers {

void 节点处理(ui::Form& 窗口);

}  // namespace pickers
