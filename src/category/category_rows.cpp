#include "category/category_rows.h"

#include "db/query.h"
#include "db/sql.h"

namespace category {

CategoryRow read_category_row(const db::ResultSet& rows) {
  return {rows.integer("id"), rows.text("类别编号"), rows.text("类别名称"),
          rows.integer("图标索引")};
}

std::string children_query(const db::Quoting& quoting, const std::string& N, const std::string& F) {
  db::Sql sql(quoting);
  sql.lit("select * from `personmanage_sort` where `上级编号`='")
      .q(N)
      .lit("' and `分类项`='")
      .q(F)
      .lit("' order by `id`");
  return sql.str();
}

int32_t child_count(int32_t C, const db::Quoting& quoting, const std::string& N,
                    const std::string& F) {
  db::Sql sql(quoting);
  sql.lit("select count(*) from `personmanage_sort` where `上级编号`='")
      .q(N)
      .lit("' and `分类项`='")
      .q(F)
      .lit("'");
  const db::QueryResult counted = db::query(C, sql.str());
  return counted.has_rows() ? counted.rows.integer(0) : 0;
}

std::string id_lookup(int32_t id) {
  db::Sql sql(db::Quoting{});
  sql.lit("select * from `personmanage_sort` where `id`=").num(id);
  return sql.str();
}

}  // namespace category
