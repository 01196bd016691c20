// The list statement of the node selected in 窗口_添加人员, by mode.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win_types.h"

namespace pickers {

// The 类别编号 of category V in the current classification; "" when there is none.
std::string 子程序_取选中类别编号(int32_t V);

// The 省名 of the region item selected in tree H; "" when there is none.
std::string 子程序_取选中省名(int32_t H);

enum class 语句种类 {
  无语句,  // the list stays empty; the ticks are restored
  停止,    // node handling ends without restoring ticks
  有语句,
};

struct 节点语句 {
  语句种类 种类 = 语句种类::无语句;
  std::string 文本;
};

// The statement listing the records of item S of tree H. A department with sub-departments lists
// the people of the department and all below it; categories with sub-categories list the
// sub-categories, customer categories the customers of the sub-categories.
节点语句 子程序_生成节点语句(int32_t H, HTREEITEM S);

}  // namespace pickers
