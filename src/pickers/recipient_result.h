// The text 外部接口_添加人员 returns, built from the working lists after the window has closed.
#pragma once

#include <string>

#include "pickers/visible_row.h"

namespace pickers {

// The employee numbers of the personnel ids joined by ","; in single choice the last found
// entry's "id,员工编号,姓名". An id without a personnel_file row is skipped.
std::string 子程序_取人员编号(const 编号列表& 人员id);

// Raw ids when departments are picked; employee numbers in modes 1 to 3; record ids in modes 4
// to 6; "" for any other mode.
std::string 生成添加人员结果();

}  // namespace pickers
