// Reading a configuration item of pz, falling back to the item for every module.
#pragma once

#include <cstdint>
#include <string>

namespace config {

std::string 外部接口_取配置(int32_t 参数_句柄, const std::string& 参数_配置项,
                            const std::string& 参数_模块号);

}  // namespace config
