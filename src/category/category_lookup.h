// Branch lookups and the first category of a classification.
#pragma once

#include <cstdint>
#include <string>

namespace category {

// The category number and the numbers of every category below it in the table (columns 分类项,
// 类别编号, 上级编号), joined by ",".
std::string 外部接口_取类别编号(int32_t 连接, const std::string& 表名, const std::string& 类别编号,
                                const std::string& 分类项);
int32_t 外部接口_是否有分类项(int32_t 参数_句柄, const std::string& 参数_分类项);
int32_t 外部接口_添加父分类(int32_t 参数_句柄, const std::string& 参数_类别编号,
                            const std::string& 参数_类别名称, const std::string& 参数_类别备注,
                            const std::string& 参数_分类项, int32_t 参数_图标索引);

}  // namespace category
