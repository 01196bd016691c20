/*
 * Describes the category edit dialog as constant data, a window record and its table of controls,
 * which holds no event handling and is built once and shared by reference.
 */
#include "category_ui/edit_window.h"

namespace category_ui {

// The static local is built on the first call and lives until the program ends, so callers may
// keep the reference.
const ui::Window& 窗口_类别编辑() {
  // The hidden icon list ends level with the remark field: 104 + 145 and 110 + 139 both give 249,
  // so change them together.
  static const ui::Window window{
      kEditWindow,
      50,
      50,
      410,
      290,
      "",
      {
          {"编辑框_说明", ui::Kind::edit, 8, 8, 302, 20, "", "", ui::kReadOnly},
          {"标签3", ui::Kind::label, 6, 32, 55, 20, "类别编号："},
          {"编辑框_修改编号", ui::Kind::edit, 68, 33, 244, 20},
          {"标签1", ui::Kind::label, 6, 58, 55, 20, "类别名称："},
          {"编辑框_名称", ui::Kind::edit, 68, 58, 329, 20},
          {"标签4", ui::Kind::label, 6, 84, 55, 20, "菜单图标："},
          {"编辑框_图标", ui::Kind::edit, 68, 84, 241, 20},
          {"图片框1", ui::Kind::picture, 285, 86, 16, 16},
          {"超级按钮_选择", ui::Kind::button, 316, 84, 80, 20, "选择"},
          {"标签2", ui::Kind::label, 6, 110, 55, 20, "类别备注："},
          {"编辑框_备注", ui::Kind::edit, 68, 110, 328, 139, "", "", ui::kMultiline},
          // The confirming button: Enter presses it.
          {"超级按钮_确定", ui::Kind::button, 316, 8, 80, 20, "确定", "", ui::kConfirm},
          {"超级按钮_取消", ui::Kind::button, 316, 33, 80, 20, "取消"},
          // Declared after the remark field, so that it drops over it when shown.
          {kIconList, ui::Kind::list, 68, 104, 241, 145, "", "",
           ui::kHidden | ui::kRowImages | ui::kSingleSelect},
      }};
  return window;
}

}  // namespace category_ui
