/*
 * Builds one argument set for both uses of the category window: only 是否选择 varies by caller, while
 * connection and employee number come from the session passed in.
 */
#include "config/category_window_call.h"

#include "config/config_session.h"

namespace config {

category_ui::类别设置参数 子程序_配置类别参数(bool 是否选择, 配置会话& 会话) {
  category_ui::类别设置参数 p;
  p.参数_句柄 = 会话.全局_Mysql句柄;
  p.参数_分类项 = "pz_pzx";
  p.参数_窗口标题 = "配置类别";
  p.参数_标签标题 = "配置类别";
  p.参数_类别编号 = "pz_pzx_";
  p.参数_是否选择 = 是否选择;
  p.参数_删除窗口标题 = "删除类别";
  p.参数_删除标签标题 = "删除类别";
  p.参数_框编号 = "012_008";
  p.参数_是否单表 = true;
  p.参数_主表名 = "pz";
  p.参数_主表字段1 = "类别编号";
  p.参数_是否删除 = true;
  p.参数_菜单编号 = "1095";
  p.参数_员工编号 = 会话.全局_员工编号;
  return p;
}

}  // namespace config
