// Collecting the numbers of a branch of categories.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "category/number_list.h"

namespace category {

// Appends to L, level by level, the children of the entries of S and everything below them, each
// number once. T is a table with the columns 分类项, 类别编号 and 上级编号. S may be L's own
// entries. False when a children query fails; what was appended before stays.
bool 子程序_取类别编号1(int32_t C, const std::string& T, const std::vector<std::string>& S,
                        const std::string& F, NumberList& L);

}  // namespace category
