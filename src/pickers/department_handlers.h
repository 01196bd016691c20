// The logic of 窗口_选择部门: a lazily loaded category tree whose chosen item is returned as
// "类别编号,类别名称".
#pragma once

#include "platform/ui/toolkit.h"

namespace pickers {

ui::Handlers 窗口_选择部门_处理();

}  // namespace pickers
