#include "config/config_lookup.h"

#include "db/query.h"
#include "db/sql.h"
#include "host/korlan.h"
#include "state/module_state.h"

namespace config {
namespace {

// The item's row for the module if it has one, else its row for every module ("*"), in one
// statement. Among rows of the same name and module the first in `id` order wins: the order in
// which the server returns them to a lookup of that name and module (by the primary key, or by
// the (`配置项`, `模块号`) index, whose equal entries are kept in primary-key order).
db::QueryResult 子程序_查配置项(int32_t 参数_句柄, const std::string& 参数_配置项,
                                const std::string& 参数_模块号) {
  db::Sql sql(参数_句柄);
  sql.lit("select `内容` from pz where `配置项`='")
      .q(参数_配置项)
      .lit("' and (`模块号`='")
      .q(参数_模块号)
      .lit("' or `模块号`='*') order by `模块号`='")
      .q(参数_模块号)
      .lit("' desc,`id` limit 1");
  return db::query(参数_句柄, sql.str());
}

}  // namespace

std::string 外部接口_取配置(int32_t 参数_句柄, const std::string& 参数_配置项,
                            const std::string& 参数_模块号) {
  if (参数_句柄 == 0) {
    host::外部接口_信息框(0, "001_002_00001", "");
    return {};
  }
  if (参数_配置项.empty()) {
    // The host addresses this message through the module's connection, not the caller's.
    host::外部接口_信息框(module_state::当前连接(), "001_043_00008", "");
    return {};
  }

  // A row of the module wins even when its content is empty. A failed statement gives an empty
  // text, as a failure of either of the two lookups it replaces did.
  const db::QueryResult found = 子程序_查配置项(参数_句柄, 参数_配置项, 参数_模块号);
  return found.has_rows() ? found.rows.text("内容") : std::string();
}

}  // namespace config
