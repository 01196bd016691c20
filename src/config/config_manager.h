// The configuration manager window.
#pragma once

#include <cstdint>
#include <string>

namespace config {

int32_t 外部接口_配置项管理(int32_t 参数_句柄, const std::string& 参数_员工编号);

}  // namespace config
