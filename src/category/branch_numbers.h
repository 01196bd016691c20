// Collecting the numbers of a branch of categories.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "category/number_list.h"

namespace category {

// Appends to the target list, level by level, the children in the classification of the source
// entries and everything below them, each number once. The table has the columns 分类项, 类别编号
// and 上级编号. The source may be the target's own entries. False when a children query fails;
// what was appended before stays.
bool 子程序_取类别编号1(int32_t 连接, const std::string& 表名, const std::vector<std::string>& 来源,
                        const std::string& 分类项, NumberList& 目标);

}  // namespace category
