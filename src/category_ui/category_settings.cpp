#include "category_ui/category_settings.h"

#include "category_ui/category_state.h"
#include "category_ui/settings_handlers.h"
#include "category_ui/settings_window.h"
#include "host/korlan.h"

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
  frame::模块状态& module = frame::状态();
  module.全局_员工编号 = 参数_.参数_员工编号;
  module.全局_Mysql句柄 = 参数_.参数_句柄;
  module.全局_分类项 = 参数_.参数_分类项;

  // Only this window's group is replaced: a nested call from another window leaves that
  // window's own state alone.
  auto& state = module.类别设置;
  state = {};
  state.参数 = 参数_;
  if (state.参数.参数_类别编号.empty() || state.参数.参数_类别编号.back() != '_') {
    state.参数.参数_类别编号 += "_";
  }
  state.选择模式 = 参数_.参数_是否选择;
  state.全局_权限文本 =
      host::外部接口_取权限(参数_.参数_句柄, 参数_.参数_员工编号, 参数_.参数_菜单编号);

  {
    // Select mode lives only while the window is open, whichever way it ends.
    struct 选择模式结束 {
      bool& flag;
      ~选择模式结束() { flag = false; }
    } ending{state.选择模式};
    ui::run_modal(窗口_类别设置(), 窗口_类别设置_处理());
  }
  return state.全局_选择结果;
}

}  // namespace category_ui
