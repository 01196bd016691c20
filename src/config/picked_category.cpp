/*
 * Cuts a text at its commas and keeps empty parts: "7,abc" gives "7" and "abc", while "7," gives
 * "7" and an empty part.
 */
#include "config/picked_category.h"

namespace config {

std::vector<std::string> split(std::string_view text) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  size_t start = 0;
  for (size_t comma = text.find(','); comma != std::string_view::npos;
       comma = text.find(',', start)) {
    parts.emplace_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  parts.emplace_back(text.substr(start));
  return parts;
}

}  // namespace config
