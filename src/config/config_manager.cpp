#include "config/config_manager.h"

#include "config/config_session.h"
#include "config/manager_routines.h"
#include "config/manager_window.h"
#include "host/korlan.h"
#include "host/pellow.h"
#include "state/module_state.h"

namespace config {

int32_t 外部接口_配置项管理(int32_t 参数_句柄, const std::string& 参数_员工编号) {
  module_state::模块状态& module = module_state::状态();
  if (参数_句柄 == 0) {
    host::外部接口_信息框(0, "001_002_00001", "");
    return 0;
  }
  if (参数_员工编号.empty()) {
    host::外部接口_信息框(参数_句柄, "001_002_00002", "");
    return 0;
  }
  // This call's own session: a window that opened this one keeps its own.
  配置会话 session;
  session.全局_配置方案编号 = host::外部接口_取默认方案编号(参数_句柄, "012_008", 参数_员工编号);
  if (session.全局_配置方案编号.empty()) {
    // Told on the module's connection of the moment: this call's is not taken over yet.
    host::外部接口_信息框(module.全局_Mysql句柄, "001_006_00057", "");
    return 0;
  }
  module.全局_Mysql句柄 = 参数_句柄;
  module.全局_员工编号 = 参数_员工编号;
  session.全局_Mysql句柄 = 参数_句柄;
  session.全局_员工编号 = 参数_员工编号;
  const 会话范围 scope(session);
  ui::run_modal(窗口_配置项管理(), 子程序_配置项管理处理());
  return 0;
}

}  // namespace config
