#include "config/branch_number_list.h"

namespace config {

std::vector<std::string> numbers_of(std::string_view joined) {
  std::vector<std::string> numbers;
  size_t start = 0;
  while (start <= joined.size()) {
    size_t end = joined.find(',', start);
    if (end == std::string_view::npos) end = joined.size();
    // The list ends in a comma: empty entries are no numbers.
    if (end > start) numbers.emplace_back(joined.substr(start, end - start));
    start = end + 1;
  }
  return numbers;
}

}  // namespace config
