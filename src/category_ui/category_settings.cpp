#include "category_ui/category_settings.h"

#include "category_ui/category_state.h"
#include "category_ui/settings_handlers.h"
#include "category_ui/settings_window.h"
#include "host/korlan.h"
#include "state/module_state.h"

namespace category_ui {

std::string 外部接口_类别设置(const 类别设置参数& 参数_) {
  if (参数_.参数_句柄 == 0) {
    host::外部接口_信息框(0, "001_002_00001", "");
    return {};
  }
  if (参数_.参数_员工编号.empty()) {
    host::外部接口_信息框(参数_.参数_句柄, "001_002_00002", "");
    return {};
  }
  module_state::模块状态& module = module_state::状态();
  module.全局_员工编号 = 参数_.参数_员工编号;
  module.全局_Mysql句柄 = 参数_.参数_句柄;

  // This call's own session: a window that opened this one keeps its own.
  类别会话 session;
  session.参数 = 参数_;
  if (session.参数.参数_类别编号.empty() || session.参数.参数_类别编号.back() != '_') {
    session.参数.参数_类别编号 += "_";
  }
  session.选择模式 = 参数_.参数_是否选择;
  session.全局_权限文本 =
      host::外部接口_取权限(参数_.参数_句柄, 参数_.参数_员工编号, 参数_.参数_菜单编号);
  {
    const 会话范围 scope(session);
    ui::run_modal(窗口_类别设置(), 窗口_类别设置_处理());
  }
  return session.全局_选择结果;
}

}  // namespace category_ui
