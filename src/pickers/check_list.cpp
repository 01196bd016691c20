#include "pickers/check_list.h"

namespace pickers::check_list {

std::string id(int32_t list, int32_t row) {
  const std::optional<int32_t> value = lists::value(list, row);
  return value ? std::to_string(*value) : std::string();
}

std::vector<可见行> rows(int32_t list) {
  std::vector<可见行> out;
  const int32_t n = row_count(list);
  for (int32_t row = 0; row < n; ++row) {
    out.push_back({id(list, row), ticked(list, row), lists::text(list, row)});
  }
  return out;
}

}  // namespace pickers::check_list
