/*
 * Builds the picker's return text from the session's lists: personnel ids are looked up one by one
 * in personnel_file, while departments and the other record kinds return their ids without a
 * query.
 */
#include "pickers/recipient_result.h"

#include "db/query.h"
#include "db/sql.h"
#include "db/statement_log.h"
#include "host/brisem.h"
#include "pickers/id_lists.h"
#include "pickers/picker_session.h"

namespace pickers {

std::string 子程序_取人员编号(const 编号列表& L) {
  const auto& state = 会话();
  const int32_t C = state.全局_Mysql句柄;
  host::trace("001_043_2001_012", state.全局_员工编号);
  std::string result;
  for (const auto& E : L) {
    db::Sql sql(C);
    sql.lit("select * from personnel_file where `id`='").q(E).lit("'");
    db::log_statement(C, state.全局_员工编号, "personnel_file", sql.str());
    const db::QueryResult found = db::query(C, sql.str());
    if (!found.has_rows()) continue;
    const std::string number = found.rows.text("员工编号");
    if (state.全局_单一选择) {
      // Assigned, not appended: if ids 4 and 9 are both found, only 9's text remains; if 9 has no
      // row, 4's does.
      result = found.rows.text("id") + "," + number + "," + found.rows.text("姓名");
    } else {
      result += number + ",";
    }
  }
  // Each number was added with a comma, so "A1,A2," becomes "A1,A2"; the empty test matters
  // because pop_back on an empty string is undefined.
  if (!state.全局_单一选择 && !result.empty()) result.pop_back();
  return result;
}

std::string 生成添加人员结果() {
  const auto& state = 会话();
  // Tested before the mode, since otherwise mode 1 would look up department ids as personnel ids.
  if (state.全局_选部门) return 子程序_连接编号(state.全局_正常列表);
  switch (state.全局_标记) {
    case 1:
      return 子程序_取人员编号(state.全局_正常列表);
    case 2:
      return 子程序_取人员编号(state.全局_暗送列表);
    case 3:
      return 子程序_取人员编号(state.全局_抄送列表);
    case 4:
    case 5:
    case 6:
      return 子程序_连接编号(state.全局_正常列表);
    default:
      return {};
  }
}

}  // namespace pickers
