/*
 * Cuts a comma-joined text into its pieces in order, keeping empty ones.
 */
#include "category_ui/related_tables.h"

namespace category_ui {

std::vector<std::string> 表名(const std::string& list) {
  std::vector<std::string> names;
  size_t start = 0;
  while (true) {
    const size_t comma = list.find(',', start);
    // At the last piece the count runs past the end, and substr stops there.
    names.push_back(list.substr(start, comma - start));
    if (comma == std::string::npos) return names;
    start = comma + 1;
  }
}

}  // namespace category_ui
