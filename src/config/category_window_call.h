// The configuration categories ("pz_pzx") maintained in the category settings window, opened
// from the manager's toolbar and, as a picker, from the item dialog.
#pragma once

#include "category_ui/category_settings.h"
#include "config/config_session.h"

namespace config {

// The arguments both windows pass: single-table deletion of the pz rows filed under a deleted
// category, menu "1095", the current connection and employee number.
category_ui::类别设置参数 子程序_配置类别参数(bool 是否选择, 配置会话& 会话);

}  // namespace config
