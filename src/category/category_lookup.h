// Branch lookups and the first category of a classification.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace category {

// The category number and the numbers of every category below it in the table (columns 分类项,
// 类别编号, 上级编号), joined by ",".
std::string 外部接口_取类别编号(int32_t 连接, const std::string& 表名, const std::string& 类别编号,
                                const std::string& 分类项);
// As 外部接口_取类别编号 for the number the row with this id holds, read with the branch in one
// statement where the walk has one here; nullopt where it has not, or found no such row in the
// classification: the caller then looks the number up and calls 外部接口_取类别编号.
std::optional<std::string> 子程序_按行取类别编号(int32_t 连接, const std::string& 表名, int64_t id,
                                                 const std::string& 分类项);
int32_t 外部接口_是否有分类项(int32_t 参数_句柄, const std::string& 参数_分类项);
int32_t 外部接口_添加父分类(int32_t 参数_句柄, const std::string& 参数_类别编号,
                            const std::string& 参数_类别名称, const std::string& 参数_类别备注,
                            const std::string& 参数_分类项, int32_t 参数_图标索引);

}  // namespace category
