#include "category/year_range.h"

#include <ctime>
#include <optional>

#include "category/date_text.h"
#include "db/query.h"
#include "db/sql.h"
#include "host/brisem.h"
#include "platform/platform.h"

namespace category {

int32_t current_local_year() { return platform::local_time(std::time(nullptr)).tm_year + 1900; }

YearRange 内部接口_取年段(int32_t C, const std::string& T, const std::string& F) {
  host::trace("001_043_2001_034", "内部接口_取年段");
  const int32_t now = current_local_year();
  // The smallest and largest value are what the first and the last row of the column's rows in
  // ascending order hold; the server finds them without sending a single row.
  db::Sql sql(C);
  sql.lit("select min(").qn(F).lit("), max(").qn(F).lit(") from ").qn(T);
  sql.lit(" where ").qn(F).lit("<>''");
  std::optional<int32_t> first, last;
  {
    const db::QueryResult range = db::query(C, sql.str());
    if (!range.has_rows()) return {now, now};
    first = year_of_date_text(range.rows.text(0));
    last = year_of_date_text(range.rows.text(1));
  }
  if (!first || !last) return {now, now};
  return {*first < now ? *first : now, *last > now ? *last : now};
}

}  // namespace category
