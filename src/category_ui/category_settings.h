// The category settings window: browse, add, modify, delete and (in select mode) pick.
#pragma once

#include <cstdint>
#include <string>

namespace category_ui {

struct 类别设置参数 {
  int32_t 参数_句柄 = 0;
  std::string 参数_分类项;
  std::string 参数_窗口标题;
  std::string 参数_标签标题;
  std::string 参数_类别编号;
  bool 参数_是否选择 = false;
  std::string 参数_删除窗口标题;
  std::string 参数_删除标签标题;
  std::string 参数_框编号;
  bool 参数_是否单表 = false;
  std::string 参数_主表名;
  std::string 参数_主表字段1;
  std::string 参数_主表字段2;
  std::string 参数_关联表名;
  std::string 参数_关联字段1;
  bool 参数_是否删除 = false;
  std::string 参数_菜单编号;
  std::string 参数_员工编号;
};

std::string 外部接口_类别设置(const 类别设置参数& 参数);

}  // namespace category_ui
