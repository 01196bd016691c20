/*
 * Cuts a text at each separator in one pass: "1,,2," gives "1", "", "2", "" with empty entries
 * kept, and "1", "2" without.
 */
#include "texts/split.h"

namespace texts {

std::vector<std::string> 拆分(std::string_view text, char separator, 空项 empty_entries) {
  std::vector<std::string> entries;
  if (text.empty()) return entries;
  std::string_view::size_type start = 0;
  while (true) {
    const auto end = text.find(separator, start);
    // For the last entry end is npos, and substr cuts the oversized length at the end of the text.
    const std::string_view entry = text.substr(start, end - start);
    if (!entry.empty() || empty_entries == 空项::保留) entries.emplace_back(entry);
    if (end == std::string_view::npos) return entries;
    start = end + 1;
  }
}

}  // namespace texts
