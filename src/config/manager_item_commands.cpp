// 添加配置项 and 修改配置项: both open the item dialog; the refresh follows once it was shown.
#include "config/config_session.h"
#include "config/item_dialog.h"
#include "config/manager_routines.h"
#include "config/native_list.h"
#include "db/query.h"
#include "db/sql.h"
#include "host/korlan.h"

namespace config {

bool 子程序_添加配置项(ui::Form&) {
  会话().全局_配置编辑方式 = 1;
  子程序_显示配置项编辑();
  return true;
}

bool 子程序_修改配置项(ui::Form& 窗口) {
  配置会话& state = 会话();
  const int32_t c = state.全局_Mysql句柄;
  const int32_t list = 窗口.handle(kList);
  const int32_t row = 子程序_取现行选中项(list);
  if (row < 0) {
    host::外部接口_信息框(c, "001_043_00012", "");
    return false;
  }
  const int32_t V = 子程序_取行数值(list, row);
  state.全局_配置项id = V;
  if (V == 0) {
    host::外部接口_信息框(c, "001_043_00012", "");
    return false;
  }

  db::Sql sql(c);
  sql.lit("select * from pz where `id`=").num(V);
  std::string editor;
  bool ran = false;
  {
    db::QueryResult r = db::query(c, sql.str());
    ran = r.outcome != db::Outcome::failed;
    if (r.has_rows()) editor = r.rows.text("最后修改人员");
  }
  // Someone else changed the item last: the user decides whether to edit over that change.
  if (ran && editor != state.全局_员工编号 &&
      host::外部接口_信息框(c, "001_043_00046", "") == host::kAnswerNo) {
    return false;
  }

  state.全局_配置编辑方式 = 2;
  子程序_显示配置项编辑();
  return true;
}

}  // namespace config
