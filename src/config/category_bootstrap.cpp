// 子程序_补建配置类别: the configuration classification gets its first category on first use.
#include "config/config_session.h"
#include "config/manager_routines.h"
#include "db/query.h"
#include "db/write_transaction.h"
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

  db::WriteTransaction transaction(c, "personmanage_sort", db::ErrorText::read);
  // The number carries a trailing blank, as the host's own installations have it.
  transaction.execute(
      "insert into personmanage_sort "
      "(`类别编号`,`类别名称`,`上级编号`,`类别备注`,`分类项`,`修改编号`) values "
      "('pz_pzx_1 ','配置类别','0','配置类别','pz_pzx','pz_pzx') ");
  if (transaction.finish() == db::Ending::committed) return true;
  host::外部接口_信息框(c, "001_043_00009", transaction.error_text());
  return false;
}

}  // namespace config
