/*
 * Supplies the layout of the department window as one constant description shared by all callers.
 */
#include "pickers/department_window.h"

namespace pickers {

const ui::Window& 窗口_选择部门() {
  // Built on the first call; being static, it outlives the call, so the returned reference stays
  // valid.
  static const ui::Window window{
      "窗口_选择部门",
      50,
      50,
      270,
      340,
      "",
      {
          {"标签1", ui::Kind::label, 8, 8, 80, 20, "请选择部门："},
          {"树型框_部门", ui::Kind::tree, 8, 33, 247, 240, "", "", ui::kItemImages},
          // The confirming button: Enter presses it.
          {"超级按钮_确定", ui::Kind::button, 90, 280, 80, 20, "确定", "", ui::kConfirm},
          {"超级按钮_取消", ui::Kind::button, 175, 280, 80, 20, "取消"},
      }};
  return window;
}

}  // namespace pickers
