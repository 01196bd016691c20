// Deleting an order with its detail rows, and inserting an order master row.
#pragma once

#include <cstdint>
#include <string>

namespace orders {

bool 外部接口_删除数据(int32_t 参数_Mysql句柄, const std::string& 参数_模块号,
                       const std::string& 参数_主表表名, const std::string& 参数_主表关联字段,
                       const std::string& 参数_副表表名, const std::string& 参数_副表关联字段,
                       const std::string& 参数_主表单句号);
bool 外部接口_添加主表(int32_t 参数_句柄, const std::string& 参数_类别,
                       const std::string& 参数_订单号, const std::string& 参数_模块号);

}  // namespace orders
