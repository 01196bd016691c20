#include "pickers/recipient_modes.h"

#include "pickers/picker_modes.h"

namespace pickers {

std::optional<模式项> 模式表(选择会话& s) {
  switch (s.全局_标记) {
    case 模式::正常:
      return 模式项{&s.全局_正常列表, &s.全局_暗送列表, "暗送人重复", "只能选择一个人员"};
    case 模式::暗送:
      return 模式项{&s.全局_暗送列表, &s.全局_正常列表, "收件人重复 ", "只能选择一个人员"};
    case 模式::抄送:
      return 模式项{&s.全局_抄送列表, &s.全局_正常列表, "", "只能选择一个人员"};
    case 模式::类别:
      return 模式项{&s.全局_正常列表, &s.全局_暗送列表, "", "只能选择一个人员"};
    case 模式::地区:
      return 模式项{&s.全局_正常列表, &s.全局_暗送列表, "", "只能选择一个地区"};
    case 模式::客户:
      return 模式项{&s.全局_正常列表, &s.全局_暗送列表, "", "只能选择一个客户"};
    default:
      return std::nullopt;
  }
}

}  // namespace pickers
