// The harvest: merging the ticks of the visible rows into the target id list. A pure function
// of the rows and the lists; 子程序_收集勾选 (tick_sync.h) applies it to the window.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "pickers/visible_row.h"

namespace pickers {

struct 收集条件 {
  bool 单一选择 = false;
  bool 为确定 = false;        // harvested for 确定: single choice then allows one id at most
  std::string_view 重复文本;  // ends the duplicate message ("暗送人重复", "收件人重复 ", "")
  std::string_view 单选警告;  // the single-choice warning of the mode
};

struct 收集结果 {
  bool 接受 = true;
  std::vector<std::size_t> 取消勾选行;  // rows to untick: the duplicates of a refusal
  std::string 警告;                     // the refusal's message text; empty when accepted
};

// Merges the ticks into the target list (the other list is only compared with). Ids picked on
// other nodes stay: an id leaves the target only when a row carrying it is seen unticked. A
// refusal in multiple choice leaves the target unchanged; in single choice it keeps the merge.
收集结果 收集勾选(const std::vector<可见行>& 行, const 编号列表& 其它列表, 编号列表& 目标列表,
                  const 收集条件& 条件);

}  // namespace pickers
