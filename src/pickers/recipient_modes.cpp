/*
 * Turns the session's mode number into pointers to the session's own lists, so clearing or filling
 * the target changes the session itself, and an entry must not outlive it.
 */
#include "pickers/recipient_modes.h"

namespace pickers {

std::optional<模式项> 模式表(选择会话& s) {
  switch (s.全局_标记) {
    case 1:
      return 模式项{&s.全局_正常列表, &s.全局_暗送列表, "暗送人重复", "只能选择一个人员"};
    case 2:
      return 模式项{&s.全局_暗送列表, &s.全局_正常列表, "收件人重复 ", "只能选择一个人员"};
    case 3:
      return 模式项{&s.全局_抄送列表, &s.全局_正常列表, "", "只能选择一个人员"};
    case 4:
      return 模式项{&s.全局_正常列表, &s.全局_暗送列表, "", "只能选择一个人员"};
    case 5:
      return 模式项{&s.全局_正常列表, &s.全局_暗送列表, "", "只能选择一个地区"};
    case 6:
      return 模式项{&s.全局_正常列表, &s.全局_暗送列表, "", "只能选择一个客户"};
    default:
      return std::nullopt;
  }
}

}  // namespace pickers
