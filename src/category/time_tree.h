// A tree of years, months and (optionally) days covering a table's dates.
#pragma once

#include <cstdint>
#include <string>

namespace category {

void 外部接口_读时间类别到树(int32_t C, int32_t H, const std::string& T, const std::string& F,
                             int32_t D, int32_t year_image, int32_t month_image, int32_t day_image);

}  // namespace category
