// A tree of years, months and (optionally) days covering a table's dates.
#pragma once

#include <cstdint>
#include <string>

namespace category {

// Fills the tree view with the years and months (and, when 按日 is not 0, the days) that the
// table's date column covers, each level with its own image.
void 外部接口_读时间类别到树(int32_t 连接, int32_t 树, const std::string& 表名,
                             const std::string& 列名, int32_t 按日, int32_t year_image,
                             int32_t month_image, int32_t day_image);

}  // namespace category
