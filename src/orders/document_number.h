// The next document number of a kind for the server's current day.
#pragma once

#include <cstdint>
#include <string>

namespace orders {

std::string 外部接口_生成编号(int32_t 参数_Mysql句柄, const std::string& 参数_表名,
                              const std::string& 参数_字段名, const std::string& 参数_单据号);

}  // namespace orders
