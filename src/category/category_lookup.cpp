#include "category/category_lookup.h"

#include "db/query.h"
#include "db/sql.h"
#include "host/korlan.h"
#include "state/module_state.h"

namespace category {
namespace {

// Refuses a call with the host's message for code. The message goes to the module's current
// connection, not to the one passed, which may be the very argument that is missing.
int32_t refused(const char* code, int32_t result) {
  host::外部接口_信息框(module_state::当前连接(), code, "");
  return result;
}

}  // namespace

int32_t 外部接口_是否有分类项(int32_t 参数_句柄, const std::string& 参数_分类项) {
  if (参数_句柄 == 0) return refused("001_043_00001", 3);
  if (参数_分类项.empty()) return refused("001_043_00004", 3);
  // One row answers the question; the rest of the classification need not travel.
  db::Sql sql(参数_句柄);
  sql.lit("select `分类项` from `personmanage_sort` where `分类项`='").q(参数_分类项);
  sql.lit("' limit 1");
  const db::QueryResult found = db::query(参数_句柄, sql.str());
  if (found.outcome == db::Outcome::failed) return 3;
  return found.has_rows() ? 2 : 1;
}

int32_t 外部接口_添加父分类(int32_t 参数_句柄, const std::string& 参数_类别编号,
                            const std::string& 参数_类别名称, const std::string& 参数_类别备注,
                            const std::string& 参数_分类项, int32_t /*参数_图标索引*/) {
  // The new row takes the column's default icon; the category edit dialog sets icons.
  if (参数_句柄 == 0) return refused("001_043_00001", 2);
  if (参数_类别编号.empty()) return refused("001_043_00002", 2);
  if (参数_类别名称.empty()) return refused("001_043_00003", 2);
  if (参数_分类项.empty()) return refused("001_043_00004", 2);

  const int32_t exists = 外部接口_是否有分类项(参数_句柄, 参数_分类项);
  if (exists == 2) return 3;
  if (exists == 3) return 2;

  db::Sql sql(参数_句柄);
  sql.lit(
         "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`类别备注`,`分类项`,"
         "`修改编号`) values ('")
      .q(参数_类别编号)
      .lit("','")
      .q(参数_类别名称)
      .lit("','0','")
      .q(参数_类别备注)
      .lit("','")
      .q(参数_分类项)
      .lit("','")
      .q(参数_类别编号)
      .lit("') ");
  return db::execute(参数_句柄, sql.str()) ? 1 : 2;
}

}  // namespace category
