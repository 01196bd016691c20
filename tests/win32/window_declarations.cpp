#include "window_declarations.h"

#include "category_ui/delete_window.h"
#include "category_ui/edit_window.h"
#include "category_ui/settings_window.h"
#include "config/item_dialog_window.h"
#include "config/manager_window.h"
#include "pickers/department_window.h"
#include "pickers/personnel_window.h"

namespace wt {

const ui::Window* declared_window(const std::string& name) {
  // The single-choice flag changes the check list's style only, not the order of controls.
  static const ui::Window personnel = pickers::窗口_添加人员(false);
  for (const ui::Window* w : {&category_ui::窗口_类别设置(), &category_ui::窗口_类别编辑(),
                              &category_ui::窗口_删除确认(), &personnel, &pickers::窗口_选择部门(),
                              &config::窗口_配置项管理(), &config::窗口_配置项编辑()}) {
    if (name == w->name) return w;
  }
  return nullptr;
}

}  // namespace wt
