/*
 * Carries choices both ways between the check list and the id lists: the harvest reads the rows
 * and updates the target, the re-tick marks rows from a target after the list has been filled.
 */
#include "pickers/tick_sync.h"

#include <string>
#include <vector>

#include "host/brisem.h"
#include "pickers/check_list.h"
#include "pickers/harvest.h"
#include "platform/platform.h"

namespace pickers {

bool 子程序_收集勾选(int32_t 列表, const 模式项& 模式, bool 为确定) {
  auto& state = 会话();
  host::trace("001_043_2001_009", state.全局_员工编号);
  const 收集条件 条件{state.全局_单一选择, 为确定, 模式.重复文本, 模式.单选警告};
  const 收集结果 result = 收集勾选(check_list::rows(列表), *模式.其它, *模式.目标, 条件);
  // The row numbers refer to the rows just read. Unticking comes before the message box, so the
  // ticks are already corrected while the warning is open.
  for (const std::size_t row : result.取消勾选行) {
    check_list::set_ticked(列表, static_cast<int32_t>(row), false);
  }
  if (!result.接受) {
    platform::message_box(result.警告.c_str(), "警告信息", MB_OK | MB_ICONEXCLAMATION);
  }
  return result.接受;
}

void 子程序_恢复勾选(int32_t 列表, const 编号列表& T) {
  host::trace("001_043_2001_010", 会话().全局_员工编号);
  // Ids are read from the control once, not again for each entry.
  std::vector<std::string> ids;
  for (int32_t row = 0, rows = check_list::row_count(列表); row < rows; ++row) {
    ids.push_back(check_list::id(列表, row));
  }
  for (const auto& entry : T) {
    for (std::size_t row = 0; row < ids.size(); ++row) {
      // The search goes on after a match, so rows sharing an id are all ticked.
      if (ids[row] == entry) check_list::set_ticked(列表, static_cast<int32_t>(row), true);
    }
  }
}

}  // namespace pickers
