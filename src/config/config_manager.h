// The configuration manager window.
#pragma once

#include <cstdint>
#include <string>

namespace config {

// Opens 窗口_配置项管理 modally on the connection for the employee and returns 0 once it has
// closed. A missing connection, employee number or list scheme ("012_008") is told to the user
// by message code and no window opens.
int32_t 外部接口_配置项管理(int32_t 参数_句柄, const std::string& 参数_员工编号);

}  // namespace config
