// Names and list sources of 窗口_添加人员 shared by its handlers.
#pragma once

#include <cstdint>

namespace pickers {

inline constexpr const char* kPersonTree = "树型框_显示内容";
inline constexpr const char* kPersonList = "超级列表框1";

// The chooser-library scheme code of the mode's own list: "012_005" categories, "012_006"
// regions, "012_007" customers, "012_004" people.
inline const char* 列表方案代码(int32_t 标记) {
  switch (标记) {
    case 4:
      return "012_005";
    case 5:
      return "012_006";
    case 6:
      return "012_007";
    default:
      return "012_004";
  }
}

}  // namespace pickers
