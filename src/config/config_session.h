// The session of one 外部接口_配置项管理 call: the connection and employee it runs for, the item
// list's scheme, and what its item dialog 窗口_配置项编辑 works on. The export builds it on its
// stack; the manager's and the dialog's handlers capture it, and the routines they call take it.
#pragma once

#include <cstdint>
#include <string>

#include "pager/pager_objects.h"

namespace config {

struct 配置会话 {
  int32_t 全局_Mysql句柄 = 0;
  std::string 全局_员工编号;
  std::string 全局_配置方案编号;  // chooser-library scheme number of the item list
  int32_t 全局_配置编辑方式 = 0;  // 1 add, 2 modify
  int32_t 全局_配置项id = 0;      // id of the pz row being modified
  std::string 全局_配置类别编号;  // 类别编号 of the category chosen in the item dialog
  pager::窗口分页 分页;           // the item list's pager, while the manager is open
};

}  // namespace config
