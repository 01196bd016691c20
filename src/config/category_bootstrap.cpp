// 子程序_补建配置类别: the configuration classification gets its first category on first use.
#include "config/config_session.h"
#include "config/manager_routines.h"
#include "db/query.h"
#include "db/statement_log.h"
#include "host/korlan.h"

namespace config {

bool 子程序_补建配置类别() {
  const int32_t c = 会话().全局_Mysql句柄;
  {
    db::QueryResult r = db::query(c, "select * from personmanage_sort where `分类项`='pz_pzx'");
    if (r.outcome == db::Outcome::failed) {
      host::外部接口_信息框(c, "001_043_00009", host::外部接口_取mysql错误(c));
      return false;
    }
    if (r.has_rows()) return true;
  }

  db::HostTransaction transaction(c, "personmanage_sort");
  // The number carries a trailing blank, as the host's own installations have it.
  if (db::execute(c,
                  "insert into personmanage_sort "
                  "(`类别编号`,`类别名称`,`上级编号`,`类别备注`,`分类项`,`修改编号`) values "
                  "('pz_pzx_1 ','配置类别','0','配置类别','pz_pzx','pz_pzx') ")) {
    if (transaction.commit()) return true;
  } else {
    // The error is read before the rollback, whose own statement would clear it.
    const std::string error = host::外部接口_取mysql错误(c);
    transaction.rollback();
    host::外部接口_信息框(c, "001_043_00009", error);
    return false;
  }
  host::外部接口_信息框(c, "001_043_00009", host::外部接口_取mysql错误(c));
  return false;
}

}  // namespace config
