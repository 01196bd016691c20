/*
 * Applies background and button pictures to an open picker window, reading the employee number
 * from the current session, so both routines need that session in place.
 */
#include "pickers/picker_theme.h"

#include "host/brisem.h"
#include "host/theme.h"
#include "pickers/department_window.h"
#include "pickers/personnel_window.h"
#include "pickers/picker_session.h"

namespace pickers {

void 子程序_界面色_添加人员(ui::Form& 窗口) {
  host::trace("001_043_2002_002", 会话().全局_员工编号);
  // The declaration is built again from the session's single-choice flag, so it matches the one
  // for this call.
  host::设窗口背景色(窗口, 窗口_添加人员(会话().全局_单一选择));
  host::子程序_设按钮图片(窗口, "超级按钮_返选", 3, 4, 5, 会话().全局_员工编号);
  host::子程序_设按钮图片(窗口, "超级按钮_清空", 6, 7, 8, 会话().全局_员工编号);
  host::子程序_设按钮图片(窗口, "超级按钮_全不选", 12, 13, 14, 会话().全局_员工编号);
  host::子程序_设按钮图片(窗口, "超级按钮_全选", 15, 16, 17, 会话().全局_员工编号);
  host::子程序_设按钮图片(窗口, "超级按钮_确定", 18, 19, 20, 会话().全局_员工编号);
}

void 子程序_界面色_选择部门(ui::Form& 窗口) {
  host::trace("001_043_2005_002", 会话().全局_员工编号);
  host::设窗口背景色(窗口, 窗口_选择部门());
  host::子程序_设按钮图片(窗口, "超级按钮_取消", 9, 10, 11, 会话().全局_员工编号);
  // 确定 uses the same triple, 18 to 20, in both windows.
  host::子程序_设按钮图片(窗口, "超级按钮_确定", 18, 19, 20, 会话().全局_员工编号);
}

}  // namespace pickers
