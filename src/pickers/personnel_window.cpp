/*
 * Builds the picker's window as plain data: each control's name, kind, place, caption and styles.
 * The tree's and the list's names must equal kPersonTree and kPersonList in picker_controls.h,
 * which the handlers share.
 */
#include "pickers/personnel_window.h"

namespace pickers {

ui::Window 窗口_添加人员(bool 单一选择) {
  // Check boxes stay in both modes; the added style limits selected rows, not ticks.
  const uint32_t list_style = ui::kCheckBoxes | (单一选择 ? ui::kSingleSelect : 0u);
  return {"窗口_添加人员",
          50,
          50,
          460,
          340,
          "添加人员",
          {
              {"标签1", ui::Kind::label, 8, 8, 113, 20, "按部门选择："},
              {"树型框_显示内容", ui::Kind::tree, 8, 33, 180, 233, "", "", ui::kItemImages},
              {"超级列表框1", ui::Kind::list, 193, 33, 253, 207, "", "", list_style},
              {"超级按钮_全选", ui::Kind::button, 196, 246, 80, 20, "全选"},
              {"超级按钮_返选", ui::Kind::button, 281, 246, 80, 20, "反选"},
              {"超级按钮_全不选", ui::Kind::button, 366, 246, 80, 20, "全不选"},
              {"画板1", ui::Kind::line, -2, 273, 462, 2},
              // The confirming button: Enter presses it.
              {"超级按钮_确定", ui::Kind::button, 281, 280, 80, 20, "确定", "", ui::kConfirm},
              {"超级按钮_清空", ui::Kind::button, 366, 280, 80, 20, "清空"},
          }};
}

}  // namespace pickers
