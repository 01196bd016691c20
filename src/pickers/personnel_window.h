// The declaration of 窗口_添加人员: a category tree beside a check list and its buttons.
#pragma once

#include "platform/ui/toolkit.h"

namespace pickers {

// In single choice the list allows one selected row at most: the toolkit fixes a list's
// selection style when it creates the list, so the declaration carries it.
ui::Window 窗口_添加人员(bool 单一选择);

}  // namespace pickers
