// Id lists as the pickers keep them and join them for the host (split by texts::拆分).
#pragma once

#include <string>

#include "pickers/visible_row.h"

namespace pickers {

// The list keeps, in their order, the entries that equal no entry to remove.
void 子程序_移除编号(编号列表& 列表, const 编号列表& 移除项);

// The entries joined by ","; an empty list gives "" (trace "001_043_100_001" for the employee).
std::string 子程序_连接编号(const 编号列表& 编号, const std::string& 员工编号);

}  // namespace pickers
