// 类别设置: the configuration categories in the category settings window.
#include "config/category_window_call.h"
#include "config/manager_routines.h"

namespace config {

bool 子程序_类别设置命令(ui::Form&) {
  category_ui::外部接口_类别设置(子程序_配置类别参数(false));
  // Tree and list keep what they show until the next command or selection.
  return false;
}

}  // namespace config
