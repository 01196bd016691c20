/*
 * Paints three category windows. Each routine first reports its own code with the session, then
 * sets the form's background and gives the named buttons three numbered pictures each, passing on
 * the session's employee number.
 */
#include "category_ui/window_themes.h"

#include "category_ui/category_state.h"
#include "category_ui/delete_window.h"
#include "category_ui/edit_window.h"
#include "category_ui/settings_window.h"
#include "host/theme.h"
#include "pager/pager_bar.h"

namespace category_ui {

void 子程序_界面色_类别设置(ui::Form& 窗口, 类别会话& 会话) {
  报告("001_043_2003_002", 会话);
  host::设窗口背景色(窗口, 窗口_类别设置());
  host::子程序_设按钮图片(窗口, "超级按钮_删除", 21, 22, 23, 会话.参数.参数_员工编号);
  host::子程序_设按钮图片(窗口, "超级按钮_新建", 27, 28, 29, 会话.参数.参数_员工编号);
  host::子程序_设按钮图片(窗口, "超级按钮_修改", 30, 31, 32, 会话.参数.参数_员工编号);
}

void 子程序_界面色_类别编辑(ui::Form& 窗口, 类别会话& 会话) {
  报告("001_043_2004_002", 会话);
  host::设窗口背景色(窗口, 窗口_类别编辑());
  host::子程序_设按钮图片(窗口, "超级按钮_取消", 9, 10, 11, 会话.参数.参数_员工编号);
  host::子程序_设按钮图片(窗口, "超级按钮_确定", 24, 25, 26, 会话.参数.参数_员工编号);
  host::子程序_设按钮图片(窗口, "超级按钮_选择", 33, 34, 35, 会话.参数.参数_员工编号);
}

void 子程序_界面色_删除确认(ui::Form& 窗口, 类别会话& 会话) {
  报告("001_043_2006_002", 会话);
  // The colour is kept here because the shape and the pager bar are painted separately and must
  // match the form.
  const uint32_t colour = host::设窗口背景色(窗口, 窗口_删除确认());
  窗口.set_control_background("外形框_外形1", colour);
  pager::分页栏_设背景色(窗口, colour);
  host::子程序_设按钮图片(窗口, "超级按钮_确定", 18, 19, 20, 会话.参数.参数_员工编号);
}

}  // namespace category_ui
