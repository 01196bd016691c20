// The category numbers of a branch as 外部接口_取类别编号 joins them (by ",", possibly ending in
// one), taken apart for the item list's statement.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace config {

// The non-empty entries between the ","s, in their order.
std::vector<std::string> numbers_of(std::string_view joined);

}  // namespace config
