// Whether a category row still exists (another user may have deleted it meanwhile).
#pragma once

#include <cstdint>
#include <string>

namespace category {

// True when the row with this id exists in personmanage_sort; false as well when the lookup
// fails (trace "001_043_2001_014" for the employee).
bool 子程序_类别是否存在(int32_t 连接, const std::string& 员工编号, int32_t id);

}  // namespace category
