// The related tables of the deletion window, given by the host in 参数_关联表名 joined by ",".
#pragma once

#include <string>
#include <vector>

namespace category_ui {

// Splits at every ","; an empty text gives one empty name (the caller skips empty names).
std::vector<std::string> 表名(const std::string& list);

}  // namespace category_ui
