// The tick buttons of 窗口_添加人员 and the row-picked notification of its list. They change the
// ticks only; the lists follow at the next harvest, apart from 全不选 and 清空.
#pragma once

#include "platform/ui/toolkit.h"

namespace pickers {

void 全选(ui::Form& 窗口);
void 反选(ui::Form& 窗口);
// Unticks every ticked row and drops those ids from 全局_正常列表, whatever the mode.
void 全不选(ui::Form& 窗口);
// Unticks every row and empties the mode's target list.
void 清空(ui::Form& 窗口);
// Inverts the tick of the list's current row, if it has one.
void 行点击(ui::Form& 窗口);

}  // namespace pickers
