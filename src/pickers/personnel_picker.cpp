#include "pickers/personnel_picker.h"

#include "host/korlan.h"
#include "pickers/id_lists.h"
#include "pickers/personnel_handlers.h"
#include "pickers/personnel_window.h"
#include "pickers/picker_session.h"
#include "pickers/recipient_result.h"
#include "state/module_state.h"

namespace pickers {

std::string 外部接口_添加人员(const 添加人员参数& 参数) {
  if (参数.参数_句柄 == 0) {
    host::外部接口_信息框(0, "001_002_00001", "");
    return {};
  }
  auto& module = module_state::状态();
  module.全局_Mysql句柄 = 参数.参数_句柄;
  module.全局_员工编号 = 参数.参数_员工编号;
  // This call's own session: a window that opened this picker keeps its own.
  选择会话 s;
  s.全局_Mysql句柄 = 参数.参数_句柄;
  s.全局_正常列表 = 拆分编号(参数.参数_正常);
  s.全局_暗送列表 = 拆分编号(参数.参数_暗送);
  s.全局_抄送列表 = 拆分编号(参数.参数_抄送);
  s.全局_正常备份 = s.全局_正常列表;
  s.全局_暗送备份 = s.全局_暗送列表;
  s.全局_抄送备份 = s.全局_抄送列表;
  s.全局_员工编号 = 参数.参数_员工编号;
  s.全局_单一选择 = 参数.参数_是否单一选择;
  s.全局_标记 = 参数.参数_标记;
  s.全局_窗口标题 = 参数.参数_窗口标题;
  s.全局_分类项 = 参数.参数_分类项;
  s.全局_选部门 = 参数.参数_选部门;
  const 会话范围 scope(s);
  ui::run_modal(窗口_添加人员(s.全局_单一选择), 窗口_添加人员_处理());
  return 生成添加人员结果();
}

}  // namespace pickers
