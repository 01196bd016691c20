// 删除配置项: the selected items go in one transaction, or none of them.
#include "config/config_session.h"
#include "config/manager_routines.h"
#include "config/native_list.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/write_transaction.h"
#include "host/korlan.h"

namespace config {

bool 子程序_删除配置项命令(ui::Form& 窗口) {
  const int32_t c = 会话().全局_Mysql句柄;
  if (子程序_取现行选中项(窗口.handle(kList)) < 0) {
    host::外部接口_信息框(c, "001_043_00013", "");
    return false;
  }
  if (host::外部接口_信息框(c, "001_043_00014", "") == host::kAnswerYes) 子程序_删除配置项(窗口);
  // Whatever the answer: the user sees the list as it now is.
  return true;
}

void 子程序_删除配置项(ui::Form& 窗口) {
  const int32_t c = 会话().全局_Mysql句柄;
  const int32_t list = 窗口.handle(kList);
  const std::vector<int32_t> rows = 子程序_取选中行(list);

  db::WriteTransaction transaction(c, "pz", db::ErrorText::read);
  for (int32_t row : rows) {
    db::Sql sql(c);
    sql.lit("delete from pz where `id`='").num(子程序_取行数值(list, row)).lit("'");
    if (!transaction.execute(sql.str())) break;
  }
  if (transaction.finish() != db::Ending::committed) {
    host::外部接口_信息框(c, "001_043_00015", transaction.error_text());
    return;
  }
  host::外部接口_信息框(c, "001_043_00016", "");
}

}  // namespace config
