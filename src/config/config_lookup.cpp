#include "config/config_lookup.h"

#include "db/query.h"
#include "db/sql.h"
#include "host/korlan.h"
#include "state/module_state.h"

namespace config {
namespace {

db::QueryResult 子程序_查配置项(int32_t 参数_句柄, const std::string& 参数_配置项,
                                const std::string& 参数_模块号) {
  db::Sql sql(参数_句柄);
  sql.lit("select * from pz where `配置项`='")
      .q(参数_配置项)
      .lit("' and `模块号`='")
      .q(参数_模块号)
      .lit("'");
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
    host::外部接口_信息框(module_state::状态().全局_Mysql句柄, "001_043_00008", "");
    return {};
  }

  db::QueryResult own = 子程序_查配置项(参数_句柄, 参数_配置项, 参数_模块号);
  if (own.outcome == db::Outcome::failed) return {};
  // A row of the module wins even when its content is empty.
  if (own.has_rows()) return own.rows.text("内容");

  db::QueryResult common = 子程序_查配置项(参数_句柄, 参数_配置项, "*");
  return common.has_rows() ? common.rows.text("内容") : std::string();
}

}  // namespace config
