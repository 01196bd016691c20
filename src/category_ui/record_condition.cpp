#include "category_ui/record_condition.h"

#include <charconv>

namespace category_ui {

std::optional<int64_t> 整数id(const std::string& id) {
  const char* first = id.data();
  const char* last = id.data() + id.size();
  int64_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  // from_chars takes no blanks and no "+", so nothing but the digits (and a sign) gets through.
  if (id.empty() || error != std::errc() || end != last) return std::nullopt;
  return value;
}

bool 子程序_记录条件(db::Sql& sql, const std::vector<std::string>& ids) {
  bool first = true;
  for (const std::string& id : ids) {
    const std::optional<int64_t> value = 整数id(id);
    if (!value) continue;
    if (first) {
      sql.lit("`id` in (");
    } else {
      sql.lit(",");
    }
    sql.num(*value);
    first = false;
  }
  if (!first) sql.lit(")");
  return !first;
}

}  // namespace category_ui
