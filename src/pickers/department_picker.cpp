#include "pickers/department_picker.h"

#include "host/korlan.h"
#include "pickers/department_handlers.h"
#include "pickers/department_window.h"
#include "pickers/id_lists.h"
#include "pickers/picker_session.h"
#include "state/module_state.h"

namespace pickers {

std::string 外部接口_选择部门(int32_t 参数_句柄, const std::string& 参数_分类项,
                              const std::string& 参数_窗口标题) {
  auto& module = module_state::状态();
  // The connection is taken over only after the checks: their messages go to the previous one.
  if (参数_句柄 == 0) {
    host::外部接口_信息框(module.全局_Mysql句柄, "001_043_00001", "");
    return {};
  }
  if (参数_分类项.empty()) {
    host::外部接口_信息框(module.全局_Mysql句柄, "001_043_00043", "");
    return {};
  }
  module.全局_Mysql句柄 = 参数_句柄;
  // This call's own session; the picker reports for the module's current employee.
  选择会话 s;
  s.全局_员工编号 = module.全局_员工编号;
  // "classification,anything" shows the classification and refuses its top-level categories.
  const 编号列表 parts = 拆分编号(参数_分类项);
  s.全局_允许顶级 = parts.size() != 2;
  s.全局_分类项 = parts.size() == 2 ? parts[0] : 参数_分类项;
  s.全局_窗口标题 = 参数_窗口标题;
  s.全局_Mysql句柄 = 参数_句柄;
  const 会话范围 scope(s);
  ui::run_modal(窗口_选择部门(), 窗口_选择部门_处理());
  return s.全局_部门结果;
}

}  // namespace pickers
