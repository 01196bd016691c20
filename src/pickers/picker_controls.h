// Names and list sources of 窗口_添加人员 shared by its handlers.
#pragma once

#include <cstdint>

#include "pickers/picker_modes.h"

namespace pickers {

inline constexpr const char* kPersonTree = "树型框_显示内容";
inline constexpr const char* kPersonList = "超级列表框1";

// The chooser-library scheme code of the mode's own list: "012_005" categories, "012_006"
// regions, "012_007" customers, "012_004" people.
inline const char* 列表方案代码(int32_t 标记) {
  switch (标记) {
    case 模式::类别:
      return "012_005";
    case 模式::地区:
      return "012_006";
    case 模式::客户:
      return "012_007";
    default:
      return "012_004";
  }
}

}  // namespace pickers
