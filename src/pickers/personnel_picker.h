// The personnel picker: recipients, categories, regions or customers.
#pragma once

#include <cstdint>
#include <string>

namespace pickers {

struct 添加人员参数 {
  int32_t 参数_句柄 = 0;
  std::string 参数_正常;
  std::string 参数_暗送;
  std::string 参数_抄送;
  std::string 参数_员工编号;
  int32_t 参数_标记 = 0;
  bool 参数_是否单一选择 = false;
  std::string 参数_窗口标题;
  std::string 参数_分类项;
  bool 参数_选部门 = false;
};

std::string 外部接口_添加人员(const 添加人员参数& 参数);

}  // namespace pickers
