// The list statement of the node selected in 窗口_添加人员, by mode.
#pragma once

#include <cstdint>
#include <string>

#include "pickers/picker_session.h"
#include "platform/win_types.h"

namespace pickers {

// The 省名 of the region item selected in the tree; "" when there is none.
std::string 子程序_取选中省名(int32_t 树, 选择会话& 会话);

enum class 语句种类 {
  无语句,  // the list stays empty; the ticks are restored
  停止,    // node handling ends without restoring ticks
  有语句,
};

struct 节点语句 {
  语句种类 种类 = 语句种类::无语句;
  std::string 文本;
};

// The statement listing the records of the tree's item. A department with sub-departments lists
// the people of the department and all below it; categories with sub-categories list the
// sub-categories, customer categories the customers of the sub-categories.
节点语句 子程序_生成节点语句(int32_t 树, HTREEITEM 项目, 选择会话& 会话);

}  // namespace pickers
