/*
 * Walks personmanage_sort downwards from a category and turns the numbers found into an SQL
 * condition. Each step runs two levels of queries and gives the grandchildren, from which the walk
 * goes on. One set of numbers already met is passed through the whole walk, while the results
 * gather in the session's list. That list is only appended to here, so it has to be cleared
 * between walks.
 */
#include "pickers/descendants.h"

#include "category/subtree_walk.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/statement_log.h"
#include "host/brisem.h"
#include "pickers/picker_modes.h"
#include "pickers/picker_session.h"

namespace pickers {
namespace {

// Appends the rows' new non-empty numbers to the global list and to `level`.
void take_numbers(const std::string& statement, 已收集集合& seen, 编号列表& level, 选择会话& 会话) {
  auto& state = 会话;
  db::QueryResult found = db::query(state.全局_Mysql句柄, statement);
  if (found.outcome != db::Outcome::stored) return;
  for (uint64_t i = 0; i < found.rows.row_count(); ++i, found.rows.next()) {
    std::string number = found.rows.text("类别编号");
    // An empty number is dropped, since searching for '' would match rows whose 上级编号 is empty.
    if (number.empty() || !seen.insert(number).second) continue;
    state.全局_下级编号列表.push_back(number);
    level.push_back(std::move(number));
  }
}

}  // namespace

void 子程序_收集下级编号(const std::string& N, 选择会话& 会话) {
  // Holding the start from the outset keeps it out of the list even when a cycle leads back to it.
  已收集集合 seen{N};
  // Each grandchild's own collection runs entirely before the next grandchild's: the order and
  // the statements of the two routines calling each other, without their depth of calls.
  category::depth_first(子程序_收集下级编号(N, seen, 会话),
                        [&seen, &会话](const std::string& number) {
                          return 子程序_收集下级编号(number, seen, 会话);
                        });
}

编号列表 子程序_收集下级编号(const std::string& N, 已收集集合& 已收集, 选择会话& 会话) {
  const auto& state = 会话;
  const int32_t C = state.全局_Mysql句柄;
  host::trace("001_043_2001_007", state.全局_员工编号);
  db::Sql sql(C);
  sql.lit("select * from personmanage_sort where `上级编号`='")
      .q(N)
      .lit("' and `分类项`='")
      .q(state.全局_分类项)
      .lit("'");
  db::log_statement(C, state.全局_员工编号, "personmanage_sort", sql.str());
  编号列表 L;
  take_numbers(sql.str(), 已收集, L, 会话);
  if (L.empty()) return {};
  return 子程序_逐项收集下级编号(L, 已收集, 会话);
}

编号列表 子程序_逐项收集下级编号(const 编号列表& L, 已收集集合& 已收集, 选择会话& 会话) {
  const auto& state = 会话;
  const int32_t C = state.全局_Mysql句柄;
  host::trace("001_043_2001_008", state.全局_员工编号);
  编号列表 M;
  for (const auto& N : L) {
    db::Sql sql(C);
    sql.lit("select * from personmanage_sort where `上级编号`='").q(N).lit("'");
    db::log_statement(C, state.全局_员工编号, "personmanage_sort", sql.str());
    take_numbers(sql.str(), 已收集, M, 会话);
  }
  return M;
}

bool 子程序_生成下级条件(db::Sql& 语句, bool 末尾or, 选择会话& 会话) {
  const auto& state = 会话;
  host::trace("001_043_2001_012", state.全局_员工编号);
  const auto& numbers = state.全局_下级编号列表;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // The customer mode is tested first, so it keeps 客户类别 even while 全局_选部门 is set.
    if (state.全局_标记 == 模式::客户) {
      语句.lit("`客户类别`= '");
    } else if (state.全局_标记 == 模式::类别 || state.全局_选部门) {
      语句.lit("`类别编号`= '");
    } else {
      语句.lit("`所属部门`= '");
    }
    语句.q(numbers[i]).lit("'");
    // Numbers 3 and 7 in the customer mode give 客户类别= '3'or客户类别= '7', with a further or only if
    // 末尾or is set.
    if (末尾or || i + 1 < numbers.size()) 语句.lit("or");
  }
  return !numbers.empty();
}

}  // namespace pickers
