// The theming routines of the two picker windows: the host's background colour on the window
// and its labels, and each themed button's picture triple from the button picture group.
#pragma once

#include "platform/ui/toolkit.h"

namespace pickers {

void 子程序_界面色_添加人员(ui::Form& 窗口);
void 子程序_界面色_选择部门(ui::Form& 窗口);

}  // namespace pickers
