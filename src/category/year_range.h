// The years that a date column of a host table covers, always including the current year.
#pragma once

#include <cstdint>
#include <string>

namespace category {

struct YearRange {
  int32_t first = 0;  // Y1
  int32_t last = 0;   // Y2
};

// From the earliest to the latest non-empty value of the date column of the table, widened to the
// current local year; the current year alone when the query fails or the values are no dates.
YearRange 内部接口_取年段(int32_t 连接, const std::string& 表名, const std::string& 列名);

// The year of the machine's current local date.
int32_t current_local_year();

}  // namespace category
