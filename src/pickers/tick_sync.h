// The harvest and the re-tick applied to the check list of 窗口_添加人员.
#pragma once

#include <cstdint>

#include "pickers/recipient_modes.h"

namespace pickers {

// Harvests the visible ticks into the mode's target list (harvest.h). A refusal unticks the
// duplicate rows and shows its warning; false then.
bool 子程序_收集勾选(int32_t 列表, const 模式项& 模式, bool 为确定);

// Ticks every row whose id is in the target list; never unticks a row.
void 子程序_恢复勾选(int32_t 列表, const 编号列表& 目标列表);

}  // namespace pickers
