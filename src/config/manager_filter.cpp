// 筛选: the chooser library's filter over all pz rows.
#include "config/config_session.h"
#include "config/manager_routines.h"
#include "config/manager_window.h"
#include "host/pellow.h"
#include "pager/pager_objects.h"

namespace config {

bool 子程序_筛选(ui::Form&) {
  配置会话& state = 会话();
  const int32_t c = state.全局_Mysql句柄;
  const std::string filter =
      host::外部接口_筛选(c, "012_008", state.全局_员工编号, "select * from pz");
  // The user may have switched layouts inside the filter window.
  const std::string scheme = host::外部接口_取默认方案编号(c, "012_008", state.全局_员工编号);
  if (!scheme.empty()) state.全局_配置方案编号 = scheme;
  if (filter.empty()) return true;  // cancelled: the views are reloaded
  // The chooser library takes the filter's result in the place of the scheme number.
  if (pager::类_分页* p = 会话().分页.get()) {
    p->方法_查询(c, filter, "select * from pz", 1, state.全局_员工编号);
  }
  return false;
}

}  // namespace config
