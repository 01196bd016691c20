// Reading a date out of a column value that arrives as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace category {

// The year of a text that reads as a calendar date within the years 100 to 9999, optionally
// followed by a time of day; nullopt for any other text. Accepted: "2007-01-05", "2007/1/5",
// "2007.1.5", "2007年1月5日", "20070105", each optionally followed by " 10:20[:30[.123]]" (or
// "10时20分30秒"), and the compact "20070105102030".
std::optional<int32_t> year_of_date_text(std::string_view text);

bool is_leap_year(int32_t year);
int32_t days_in_month(int32_t year, int32_t month);

}  // namespace category
