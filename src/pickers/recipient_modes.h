// The modes of the personnel picker: which working list takes the ticks, which one duplicates
// are compared with, and the texts of the two refusals.
#pragma once

#include <cstdint>
#include <optional>

#include "pickers/picker_session.h"
#include "pickers/visible_row.h"

namespace pickers {

struct 模式项 {
  编号列表* 目标;
  const 编号列表* 其它;
  const char* 重复文本;
  const char* 单选警告;
};

// The entry of mode 全局_标记 (1 to 6) over the state's lists; nothing for any other mode. The
// target is also the list 清空 empties.
std::optional<模式项> 模式表(选择会话& 状态);

}  // namespace pickers
