#include "orders/order_data.h"

#include <array>
#include <cstddef>

#include "db/query.h"
#include "db/sql.h"
#include "db/write_transaction.h"
#include "host/korlan.h"
#include "state/module_state.h"

namespace orders {
namespace {

// Rows of an order table shared by all order modules: by module and order number. Table and
// column are this file's own fixed names.
template <std::size_t 表长, std::size_t 列长>
std::string 子程序_按模块删除(int32_t 句柄, const char (&表名)[表长], const char (&单号列)[列长],
                              const std::string& 模块号, const std::string& 单号) {
  db::Sql sql(句柄);
  sql.lit("delete from ").lit(表名).lit(" where `模块号`='").q(模块号).lit("' and ");
  sql.lit(单号列).lit("='").q(单号).lit("'");
  return sql.str();
}

// Rows of a caller's table whose column equals the order number.
std::string 子程序_按单号删除(int32_t 句柄, const std::string& 表名, const std::string& 字段名,
                              const std::string& 单号) {
  db::Sql sql(句柄);
  sql.lit("delete from ").qn(表名).lit(" where ").qn(字段名).lit("='").q(单号).lit("'");
  return sql.str();
}

}  // namespace

bool 外部接口_删除数据(int32_t 参数_Mysql句柄, const std::string& 参数_模块号,
                       const std::string& 参数_主表表名, const std::string& 参数_主表关联字段,
                       const std::string& 参数_副表表名, const std::string& 参数_副表关联字段,
                       const std::string& 参数_主表单句号) {
  if (参数_Mysql句柄 == 0) return false;
  const int32_t 句柄 = 参数_Mysql句柄;
  const std::string& M = 参数_模块号;
  const std::string& N = 参数_主表单句号;

  const std::array<std::string, 6> 语句 = {
      子程序_按模块删除(句柄, "jxc_dd_js", "`单号`", M, N),
      子程序_按模块删除(句柄, "jxc_dd_tp", "`单号`", M, N),
      子程序_按模块删除(句柄, "jxc_dd_wd", "`单号`", M, N),
      子程序_按单号删除(句柄, 参数_副表表名, 参数_副表关联字段, N),
      子程序_按单号删除(句柄, 参数_主表表名, 参数_主表关联字段, N),
      子程序_按模块删除(句柄, "jxc_zb", "`订单号`", M, N),
  };

  // One transaction for the whole order: a failure half-way must not leave master rows whose
  // details are gone.
  db::WriteTransaction 事务(
      句柄, "jxc_dd_js,jxc_dd_tp,jxc_dd_wd," + 参数_副表表名 + "," + 参数_主表表名 + ",jxc_zb");
  for (const std::string& s : 语句) {
    if (!事务.execute(s)) break;
  }
  return 事务.finish() == db::Ending::committed;
}

bool 外部接口_添加主表(int32_t 参数_句柄, const std::string& 参数_类别,
                       const std::string& 参数_订单号, const std::string& 参数_模块号) {
  // Argument messages go through the module's connection, not the one passed.
  const char* 缺少 = 参数_句柄 == 0        ? "001_043_00001"
                     : 参数_类别.empty()   ? "001_043_00003"
                     : 参数_订单号.empty() ? "001_043_00005"
                     : 参数_模块号.empty() ? "001_043_00006"
                                           : nullptr;
  if (缺少 != nullptr) {
    host::外部接口_信息框(module_state::当前连接(), 缺少, "");
    return false;
  }

  db::Sql sql(参数_句柄);
  sql.lit("insert into jxc_zb (`类别`,`模块号`,`订单号`) values ('")
      .q(参数_类别)
      .lit("','")
      .q(参数_模块号)
      .lit("','")
      .q(参数_订单号)
      .lit("') ");
  return db::execute(参数_句柄, sql.str());
}

}  // namespace orders
