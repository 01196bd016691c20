// 选择类别 of 窗口_配置项编辑.
#include <string>
#include <vector>

#include "config/category_window_call.h"
#include "config/config_session.h"
#include "config/item_dialog.h"
#include "texts/split.h"

namespace config {

void 子程序_选择类别(ui::Form& 窗口) {
  const std::vector<std::string> picked = texts::拆分(
      category_ui::外部接口_类别设置(子程序_配置类别参数(true)), ',', texts::空项::保留);
  // Number and name; anything else is no pick (the window closed without one) or a name
  // holding "," that cannot be told from its number.
  if (picked.size() != 2) return;
  窗口.set_text("编辑框_类别编号", picked[1]);
  会话().全局_配置类别编号 = picked[0];
}

}  // namespace config
