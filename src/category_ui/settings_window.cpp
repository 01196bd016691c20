/*
 * Describes the settings window as one constant table: a label, the category tree and three
 * buttons in a row. Caption and label text are placeholders that the created handler replaces.
 */
#include "category_ui/settings_window.h"

namespace category_ui {

const ui::Window& 窗口_类别设置() {
  static const ui::Window window{
      kSettingsWindow,
      50,
      50,
      270,
      340,
      "设置日志类别",
      {
          {"标签1", ui::Kind::label, 8, 8, 240, 20, "对日志进行新建、修改、删除的操作"},
          {kCategoryTree, ui::Kind::tree, 8, 32, 248, 238, "", "", ui::kItemImages},
          {"超级按钮_新建", ui::Kind::button, 8, 282, 80, 20, "新建"},
          {"超级按钮_修改", ui::Kind::button, 92, 282, 80, 20, "修改"},
          {"超级按钮_删除", ui::Kind::button, 176, 282, 80, 20, "删除"},
      }};
  return window;
}

}  // namespace category_ui
