// The department picker.
#pragma once

#include <cstdint>
#include <string>

namespace pickers {

std::string 外部接口_选择部门(int32_t 参数_句柄, const std::string& 参数_分类项,
                              const std::string& 参数_窗口标题);

}  // namespace pickers
