#include "config/item_dialog_window.h"

namespace config {

const ui::Window& 窗口_配置项编辑() {
  static const ui::Window window{
      kItemDialog,
      50,
      50,
      400,
      300,
      "",
      {
          {"标签1", ui::Kind::label, 8, 8, 80, 20, "配置项名称："},
          {"编辑框_配置项名称", ui::Kind::edit, 80, 8, 232, 20},
          {"标签4", ui::Kind::label, 8, 36, 80, 20, "类    别："},
          {"编辑框_类别编号", ui::Kind::edit, 80, 36, 232, 20},
          {"超级按钮_选择类别", ui::Kind::button, 325, 36, 55, 20, "选择"},
          {"标签", ui::Kind::label, 8, 63, 80, 20, "模 块 号："},
          {"编辑框_模块员", ui::Kind::edit, 80, 63, 306, 21},
          {"标签2", ui::Kind::label, 8, 92, 80, 20, "内    容："},
          {"编辑框_内容", ui::Kind::edit, 80, 92, 306, 20},
          {"标签3", ui::Kind::label, 8, 121, 80, 20, "备    注："},
          {"编辑框_备注", ui::Kind::edit, 80, 121, 306, 112, "", "", ui::kMultiline},
          // The confirming button: Enter presses it.
          {"超级按钮_确定", ui::Kind::button, 219, 240, 80, 20, "确定", "", ui::kConfirm},
          {"超级按钮_取消", ui::Kind::button, 306, 240, 80, 20, "取消"},
      }};
  return window;
}

}  // namespace config
